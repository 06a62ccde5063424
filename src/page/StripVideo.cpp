#include "page/StripVideo.h"

#include "catalog/WebAddress.h"
#include "page/ImageCache.h"
#include "page/PageEnvironment.h"
#include "page/RemoteImage.h"
#include "page/VideoPlayback.h"
#include "page/WidgetStyle.h"

#include "kit/LivePicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// One muted looping player for every strip that shows the same clip: the
// comparison of all models shows one clip in many tiles, and a player each
// would decode it that many times over. Its frames go to the one live picture
// that every tile's host watches. It plays while any tile holds it.
class SharedLoop {
public:
    explicit SharedLoop(const QUrl &address) : m_playback(VideoPlayback::Mode::loopingMuted)
    {
        m_playback.onFirstFrame = [this] {
            // A copy: a listener may evaluate its page, which listens anew.
            const std::vector<std::weak_ptr<std::function<void()>>> listeners = m_firstFrame;
            for (const std::weak_ptr<std::function<void()>> &weak : listeners) {
                if (const std::shared_ptr<std::function<void()>> listener = weak.lock())
                    (*listener)();
            }
        };
        m_playback.play(address);
    }

    // The player of `address`, shared with every tile that shows it (main thread).
    static std::shared_ptr<SharedLoop> of(const QUrl &address)
    {
        static QHash<QUrl, std::weak_ptr<SharedLoop>> playing;
        if (std::shared_ptr<SharedLoop> loop = playing.value(address).lock())
            return loop;
        erase_if(playing, [](auto entry) { return entry.value().expired(); });
        auto loop = std::make_shared<SharedLoop>(address);
        playing.insert(address, loop);
        return loop;
    }

    const VideoPlayback &playback() const { return m_playback; }

    // Told once the clip's first frame is there; held weakly, so a tile that
    // went is no longer told.
    void whenFirstFrame(const std::shared_ptr<std::function<void()>> &listener)
    {
        std::erase_if(m_firstFrame, [](const auto &weak) { return weak.expired(); });
        m_firstFrame.push_back(listener);
    }

private:
    VideoPlayback m_playback;
    std::vector<std::weak_ptr<std::function<void()>>> m_firstFrame;
};

// A tile's hold on its clip's player, and its first-frame listener.
struct StripSlot {
    std::shared_ptr<SharedLoop> loop;
    std::shared_ptr<std::function<void()>> firstFrame;
};

// Checks the video backend once no picture has been loading for a moment,
// then tells the strips that waited (held weakly). The check holds the main
// thread for a third of a second or more; made while the page's first
// pictures arrive (or those of a comparison switched on right after), it
// kept the whole page from showing them. The poster shows meanwhile.
void checkBackendOncePicturesAreIn(const std::shared_ptr<std::function<void()>> &listener)
{
    static std::vector<std::weak_ptr<std::function<void()>>> waiting;
    static QTimer *poll = nullptr;
    static int quietTicks = 0;
    constexpr int quietTicksWanted = 10; // 0.2 s without a picture loading
    std::erase_if(waiting, [](const auto &weak) { return weak.expired(); });
    waiting.push_back(listener);
    if (poll)
        return;
    quietTicks = 0;
    poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [] {
        quietTicks = ImageCache::shared().loadsRunning() > 0 ? 0 : quietTicks + 1;
        if (quietTicks < quietTicksWanted)
            return;
        poll->deleteLater();
        poll = nullptr;
        VideoPlayback::backendAvailable();
        for (const std::weak_ptr<std::function<void()>> &weak : std::exchange(waiting, {})) {
            if (const std::shared_ptr<std::function<void()>> told = weak.lock())
                (*told)();
        }
    });
    poll->start();
}

} // namespace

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
        const kit::View poster = RemoteImage(preview.previewFrame, width, kit::ContentMode::Fill, QStringLiteral("jpg")).view();
        const auto address = playableAddress(preview);
        if (PageEnvironment::staticRendering(context.env()) || !address)
            return poster;

        auto slot = context.state<std::shared_ptr<StripSlot>>(QStringLiteral("video"), std::make_shared<StripSlot>());
        auto redraw = context.state<int>(QStringLiteral("frame"), 0);
        StripSlot &held = *slot.get();
        if (!VideoPlayback::backendChecked()) {
            held.firstFrame = std::make_shared<std::function<void()>>([redraw]() mutable { redraw.set(redraw.get() + 1); });
            checkBackendOncePicturesAreIn(held.firstFrame);
            return poster;
        }
        if (!VideoPlayback::backendAvailable())
            return poster;
        // A redraw of the page keeps the video running; only a new address
        // takes that clip's player.
        if (!held.loop || held.loop->playback().address() != *address)
            held.loop = SharedLoop::of(*address);
        const VideoPlayback &playback = held.loop->playback();
        if (playback.frame().isNull()) {
            // The page is evaluated again once, when the picture appears;
            // later frames repaint the picture's area alone.
            held.firstFrame = std::make_shared<std::function<void()>>([redraw]() mutable { redraw.set(redraw.get() + 1); });
            held.loop->whenFirstFrame(held.firstFrame);
            return poster;
        }
        return kit::zstack({poster, kit::livePicture(playback.picture(), kit::ContentMode::Fill)
                                        .allowsHitTesting(false)
                                        .tag(QStringLiteral("strip.video.frame"))})
            .clipped();
    });
}
