/*
 * Builds the family sharing block from the outside in: a title, and under it a row with the symbol
 * and two texts. The sentence comes from the shared FamilySharingSection; sizes and colours come
 * from the scope.
 */
#include "ipad/PadFamilySharingSection.h"

#include "page/FamilySharingSection.h"
#include "page/WidgetStyle.h"

namespace {

// Both values also go into the text's width below, so changing one moves the text and resizes it
// together: a 300-point column leaves 226 points.
constexpr double familySymbolWidth = 58;
constexpr double familyGap = 16;

} // namespace

kit::View PadFamilySharingSection::view(const PadScope &s) const
{
    const QString sentence = FamilySharingSection::notice(s.data.strings(), s.data.hasInAppPurchases());
    // The symbol is drawn at 28 points times the scale inside a frame that does not scale, so the
    // texts start at the same place at every text size. The sentence keeps the full height of its
    // lines.
    const kit::View body =
        kit::hstack(kit::VAlign::Top, familyGap,
                    {kit::symbol(QStringLiteral("person.3.fill"))
                         .font(kit::Font::system(s.scale() * 28))
                         .foreground(WidgetStyle::familySharingGradient(s.scheme))
                         .frame(familySymbolWidth, std::nullopt)
                         .tag(QStringLiteral("ipad.supports.symbol")),
                     kit::vstack(kit::HAlign::Leading, 3,
                                 {kit::text(s.text(QStringLiteral("Familienfreigabe"), QStringLiteral("Family Sharing")))
                                      .font(s.font(IOSTextStyle::body)),
                                  kit::text(sentence)
                                      .font(s.font(IOSTextStyle::subheadline))
                                      .foreground(s.colors.secondaryText)
                                      .fixedSize(kit::Axis::Vertical)
                                      .tag(QStringLiteral("ipad.supports.sentence"))})
                         .frame(WidgetStyle::sane(s.measures.columnWidth - familySymbolWidth - familyGap), std::nullopt,
                                kit::Alignment::leading())});
    return kit::vstack(kit::HAlign::Leading, 0,
                       {s.title(s.text(QStringLiteral("Unterstützt"), QStringLiteral("Supports")), std::nullopt),
                        body.padding(kit::Edge::Top, 14)})
        .tag(QStringLiteral("ipad.supports"));
}
