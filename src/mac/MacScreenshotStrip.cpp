/*
 * Lays out the media tiles of the product page in one horizontal strip, videos before screenshots.
 * Each tile gets its size from the artwork's pixel size and the page width, its corner from the
 * picked device's key, and its index from its place in the joined order. That index is also the
 * tile's id and the number handed to the gallery action, so the gallery has to count the media in
 * the same order.
 */
#include "mac/MacScreenshotStrip.h"

#include "devices/MediaKeys.h"
#include "mac/MacMeasures.h"
#include "page/HorizontalStrip.h"
#include "page/RemoteImage.h"
#include "page/StripVideo.h"
#include "page/WidgetStyle.h"

#include <algorithm>

namespace {

constexpr double tileGap = 20;
constexpr double minimumCorner = 6;
// The Mac screenshot's 16:10, for an artwork without a usable pixel size.
constexpr double fallbackAspect = 0.625;

} // namespace

QSizeF MacScreenshotStrip::tileSize(double pageWidth, qint64 pixelWidth, qint64 pixelHeight)
{
    const double content = MacMeasures::contentWidth(pageWidth);
    // At a content width of 1000 a landscape tile is (1000 - 20) / 2 = 490 wide, and a portrait
    // tile, with three gaps in its row, (1000 - 60) / 4 = 235.
    const double landscape = WidgetStyle::sane((content - tileGap) * 0.5);
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return {landscape, landscape * fallbackAspect};
    // A square artwork counts as portrait. A picture of 1280 by 800 gives 490 by 306.25 at that
    // content width.
    const bool portrait = pixelHeight >= pixelWidth;
    const double width = portrait ? WidgetStyle::sane((content - 3 * tileGap) * 0.25) : landscape;
    return {width, WidgetStyle::sane(width * double(pixelHeight) / double(pixelWidth))};
}

double MacScreenshotStrip::tileCorner(double cornerFactor, double tileWidth)
{
    // A factor of 0.02 gives 9.8 on a tile 490 wide, but 4.7 on one 235 wide, which is raised to
    // 6.
    return std::max(cornerFactor * tileWidth, minimumCorner);
}

kit::View MacScreenshotStrip::shot(const MacScope &s, qint64 pixelWidth, qint64 pixelHeight, double factor, int index,
                                   const std::function<kit::View(double)> &content)
{
    const QSizeF size = tileSize(s.pageWidth(), pixelWidth, pixelHeight);
    const kit::Shape shape = kit::Shape::roundedRectangle(tileCorner(factor, size.width()), kit::CornerStyle::Continuous);
    // The outline is laid on after the clip, so the tile's own clipping does not cut it.
    kit::View tile = content(size.width())
                         .frame(size.width(), size.height())
                         .clipShape(shape)
                         .overlay(kit::stroke(shape, s.p.separator(), 0.5));
    if (s.openGallery) {
        const auto open = s.openGallery;
        tile = tile.contentShape(kit::Shape::rectangle()).onTap([open, index] { open(index); });
    }
    return tile.pointingHand(bool(s.openGallery)).tag(QStringLiteral("mac.tile"));
}

kit::View MacScreenshotStrip::view(const MacScope &s) const
{
    const MediaChoice &choice = s.data.choice();
    const double factor = MediaKeys::cornerFactor(choice.pick ? choice.pick->key : QString());
    std::vector<kit::View> tiles;
    const int videos = int(choice.videos.size());
    for (int i = 0; i < videos; ++i) {
        const VideoPreview video = choice.videos[i];
        tiles.push_back(shot(s, video.previewFrame.width, video.previewFrame.height, factor, i, [video](double width) {
                            return StripVideo{video, width}.view();
                        }).id(QString::number(i)));
    }
    // Screenshots count on from the videos: with two videos the third screenshot has index 4.
    for (int i = 0; i < int(choice.screenshots.size()); ++i) {
        const Artwork art = choice.screenshots[i];
        tiles.push_back(shot(s, art.width, art.height, factor, videos + i, [art](double width) {
                            return RemoteImage(art, width, kit::ContentMode::Fill, QStringLiteral("jpg")).view();
                        }).id(QString::number(videos + i)));
    }
    // A live strip is a scroll view, which takes any height it is offered;
    // the column gives it only the height of its tiles.
    return horizontalStrip(kit::hstack(kit::VAlign::Top, tileGap, std::move(tiles)))
        .frame(MacMeasures::contentWidth(s.pageWidth()), std::nullopt, kit::Alignment::leading())
        .fixedSize(kit::Axis::Vertical);
}
