/*
 * Stacks the section title over the notice sentence, whose wording comes from AccessibilitySection
 * with the scope's strings, so the text is not repeated here.
 */
#include "mac/MacAccessibilitySection.h"

#include "page/AccessibilitySection.h"

kit::View MacAccessibilitySection::view(const MacScope &s) const
{
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {s.title(s.text(QStringLiteral("Bedienungshilfen"), QStringLiteral("Accessibility")), std::nullopt, std::nullopt),
         s.learnMore(AccessibilitySection::notice(s.data.strings()))
             .tag(QStringLiteral("mac.accessibility.note"))
             .padding(kit::Edge::Top, 12)});
}
