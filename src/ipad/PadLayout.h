#pragma once

#include "catalog/Artwork.h"
#include "catalog/PrivacyInfo.h"
#include "devices/DeviceFamily.h"
#include "ipad/PadMeasures.h"
#include "page/PageData.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

// The arithmetic of the iPad product page, apart from its views so that
// every figure can be checked on its own: which sections a product shows
// and the space above each, the banner crop, media tile sizes, the order of
// the device families and the grid rows.
namespace PadLayout {

// The entries of the content column below the header, top to bottom.
enum class Section {
    hero,
    heroSeparator,
    infoRow,
    infoSeparator,
    whatsNew,
    previewTitle,
    screenshots,
    deviceRow,
    deviceSeparator,
    description,
    ratings,
    privacy,
    accessibility,
    information,
    supports,
    moreBy,
};

// The sections a product shows, in order. What's New needs a latest version,
// the supports section a family-sharing date (an empty text counts), the
// more-by section at least one other app; every other entry always shows.
QList<Section> sections(const PageData &data);
// Space above an entry in points. For titled sections it is the space above
// the title; the preview title sits closer when no What's New precedes it.
double spaceAbove(Section section, bool whatsNewShown);

// Clear space below the last section.
inline constexpr double closingSpace = 120;
// Clear space between the banner box and the hero.
inline constexpr double bannerGap = 14;

// The banner of the standard page when it has a drawable size; a banner of
// width or height 0 or less has no address and is left out, as if the page
// had none.
std::optional<Artwork> banner(const PageData &data);

// The banner box across the top of the page: W wide, 0.258 W high (the
// status bar included). The image is as wide as the page and as high as its
// proportions give; its vertical centre sits at 0.559 of the box height and
// whatever reaches beyond the box is cut off.
struct BannerGeometry {
    double boxWidth = 0;
    double boxHeight = 0;   // B
    double imageHeight = 0; // H
    double imageTop = 0;    // 0.559 B - H / 2, from the box's top
};
BannerGeometry bannerGeometry(const PageMetrics &metrics, const Artwork &banner);

// Size of a media tile for an artwork of w x h pixels. Portrait and square
// artworks come four (six from W = 1100 on) to the strip's width, landscape
// ones two (three); 20 points between tiles. An artwork without a usable
// size takes the proportions of `screen` (the device's portrait screen),
// else a square.
QSizeF tileSize(qint64 w, qint64 h, const PadMeasures &measures, QSizeF screen);

// The device families of the page: the family shown first, then "iPhone",
// "iPad", "Mac", "Apple Watch", "Apple TV", "Apple Vision Pro"; a name not in
// that list comes last. Stable among equal ranks.
QList<PageData::Family> orderedFamilies(const QList<PageData::Family> &families, DeviceFamily current);
// "iPhone" for the iPhone and the Duo, "iPad", "Mac".
QString familyName(DeviceFamily family);

// Cell positions of a grid of `columns` columns, row by row.
QList<QList<int>> gridRows(int count, int columns);
// The developer's other apps two to a column: [0, 1], [2, 3], ...
QList<QList<int>> moreByColumns(int count);
// Category rows the tallest privacy card needs, card i listing its
// categories `columns[i]` to a row (three where no count is given); every
// card is given this many so they share one minimum height.
int privacyCardRows(const QList<PrivacyInfo::PrivacyType> &types, const QList<int> &columns = {});
// Width of one category cell when `columns` share `inner` with `gap` between them.
double categoryCellWidth(double inner, int columns, double gap);
// Columns of a card's category list: the most, up to `most`, at which every
// category (symbol, gap and name, `widths`) fits its cell whole; one when
// none does. A list that does not fit three across wraps onto more rows
// instead of cutting its names.
int categoryColumns(const QList<double> &widths, double inner, double gap, int most);

} // namespace PadLayout
