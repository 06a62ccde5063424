/*
 * Lays out an app's videos and screenshots as a row of tiles that scrolls sideways, videos first.
 * The device decides between the wide and the narrow layout, tileSize fits each artwork to it, and
 * a tap reports the tile's index through onSelect. ScreenshotGallery uses the same media order and
 * corner factor, so changes to either helper reach both views.
 */
#include "page/ScreenshotStrip.h"

#include "devices/MediaKeys.h"
#include "page/ArtworkAspect.h"
#include "page/ChromeGeometry.h"
#include "page/HorizontalStrip.h"
#include "page/RemoteImage.h"
#include "page/StripVideo.h"
#include "page/WidgetStyle.h"

#include <cmath>

QSizeF ScreenshotStrip::tileSize(qint64 w, qint64 h, double contentWidth, double spacing, bool wide)
{
    const double content = WidgetStyle::sane(contentWidth);
    const double gap = std::isfinite(spacing) ? spacing : 0;
    const std::optional<double> aspect = ArtworkAspect::heightPerWidth(w, h);
    const bool landscape = aspect && h < w;
    double width = 0;
    // Wide layouts fit two landscape or three portrait tiles in the content width: 1000 points
    // with a spacing of 10 give 495 or about 327. Narrow ones give a landscape tile the full width
    // and others 65 %, so 350 points become 227.5. An artwork without a usable size takes the
    // portrait width and becomes square.
    if (wide)
        width = landscape ? (content - gap) * 0.5 : (content - 2 * gap) / 3;
    else
        width = landscape ? content : content * 0.65;
    width = WidgetStyle::sane(width);
    const double height = aspect ? *aspect * width : width;
    return {width, WidgetStyle::sane(height)};
}

double ScreenshotStrip::cornerFactor(const MediaChoice &choice)
{
    // Without a pick the factor is looked up with an empty key.
    return MediaKeys::cornerFactor(choice.pick ? choice.pick->key : QString());
}

QList<Artwork> ScreenshotStrip::mediaArtworks(const MediaChoice &choice)
{
    QList<Artwork> items;
    // Each video adds exactly one entry, its preview frame, so positions in this list match those
    // in the video list.
    for (const VideoPreview &video : choice.videos)
        items.append(video.previewFrame);
    items.append(choice.screenshots);
    return items;
}

kit::View ScreenshotStrip::view() const
{
    const bool wide = ChromeGeometry::isWideLayout(choice.config.model.family, choice.config.duoOpen);
    const double factor = cornerFactor(choice);
    const auto select = onSelect;

    // With an action the whole tile, corners included, is the tap target.
    auto selectable = [select](kit::View tile, int index) {
        // Without an action the tile stays as it is, with neither a tap target nor a pointing
        // hand.
        if (!select)
            return tile;
        return tile.contentShape(kit::Shape::rectangle()).onTap([select, index] { select(index); }).pointingHand(true);
    };

    std::vector<kit::View> tiles;
    int index = 0;
    for (const VideoPreview &video : choice.videos) {
        const QSizeF size = tileSize(video.previewFrame.width, video.previewFrame.height, contentWidth, spacing, wide);
        const kit::View tile = WidgetStyle::mediaTile(StripVideo{video, size.width()}.view(), size, factor);
        // The prefix keeps the ids of videos and screenshots apart, as both are numbered from 0.
        tiles.push_back(selectable(tile, index).id(QStringLiteral("video-%1").arg(index)).tag(QStringLiteral("strip.tile")));
        ++index;
    }
    for (qsizetype j = 0; j < choice.screenshots.size(); ++j) {
        const Artwork &shot = choice.screenshots[j];
        const QSizeF size = tileSize(shot.width, shot.height, contentWidth, spacing, wide);
        const kit::View content = RemoteImage(shot, size.width(), kit::ContentMode::Fill, QStringLiteral("jpg")).view();
        const kit::View tile = WidgetStyle::mediaTile(content, size, factor);
        tiles.push_back(selectable(tile, screenshotIndex(choice, int(j)))
                            .id(QStringLiteral("shot-%1").arg(j))
                            .tag(QStringLiteral("strip.tile")));
    }
    // The margin is padding around the row within the strip, so it belongs to the content that the
    // strip receives.
    return horizontalStrip(kit::hstack(kit::VAlign::Top, WidgetStyle::sane(spacing), std::move(tiles))
                               .padding(kit::Edge::Horizontal, WidgetStyle::sane(margin)));
}
