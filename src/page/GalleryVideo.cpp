/*
 * Shows a video over its poster and keeps one player alive across redraws, in a slot held by the
 * component's state. Each evaluation makes the player or brings it in line with a changed
 * `active`, then reads back whether it plays and has a picture, and builds the view from that. The
 * player's callbacks, the button and the space key come in between evaluations; a change of
 * playing state or a first frame bumps a counter, which has the view evaluated again.
 */
#include "page/GalleryVideo.h"

#include "page/PageEnvironment.h"
#include "page/RemoteImage.h"
#include "page/StripVideo.h"
#include "page/VideoPlayback.h"
#include "page/WidgetStyle.h"

#include "kit/LivePicture.h"

#include <memory>

namespace {

// The last `active` applied to the player, so an unchanged value leaves it alone.
struct GallerySlot : VideoSlot {
    // Compared with the page's `active`, not with the player's own state, which the button may
    // have changed since.
    bool active = false;
};

// Dark translucent glass under a white glyph: readable over any frame of
// any video, in both colour schemes.
QColor controlFill()
{
    QColor fill(Qt::black);
    fill.setAlphaF(0.45f);
    return fill;
}

QColor controlRing()
{
    QColor ring(Qt::white);
    ring.setAlphaF(0.12f);
    return ring;
}

} // namespace

QString GalleryVideo::controlSymbol(bool playing)
{
    return playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

bool GalleryVideo::controlShown(bool playing, bool hovered)
{
    // Hidden only while playing without the pointer over the video; a paused video shows it even
    // unhovered, so there is always a way to resume.
    return !playing || hovered;
}

kit::View GalleryVideo::control(bool playing, std::function<void()> toggle)
{
    const kit::Shape circle = kit::Shape::circle();
    const kit::View button = kit::symbol(controlSymbol(playing))
                                 .font(kit::Font::system(controlSymbolSize, kit::Weight::Semibold))
                                 .foreground(Qt::white)
                                 .tag(playing ? QStringLiteral("gallery.video.pause") : QStringLiteral("gallery.video.play"))
                                 .frame(controlSize, controlSize)
                                 .background(kit::fill(circle, controlFill()))
                                 .overlay(kit::stroke(circle, controlRing(), 0.5))
                                 .contentShape(circle)
                                 .onTap([toggle] {
                                     // An empty function is allowed: the button is then drawn but
                                     // a tap does nothing.
                                     if (toggle)
                                         toggle();
                                 })
                                 .pointingHand(true)
                                 .tag(QStringLiteral("gallery.video.control"));
    // The padding comes before the growing frame, so the circle stands 16 pt above the bottom edge
    // of whatever space is offered.
    return button.padding(kit::Edge::Bottom, controlBottomInset)
        .frame(kit::FlexFrame{.maxWidth = kit::infinity, .maxHeight = kit::infinity, .alignment = kit::Alignment::bottom()});
}

kit::View GalleryVideo::view() const
{
    // The closure holds a copy because it can run after this GalleryVideo is gone.
    const GalleryVideo self = *this;
    return kit::component(QStringLiteral("GalleryVideo"), [self](kit::Context &context) {
        const kit::View poster =
            RemoteImage(self.video.previewFrame, self.pointWidth, kit::ContentMode::Fill, QStringLiteral("jpg")).view();
        const auto address = StripVideo::playableAddress(self.video);
        // Decided before any state or player exists, so a still render starts no playback and
        // shows neither button nor hover effect.
        if (PageEnvironment::staticRendering(context.env()) || !address || !VideoPlayback::backendAvailable())
            return poster;

        auto slot = context.state<std::shared_ptr<GallerySlot>>(QStringLiteral("video"), std::make_shared<GallerySlot>());
        auto redraw = context.state<int>(QStringLiteral("frame"), 0);
        auto hovered = context.state<bool>(QStringLiteral("hovered"), false);
        const std::shared_ptr<GallerySlot> held = slot.get();
        // Changes made here are read back below; only later ones need a redraw.
        if (held->playback)
            held->playback->onPlayingChanged = nullptr;
        // Only the first evaluation finds the slot without a player; later ones reuse it and at
        // most pause or resume.
        if (!held->playback) {
            // The address is applied once, when the player is made.
            held->playback = std::make_unique<VideoPlayback>(VideoPlayback::Mode::player);
            held->playback->play(*address);
            held->active = true;
            // The player is started even for a page out of view and paused at once, so turning to
            // that page later needs only resume().
            if (!self.active) {
                held->playback->pause();
                held->active = false;
            }
        } else if (held->active != self.active) {
            // Example: the user pauses the current page. Both values stay true, so a redraw leaves
            // the video paused; turning away and back makes them differ twice, and the video
            // resumes.
            held->active = self.active;
            if (self.active)
                held->playback->resume();
            else
                held->playback->pause();
        }
        // Evaluated again when the picture appears; later frames repaint its area alone.
        held->playback->onFirstFrame = [redraw]() mutable { redraw.set(redraw.get() + 1); };
        held->playback->onPlayingChanged = [redraw]() mutable { redraw.set(redraw.get() + 1); };

        // The button pauses and resumes by hand; the gallery's own `active`
        // applies again only when it changes.
        const std::weak_ptr<GallerySlot> weak = held;
        // The weak pointer keeps the handlers from prolonging the player's life; once the slot is
        // gone, a late tap or key does nothing.
        auto toggle = [weak] {
            const std::shared_ptr<GallerySlot> s = weak.lock();
            if (!s || !s->playback)
                return;
            if (s->playback->isPlaying())
                s->playback->pause();
            else
                s->playback->resume();
        };
        // Read after the pause or resume above, so the button matches the state just applied.
        const bool playing = held->playback->isPlaying();
        // The poster stays beneath the video, so there is a picture before the first frame.
        const kit::View picture = held->playback->frame().isNull()
                                      ? poster
                                      : kit::zstack({poster, kit::livePicture(held->playback->picture(), kit::ContentMode::Fill)
                                                                 .tag(QStringLiteral("gallery.video.frame"))})
                                            .clipped();
        const bool active = self.active;
        // The rectangle makes the whole area react to the pointer, not just the button's circle.
        return kit::zstack({picture, kit::when(controlShown(playing, hovered.get()), control(playing, toggle))})
            .contentShape(kit::Shape::rectangle())
            .onHover([hovered](bool inside) mutable { hovered.set(inside); })
            .onKey([toggle, active](int key) {
                // Only the page in view: the others' videos stay as they are.
                if (key != Qt::Key_Space || !active)
                    return false;
                toggle();
                return true;
            });
    });
}
