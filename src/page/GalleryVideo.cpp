#include "page/GalleryVideo.h"

#include "page/StripVideo.h"
#include "page/PageEnvironment.h"
#include "page/VideoPlayback.h"
#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

#include <memory>

namespace {

// The last `active` applied to the player, so an unchanged value leaves it alone.
struct GallerySlot : VideoSlot {
    bool active = false;
};

} // namespace

kit::View GalleryVideo::view() const
{
    const GalleryVideo self = *this;
    return kit::component(QStringLiteral("GalleryVideo"), [self](kit::Context &context) {
        const kit::View poster =
            RemoteImage(self.video.previewFrame, self.pointWidth, kit::ContentMode::Fill, QStringLiteral("jpg")).view();
        const auto address = StripVideo::playableAddress(self.video);
        if (PageEnvironment::staticRendering(context.env()) || !address || !VideoPlayback::backendAvailable())
            return poster;

        auto slot = context.state<std::shared_ptr<GallerySlot>>(QStringLiteral("video"), std::make_shared<GallerySlot>());
        auto redraw = context.state<int>(QStringLiteral("frame"), 0);
        GallerySlot &held = *slot.get();
        if (!held.playback) {
            // The address is applied once, when the player is made.
            held.playback = std::make_unique<VideoPlayback>(VideoPlayback::Mode::player);
            held.playback->play(*address);
            held.active = true;
            if (!self.active) {
                held.playback->pause();
                held.active = false;
            }
        } else if (held.active != self.active) {
            held.active = self.active;
            if (self.active)
                held.playback->resume();
            else
                held.playback->pause();
        }
        held.playback->onFrame = [redraw]() mutable { redraw.set(redraw.get() + 1); };

        const QImage frame = held.playback->frame();
        if (frame.isNull())
            return poster;
        return kit::zstack({poster, kit::image(frame, kit::ContentMode::Fill)}).clipped();
    });
}
