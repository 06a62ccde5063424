#include "ipad/PadScreenshotStrip.h"

#include "devices/MediaKeys.h"
#include "ipad/PadLayout.h"
#include "page/HorizontalStrip.h"
#include "page/PageEnvironment.h"
#include "page/RemoteImage.h"
#include "page/StripVideo.h"
#include "page/WidgetStyle.h"

namespace {

// The device's own screen upright: the proportions a tile without a usable
// artwork size takes.
QSizeF portraitScreen(const PageMetrics &metrics)
{
    const QSizeF screen = metrics.screen();
    return {std::min(screen.width(), screen.height()), std::max(screen.width(), screen.height())};
}

} // namespace

kit::View PadScreenshotStrip::view(const PadScope &s) const
{
    const MediaChoice &choice = s.data.choice();
    const double factor = MediaKeys::cornerFactor(choice.pick ? choice.pick->key : QString());
    const QSizeF screen = portraitScreen(s.metrics);
    const auto open = s.openGallery;
    // With an action the whole tile, corners included, takes the tap.
    const auto tappable = [open](kit::View tile, int index) {
        if (!open)
            return tile;
        return tile.contentShape(kit::Shape::rectangle()).onTap([open, index] { open(index); }).pointingHand(true);
    };

    std::vector<kit::View> tiles;
    int index = 0;
    for (const VideoPreview &video : choice.videos) {
        const QSizeF size = PadLayout::tileSize(video.previewFrame.width, video.previewFrame.height, s.measures, screen);
        tiles.push_back(tappable(WidgetStyle::mediaTile(StripVideo{video, size.width()}.view(), size, factor), index)
                            .tag(QStringLiteral("ipad.tile"))
                            .id(QStringLiteral("video-%1").arg(index)));
        ++index;
    }
    for (qsizetype j = 0; j < choice.screenshots.size(); ++j) {
        const Artwork &shot = choice.screenshots[j];
        const QSizeF size = PadLayout::tileSize(shot.width, shot.height, s.measures, screen);
        const kit::View content = RemoteImage(shot, size.width(), kit::ContentMode::Fill, QStringLiteral("jpg")).view();
        tiles.push_back(tappable(WidgetStyle::mediaTile(content, size, factor), index)
                            .tag(QStringLiteral("ipad.tile"))
                            .id(QStringLiteral("shot-%1").arg(j)));
        ++index;
    }
    // The strip reaches into both margins, so tiles scrolled past its ends
    // stay visible there; it starts at the margin like the column.
    const double m = s.measures.margin;
    return horizontalStrip(
               kit::hstack(kit::VAlign::Top, PadMeasures::gridGap, std::move(tiles)).padding(kit::Edge::Horizontal, m))
        .fixedSize(kit::Axis::Vertical)
        .padding(kit::Edge::Horizontal, -m)
        .tag(QStringLiteral("ipad.screenshots"));
}
