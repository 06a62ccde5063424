/*
 * Stacks the accessibility title over the notice shared with AccessibilitySection, ten points
 * apart; the scope's learnMore turns the notice into a view, and the section keeps no state of its
 * own.
 */
#include "ipad/PadAccessibilitySection.h"

#include "page/AccessibilitySection.h"

kit::View PadAccessibilitySection::view(const PadScope &s) const
{
    return kit::vstack(kit::HAlign::Leading, 0,
                       {s.title(s.text(QStringLiteral("Bedienungshilfen"), QStringLiteral("Accessibility")), std::nullopt),
                        s.learnMore(AccessibilitySection::notice(s.data.strings()))
                            .tag(QStringLiteral("ipad.accessibility.notice"))
                            .padding(kit::Edge::Top, 10)})
        .tag(QStringLiteral("ipad.accessibility"));
}
