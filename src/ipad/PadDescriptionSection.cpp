/*
 * Puts the clamped description and the developer's name in one row with a spacer between them. The
 * row is collected in a vector because the text may be absent; the spacer and the developer block
 * are added regardless, so the block keeps to the trailing edge.
 */
#include "ipad/PadDescriptionSection.h"

#include "ipad/PadClampedText.h"

namespace {

// The label may shrink to half its size, from 15 points to 7.5 for instance.
constexpr double labelMinimumScale = 0.5;

} // namespace

kit::View PadDescriptionSection::view(const PadScope &s) const
{
    std::vector<kit::View> row;
    if (const std::optional<QString> text = s.data.description())
        row.push_back(PadClampedText{*text, 3}.view(s).tag(QStringLiteral("ipad.description.text")));
    row.push_back(kit::spacer(PadClampedText::captionGap));

    kit::View developer =
        kit::vstack(
            kit::HAlign::Trailing, 2,
            {kit::text(s.data.product().attributes.artistName.value_or(QString())).foreground(s.colors.linkBlue).lineLimit(1),
             // One word: it shrinks in a narrow column rather than break.
             kit::text(s.text(QStringLiteral("Entwicklungsteam"), QStringLiteral("Developer")))
                 .foreground(s.colors.secondaryText)
                 .lineLimit(1)
                 .minimumScaleFactor(labelMinimumScale)})
            .font(s.font(IOSTextStyle::subheadline))
            .padding(kit::Edge::Top, 18);
    if (s.openSubpage) {
        // The tap handler runs later than this call, so it holds a copy of the callback and not a
        // reference into the scope.
        const auto open = s.openSubpage;
        developer =
            developer.contentShape(kit::Shape::rectangle()).onTap([open] { open(Subpage::developer); }).pointingHand(true);
    }
    row.push_back(developer.tag(QStringLiteral("ipad.developer")));
    return kit::hstack(kit::VAlign::Top, 0, std::move(row));
}
