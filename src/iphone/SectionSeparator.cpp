/*
 * Fixes only the height, leaving the width open, and insets the leading side alone.
 */
#include "iphone/SectionSeparator.h"

kit::View SectionSeparator::view(const PageScope &s) const
{
    return kit::color(s.colors.separator)
        .frame(std::nullopt, hairlineWidth)
        .tag(QStringLiteral("separator.line"))
        .padding(kit::Edge::Leading, s.margin);
}
