/*
 * Splits the apps into columns through PageLayout::moreByColumns and puts them in a sideways strip
 * under the title. The groups hold indices into the app list, which also serve as the ids, so two
 * equal apps remain distinct.
 */
#include "iphone/MoreBySection.h"

#include "iphone/PageLayout.h"
#include "page/HorizontalStrip.h"
#include "page/OtherAppRow.h"
#include "page/SectionTitle.h"

kit::View MoreBySection::view(const PageScope &s) const
{
    std::vector<kit::View> columns;
    for (const QList<int> &group : PageLayout::moreByColumns(int(apps.size()))) {
        std::vector<kit::View> rows;
        for (int index : group)
            rows.push_back(OtherAppRow{apps[index], strings, index == group.last(), columnWidth}
                               .view()
                               .tag(QStringLiteral("moreBy.row"))
                               .id(QString::number(index)));
        // Top alignment lets a shorter last column start level with the others.
        columns.push_back(kit::vstack(kit::HAlign::Leading, 0, std::move(rows))
                              .frame(columnWidth, std::nullopt, kit::Alignment::top())
                              .tag(QStringLiteral("moreBy.column"))
                              .id(QString::number(group.first())));
    }
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {SectionTitle{strings.text(QStringLiteral("Mehr von "), QStringLiteral("More by ")) + developer, true, openDeveloper}
             .view(s)
             .tag(QStringLiteral("moreBy.title")),
         horizontalStrip(s.inMargins(kit::hstack(kit::VAlign::Top, columnGap, std::move(columns))))
             .fixedSize(kit::Axis::Vertical) // only as high as its rows, also while it scrolls
             .padding(kit::Edge::Top, 12)});
}
