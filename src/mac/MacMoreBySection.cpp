/*
 * Draws a titled grid of at most six other apps by the same developer, each row told whether it
 * closes its column.
 */
#include "mac/MacMoreBySection.h"

#include "mac/MacMeasures.h"
#include "page/IOSTextSize.h"
#include "page/OtherAppRow.h"
#include "page/PageEnvironment.h"

kit::View MacMoreBySection::view(const MacScope &s) const
{
    const QList<RelatedItem> apps = s.data.otherApps();
    const int n = int(apps.size());
    std::vector<kit::View> rows;
    // The bound keeps the index inside the list, even an empty one. With six apps or more,
    // positions 4 and 5 are marked as last; with five, 3 and 4; a single app is last as well,
    // since 0 >= -1.
    for (int p = 0; p < moreByCount(n); ++p)
        rows.push_back(OtherAppRow{apps[p], s.data.strings(), moreByLast(p, n)}
                           .view()
                           .tag(QStringLiteral("mac.moreBy.row"))
                           .id(QString::number(p)));
    const QString developer = s.data.product().attributes.artistName.value_or(QString());
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {s.title(s.text(QStringLiteral("Mehr von "), QStringLiteral("More by ")) + developer,
                 s.text(QStringLiteral("Alle anzeigen"), QStringLiteral("See All")), Subpage::developer),
         PageEnvironment::withIOSTextSize(MacScope::grid(std::move(rows), MacMeasures::halfWidth(s.pageWidth()), 0),
                                          IOSTextSize(IOSTextSize::small))
             .padding(kit::Edge::Top, 10)});
}
