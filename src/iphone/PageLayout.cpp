/*
 * Holds the page's decisions as plain functions of data and metrics, without building views: which
 * sections appear and in what order, the space above each, and the sizes that differ on an open
 * Duo. PageContent draws on it for the column, HeaderSection for the banner and MoreBySection for
 * its grouping.
 */
#include "iphone/PageLayout.h"

#include "page/ArtworkAspect.h"
#include "page/WidgetStyle.h"

#include <algorithm>

namespace PageLayout {

namespace {

bool duoOpen(const PageMetrics &metrics)
{
    // The geometry's open flag counts only together with the Duo family; other devices take the
    // ordinary sizes whatever it says.
    return metrics.family() == DeviceFamily::duo && metrics.geometry().duoOpen;
}

using WidgetStyle::sane;

constexpr int columnSize = 3;
// The column stops this much short of the content width, so the next one shows.
constexpr double columnPeek = 24;

} // namespace

QList<Section> sections(const PageData &data)
{
    // The order of this list is the order on the page. Sections added without a condition appear
    // even when their data is absent, so their views must cope with empty values.
    QList<Section> out{Section::header, Section::hero, Section::heroSeparator, Section::carousel, Section::carouselSeparator};
    if (data.latestVersion())
        out.append(Section::whatsNew);
    out.append({Section::previewTitle, Section::screenshots, Section::deviceRow, Section::deviceSeparator});
    if (data.description())
        out.append(Section::description);
    out.append({Section::developerRow, Section::ratings, Section::privacy, Section::accessibility, Section::information});
    if (data.product().attributes.familyShareEnabledDate)
        out.append(Section::supports);
    if (!data.otherApps().isEmpty())
        out.append(Section::moreBy);
    out.append(Section::closingSpace);
    return out;
}

double spaceAbove(Section section, bool whatsNewShown)
{
    switch (section) {
    case Section::header:
    case Section::hero:
    case Section::carousel:
    case Section::carouselSeparator:
    case Section::closingSpace:
        return 0;
    case Section::heroSeparator:
        return 17;
    case Section::whatsNew:
        return 9;
    case Section::previewTitle:
        // Without What's New the title follows the carousel separator directly and needs less
        // room.
        return whatsNewShown ? 34 : 22;
    case Section::screenshots:
        return 14;
    case Section::deviceRow:
        return 10;
    case Section::deviceSeparator:
        return 20;
    case Section::description:
        return 12;
    case Section::developerRow:
        return 27;
    case Section::ratings:
        return 70;
    case Section::privacy:
        return 40;
    case Section::accessibility:
    case Section::information:
        return 38;
    case Section::supports:
        return 28;
    case Section::moreBy:
        return 44;
    }
    return 0;
}

double heroIconSize(const PageMetrics &metrics)
{
    return duoOpen(metrics) ? 140 : 118;
}

double closingSpace(const PageMetrics &metrics)
{
    return duoOpen(metrics) ? 60 : 120;
}

BannerGeometry bannerGeometry(const PageMetrics &metrics, const Artwork &banner)
{
    BannerGeometry g;
    g.boxWidth = sane(metrics.width());
    g.imageHeight = sane(metrics.bannerImageHeight());
    // The extra height covers the status area plus one point: an image 200 high under an inset of
    // 59 gives a box of 260.
    g.boxHeight = g.imageHeight + sane(metrics.topInset()) + 1;
    // The catalog's pixel size is outside data: a zero or negative side
    // has no shape, an absurd one is clamped.
    if (const auto aspect = ArtworkAspect::heightPerWidth(banner.width, banner.height))
        g.imageWidth = g.imageHeight / *aspect;
    // The image width stays unset when the artwork has no usable shape. Otherwise it follows the
    // height: 1000 by 500 pixels has an aspect of 0.5, so a height of 200 gives a width of 400.
    return g;
}

double moreByColumnWidth(const PageMetrics &metrics)
{
    // A page 390 wide with margins of 20 gives 390 - 40 - 24 = 326. On an open Duo the result is
    // halved to bring two columns into view, so 800 gives 736 and columns of 368.
    const double content = metrics.width() - 2 * metrics.margin() - columnPeek;
    return sane(duoOpen(metrics) ? content / 2 : content);
}

QList<QList<int>> moreByColumns(int appCount)
{
    QList<QList<int>> columns;
    // Seven apps give {0, 1, 2}, {3, 4, 5} and {6}; none give no columns. No group is ever empty,
    // which MoreBySection relies on when it takes the first and last index of each.
    for (int first = 0; first < appCount; first += columnSize) {
        QList<int> column;
        for (int i = first; i < std::min(appCount, first + columnSize); ++i)
            column.append(i);
        columns.append(column);
    }
    return columns;
}

} // namespace PageLayout
