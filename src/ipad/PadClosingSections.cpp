// The last sections: the accessibility notice, family sharing and the
// developer's other apps.
#include "ipad/PadSections.h"

#include "ipad/PadLayout.h"
#include "page/AccessibilitySection.h"
#include "page/FamilySharingSection.h"
#include "page/HorizontalStrip.h"
#include "page/OtherAppRow.h"
#include "page/WidgetStyle.h"

namespace {

// The symbol's width and the gap are taken off the column width to size the text beside it: a
// 300-point column leaves 300 - 58 - 16 = 226 points.
constexpr double familySymbolWidth = 58;
constexpr double familyGap = 16;
constexpr double moreByGap = 20;

} // namespace

namespace PadSections {

// The notice comes from the shared AccessibilitySection, so its wording is changed there and not
// here; only the title is worded in place, German first and English second.
kit::View accessibility(const PadScope &s)
{
    return kit::vstack(
               kit::HAlign::Leading, 0,
               {s.title(s.text(QStringLiteral("Bedienungshilfen"), QStringLiteral("Accessibility")), std::nullopt),
                s.learnMore(AccessibilitySection::notice(s.data.strings()))
                    .tag(QStringLiteral("ipad.accessibility.notice"))
                    .padding(kit::Edge::Top, 10)})
        .tag(QStringLiteral("ipad.accessibility"));
}

// Puts the symbol and the two texts side by side, then sets the title above them. The sentence
// depends on whether the app has in-app purchases.
kit::View supports(const PadScope &s)
{
    const QString sentence = FamilySharingSection::notice(s.data.strings(), s.data.hasInAppPurchases());
    // The symbol's font grows with the scope's scale while its frame stays 58 points wide, which
    // keeps the text's starting edge in place. The sentence is fixed vertically so that it takes
    // the height its lines need.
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

// Lays the other apps out in columns that scroll sideways as one strip. PadLayout::moreByColumns
// gets only the number of apps and answers with groups of indexes into the list.
kit::View moreBy(const PadScope &s)
{
    const QList<RelatedItem> apps = s.data.otherApps();
    std::vector<kit::View> columns;
    // A group must not be empty, since its first and last entries are read, and its indexes must
    // lie within apps. A group of 3, 4 and 5 gives rows with the ids 3, 4 and 5, marks row 5 as
    // the last one and names the column 3.
    for (const QList<int> &group : PadLayout::moreByColumns(int(apps.size()))) {
        std::vector<kit::View> rows;
        for (int index : group)
            rows.push_back(OtherAppRow{apps[index], s.data.strings(), index == group.last(), s.measures.columnWidth}
                               .view()
                               .tag(QStringLiteral("ipad.moreBy.row"))
                               .id(QString::number(index)));
        // The fixed width keeps the columns equal whatever their rows hold, and a column with
        // fewer rows stays at the top.
        columns.push_back(kit::vstack(kit::HAlign::Center, 0, std::move(rows))
                              .frame(s.measures.columnWidth, std::nullopt, kit::Alignment::top())
                              .tag(QStringLiteral("ipad.moreBy.column"))
                              .id(QString::number(group.first())));
    }
    // Without an artist name the title consists of the prefix alone.
    const QString developer = s.data.product().attributes.artistName.value_or(QString());
    // Like the preview strip, the row reaches into both margins.
    const double m = s.measures.margin;
    // The margin is added inside the strip and taken away outside it. With a margin of 20 the
    // strip grows by 20 points on both sides, yet its first column still starts in line with the
    // title.
    return kit::vstack(kit::HAlign::Leading, 0,
                       {s.title(s.text(QStringLiteral("Mehr von "), QStringLiteral("More by ")) + developer,
                                Subpage::developer)
                            .tag(QStringLiteral("ipad.moreBy.title")),
                        horizontalStrip(kit::hstack(kit::VAlign::Top, moreByGap, std::move(columns))
                                            .padding(kit::Edge::Horizontal, m))
                            .fixedSize(kit::Axis::Vertical)
                            .padding(kit::Edge::Horizontal, -m)
                            .tag(QStringLiteral("ipad.moreBy.strip"))
                            .padding(kit::Edge::Top, 10)})
        .tag(QStringLiteral("ipad.moreBy"));
}

} // namespace PadSections
