/*
 * Shows the developer's other apps in a horizontal strip, two above each other in a column, below
 * a title that leads to the developer subpage. PadLayout::moreByColumns() deals only in positions;
 * view() uses them to pick the apps and to name rows and columns.
 */
#include "ipad/PadMoreBySection.h"

#include "ipad/PadLayout.h"
#include "page/HorizontalStrip.h"
#include "page/OtherAppRow.h"

namespace {

// The same gap as PadMeasures::gridGap, from which columnWidth is worked out; with another value
// two or three columns would no longer add up to the inner width.
constexpr double moreByGap = 20;

} // namespace

kit::View PadMoreBySection::view(const PadScope &s) const
{
    const QList<RelatedItem> apps = s.data.otherApps();
    std::vector<kit::View> columns;
    for (const QList<int> &group : PadLayout::moreByColumns(int(apps.size()))) {
        std::vector<kit::View> rows;
        for (int index : group)
            rows.push_back(OtherAppRow{apps[index], s.data.strings(), index == group.last(), s.measures.columnWidth}
                               .view()
                               .tag(QStringLiteral("ipad.moreBy.row"))
                               .id(QString::number(index)));
        // Top alignment matters for an odd number of apps: the last column's single row then
        // stands level with the upper rows.
        columns.push_back(kit::vstack(kit::HAlign::Center, 0, std::move(rows))
                              .frame(s.measures.columnWidth, std::nullopt, kit::Alignment::top())
                              .tag(QStringLiteral("ipad.moreBy.column"))
                              .id(QString::number(group.first())));
    }
    const QString developer = s.data.product().attributes.artistName.value_or(QString());
    // Like the preview strip, the row reaches into both margins.
    const double m = s.measures.margin;
    // The two paddings cancel out: -m widens the strip to the page edges, while m inside it keeps
    // the first column in line with the title.
    return kit::vstack(
               kit::HAlign::Leading, 0,
               {s.title(s.text(QStringLiteral("Mehr von "), QStringLiteral("More by ")) + developer, Subpage::developer)
                    .tag(QStringLiteral("ipad.moreBy.title")),
                horizontalStrip(kit::hstack(kit::VAlign::Top, moreByGap, std::move(columns)).padding(kit::Edge::Horizontal, m))
                    .fixedSize(kit::Axis::Vertical)
                    .padding(kit::Edge::Horizontal, -m)
                    .tag(QStringLiteral("ipad.moreBy.strip"))
                    .padding(kit::Edge::Top, 10)})
        .tag(QStringLiteral("ipad.moreBy"));
}
