#pragma once

#include "catalog/Artwork.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"

#include <QList>
#include <QString>
#include <optional>

// The arithmetic of the iPhone / Duo product page, apart from its views so
// that every number can be checked on its own: which sections a product
// shows, the space above each, the hero and banner geometry and the
// more-by-developer columns.
namespace PageLayout {

// The children of the content column, top to bottom.
enum class Section {
    header,
    hero,
    heroSeparator, // above the info strip
    carousel,
    carouselSeparator, // below the info strip
    whatsNew,
    previewTitle,
    screenshots,
    deviceRow,
    deviceSeparator, // above the description
    description,
    developerRow,
    ratings,
    privacy,
    accessibility,
    information,
    supports,
    moreBy,
    closingSpace,
};

// The sections a product shows, in order. What's New needs a latest version,
// the description a description, the supports section a family-sharing date
// and the more-by section at least one other app; the rest always show.
QList<Section> sections(const PageData &data);

// Space above a section in points. The preview title sits closer to the
// separator when no What's New block stands between them. For the sections
// with a title the space is the one above that title.
double spaceAbove(Section section, bool whatsNewShown);

// Side of the hero icon and height of the hero column: larger on the
// unfolded Duo, whose page is wider.
double heroIconSize(const PageMetrics &metrics);
// The clear block that ends the column, so the last row clears the tab bar.
double closingSpace(const PageMetrics &metrics);

// The banner box at the top of a page with a banner. The image is as high as
// the metrics say and as wide as the artwork's proportions give; a wider
// image is centred and cut at both sides, and the top inset plus one point
// above it show the banner's background colour behind the status bar.
struct BannerGeometry {
    double boxWidth = 0;
    double boxHeight = 0;
    double imageHeight = 0;
    // Absent when the artwork has no usable size (0, negative): the box then
    // shows its background colour alone.
    std::optional<double> imageWidth;
    // Space below the box before the hero.
    static constexpr double gapBelow = 17;
};
BannerGeometry bannerGeometry(const PageMetrics &metrics, const Artwork &banner);

// Width of one column of the developer's other apps: the content width less
// 24, so the next column peeks in; half that on the unfolded Duo, where two
// columns stand side by side. Never negative.
double moreByColumnWidth(const PageMetrics &metrics);
// Positions of the apps in each column: consecutive groups of three.
QList<QList<int>> moreByColumns(int appCount);

} // namespace PageLayout
