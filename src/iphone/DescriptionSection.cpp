/*
 * Builds the clamped text at the page width less both margins, then sets it inside those same
 * margins.
 */
#include "iphone/DescriptionSection.h"

#include "page/ClampedText.h"
#include "page/WidgetStyle.h"

kit::View DescriptionSection::view(const PageScope &s) const
{
    return s.inMargins(ClampedText{description, 3, strings.text(QStringLiteral("Mehr"), QStringLiteral("more")),
                                   s.pointSize(IOSTextStyle::subheadline), WidgetStyle::sane(width - 2 * s.margin)}
                           .view());
}
