#include "page/StripVideo.h"

#include "catalog/WebAddress.h"
#include "page/PageEnvironment.h"
#include "page/VideoPlayback.h"
#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

#include "kit/LivePicture.h"

#include <memory>

std::optional<QUrl> StripVideo::playableAddress(const VideoPreview &video)
{
    if (!video.video)
        return std::nullopt;
    return webAddress(*video.video);
}

kit::View StripVideo::view() const
{
    const VideoPreview preview = video;
    const double width = pointWidth;
    return kit::component(QStringLiteral("StripVideo"), [preview, width](kit::Context &context) {
        const kit::View poster =
            RemoteImage(preview.previewFrame, width, kit::ContentMode::Fill, QStringLiteral("jpg")).view();
        const auto address = playableAddress(preview);
        if (PageEnvironment::staticRendering(context.env()) || !address || !VideoPlayback::backendAvailable())
            return poster;

        auto slot = context.state<std::shared_ptr<VideoSlot>>(QStringLiteral("video"), std::make_shared<VideoSlot>());
        auto redraw = context.state<int>(QStringLiteral("frame"), 0);
        VideoSlot &held = *slot.get();
        if (!held.playback)
            held.playback = std::make_unique<VideoPlayback>(VideoPlayback::Mode::loopingMuted);
        // A redraw of the page keeps the video running; only a new address restarts it.
        if (held.playback->address() != *address)
            held.playback->play(*address);
        // The page is evaluated again once, when the picture appears; later
        // frames repaint the picture's area alone.
        held.playback->onFirstFrame = [redraw]() mutable { redraw.set(redraw.get() + 1); };

        if (held.playback->frame().isNull())
            return poster;
        return kit::zstack({poster, kit::livePicture(held.playback->picture(), kit::ContentMode::Fill)
                                       .allowsHitTesting(false)
                                       .tag(QStringLiteral("strip.video.frame"))})
            .clipped();
    });
}
