#include "page/GalleryVideo.h"
#include "page/VideoPlayback.h"

#include "DemoStoreProcess.h"
#include "SpinUntil.h"
#include "WidgetFixture.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QString controlTag = QStringLiteral("gallery.video.control");
const QString playTag = QStringLiteral("gallery.video.play");
const QString pauseTag = QStringLiteral("gallery.video.pause");
const QString frameTag = QStringLiteral("gallery.video.frame");
const QSizeF pageSize(315, 682);

const char *const missingBackend =
    "no video backend: install gstreamer1.0-plugins-base, gstreamer1.0-plugins-good and gstreamer1.0-libav";

// The machine's video backend hidden for one test.
struct NoVideoBackend {
    NoVideoBackend()
    {
        VideoPlayback::setBackendCheck([] { return false; });
    }
    ~NoVideoBackend() { VideoPlayback::setBackendCheck({}); }
};

// Runs the event loop, laying the page out again as its state changes,
// until `done` holds.
bool playUntil(WidgetFixture::Laid &laid, const std::function<bool()> &done)
{
    return spinUntil([&] {
        laid.host->layout(pageSize);
        return done();
    });
}

QImage render(kit::Host &host)
{
    QImage image(pageSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    host.paint(painter, QRectF(QPointF(), pageSize));
    return image;
}

} // namespace

TEST(GalleryVideoControlTest, SymbolAndVisibilityFollowPlaybackAndPointer)
{
    const struct {
        bool playing, hovered;
        const char *symbol;
        bool shown;
    } cases[] = {
        {false, false, "play.fill", true}, // paused: always offered
        {false, true, "play.fill", true},
        {true, false, "pause.fill", false}, // playing: out of the picture
        {true, true, "pause.fill", true},   // until the pointer comes over the video
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GalleryVideo::controlSymbol(c.playing), QString::fromLatin1(c.symbol)) << c.playing;
        EXPECT_EQ(GalleryVideo::controlShown(c.playing, c.hovered), c.shown) << c.playing << c.hovered;
    }
}

TEST(GalleryVideoControlTest, ButtonSitsAtTheBottomCentreAndToggles)
{
    // A phone gallery page: 315 x 682 pt.
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "paused");
        int toggled = 0;
        const auto laid = WidgetFixture::layOut(
            [playing, &toggled] { return GalleryVideo::control(playing, [&toggled] { ++toggled; }).frame(315, 682); },
            QSizeF(400, 800));
        // 44 pt circle, centred across, 16 pt above the bottom edge.
        const QRectF button = laid.frame(controlTag);
        EXPECT_EQ(button, QRectF((315 - 44) / 2.0, 682 - 16 - 44, 44, 44));
        // The glyph tells the state and sits in the middle of the circle.
        const QRectF glyph = laid.frame(playing ? pauseTag : playTag);
        ASSERT_FALSE(glyph.isEmpty());
        EXPECT_TRUE(laid.frame(playing ? playTag : pauseTag).isEmpty());
        EXPECT_NEAR(glyph.center().x(), button.center().x(), 1e-9);
        EXPECT_NEAR(glyph.center().y(), button.center().y(), 1e-9);

        laid.host->hover(button.center());
        EXPECT_EQ(laid.host->cursor(), Qt::PointingHandCursor);
        EXPECT_TRUE(laid.host->tap(button.center()));
        EXPECT_EQ(toggled, 1);
        // Only the circle takes taps: its square corners and the picture do not.
        EXPECT_FALSE(laid.host->tap(button.topLeft() + QPointF(2, 2)));
        EXPECT_FALSE(laid.host->tap(QPointF(150, 300)));
        EXPECT_EQ(toggled, 1);
    }
}

TEST(GalleryVideoControlTest, PosterAloneInStillRendersAndWithoutAPlayer)
{
    const int before = VideoPlayback::liveCount();
    const VideoPreview playable = WidgetFixture::video(1290, 2796);
    const VideoPreview silent = WidgetFixture::video(1290, 2796, std::nullopt);
    const struct {
        const char *name;
        VideoPreview video;
        bool still;
    } cases[] = {
        {"still render", playable, true},
        {"no address", silent, false},
    };
    for (const auto &c : cases) {
        const VideoPreview video = c.video;
        kit::Host host([video] { return GalleryVideo{video, 315, true}.view().frame(315, 682).tag("page"); });
        kit::Environment env;
        env.staticRendering = c.still;
        host.setEnvironment(env);
        host.layout(QSizeF(315, 682));
        EXPECT_FALSE(host.frames().contains(controlTag)) << c.name;
        EXPECT_EQ(host.frames().value(QStringLiteral("page")), QRectF(0, 0, 315, 682)) << c.name;
        EXPECT_EQ(VideoPlayback::liveCount(), before) << c.name;
    }
}

// The GStreamer backend crashed the process while making a player when its
// base plugins were missing; asking for the backend must answer instead.
TEST(GalleryVideoControlTest, LiveVideoWithoutAWorkingBackendShowsThePosterInsteadOfCrashing)
{
    const NoVideoBackend noBackend;
    const int before = VideoPlayback::liveCount();
    const VideoPreview video = WidgetFixture::video(1290, 2796, QStringLiteral("http://127.0.0.1:9/preview.mp4"));
    const auto laid = WidgetFixture::layOut(
        [video] {
            return GalleryVideo{video, 315, true}.view().frame(315, 682).tag(QStringLiteral("page"));
        },
        QSizeF(315, 682));
    EXPECT_EQ(laid.frame(QStringLiteral("page")), QRectF(0, 0, 315, 682));
    EXPECT_TRUE(laid.frame(controlTag).isEmpty());
    EXPECT_EQ(VideoPlayback::liveCount(), before);
}

TEST(GalleryVideoControlTest, PausedPageOffersPlayAndTheButtonStartsIt)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << missingBackend;
    const int before = VideoPlayback::liveCount();
    // Nothing listens on port 9: the player never gets a frame, which leaves
    // the poster and the control in place.
    const VideoPreview video = WidgetFixture::video(1290, 2796, QStringLiteral("http://127.0.0.1:9/preview.mp4"));
    {
        const auto laid = WidgetFixture::layOut(
            [video] {
                return GalleryVideo{video, 315, false}.view().frame(315, 682);
            },
            QSizeF(315, 682));
        EXPECT_EQ(VideoPlayback::liveCount(), before + 1);
        // Another page's video waits paused, offering play.
        EXPECT_EQ(laid.frame(controlTag), QRectF((315 - 44) / 2.0, 682 - 16 - 44, 44, 44));
        EXPECT_FALSE(laid.frame(playTag).isEmpty());
        // The pointer over the picture keeps it; a redraw does not make a second player.
        laid.host->hover(QPointF(150, 300));
        laid.host->invalidate();
        laid.host->layout(QSizeF(315, 682));
        EXPECT_FALSE(laid.frame(playTag).isEmpty());
        EXPECT_EQ(VideoPlayback::liveCount(), before + 1);
        EXPECT_TRUE(laid.host->tap(laid.frame(controlTag).center()));
    }
    // The page went: its player with it.
    EXPECT_EQ(VideoPlayback::liveCount(), before);
}

TEST(GalleryVideoControlTest, PlaysTheStoresClipAndTheButtonPausesAndResumesIt)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << missingBackend;
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty());
    const VideoPreview video = WidgetFixture::video(1320, 2868, store.base() + QStringLiteral("/video/lumenote-preview-d74.mp4"));
    auto laid = WidgetFixture::layOut([video] { return GalleryVideo{video, 315, true}.view().frame(315, 682); }, pageSize);
    // The pointer over the video keeps the control in the picture while it plays.
    laid.host->hover(QPointF(150, 300));

    // Decoded frames cover the poster: the clip's navy ground fills the corner.
    ASSERT_TRUE(playUntil(laid, [&] { return !laid.frame(frameTag).isEmpty(); }));
    EXPECT_EQ(laid.frame(frameTag), QRectF(0, 0, 315, 682));
    const QColor corner = render(*laid.host).pixelColor(8, 8);
    EXPECT_NEAR(corner.red(), 0x1B, 12);
    EXPECT_NEAR(corner.green(), 0x2A, 12);
    EXPECT_NEAR(corner.blue(), 0x4A, 12);
    EXPECT_FALSE(laid.frame(pauseTag).isEmpty());

    // Pause: the control turns to play.
    ASSERT_TRUE(laid.host->tap(laid.frame(controlTag).center()));
    ASSERT_TRUE(playUntil(laid, [&] { return !laid.frame(playTag).isEmpty(); }));
    EXPECT_FALSE(laid.frame(frameTag).isEmpty());
    const QImage paused = render(*laid.host);

    // Resume: the control turns to pause and the ball moves on.
    ASSERT_TRUE(laid.host->tap(laid.frame(controlTag).center()));
    ASSERT_TRUE(playUntil(laid, [&] { return !laid.frame(pauseTag).isEmpty(); }));
    ASSERT_TRUE(playUntil(laid, [&] { return render(*laid.host) != paused; }));
}

// Space pauses and plays the current page's video as its button does; the
// gallery's other pages are in the tree too, and their videos stay paused.
TEST(GalleryVideoControlTest, SpaceTogglesTheCurrentPagesVideoAlone)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << missingBackend;
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty());
    const VideoPreview video = WidgetFixture::video(1320, 2868, store.base() + QStringLiteral("/video/lumenote-preview-d74.mp4"));
    auto laid = WidgetFixture::layOut(
        [video] {
            return kit::hstack(
                kit::VAlign::Top, 17,
                {GalleryVideo{video, 315, true}.view().frame(315, 682), GalleryVideo{video, 315, false}.view().frame(315, 682)});
        },
        QSizeF(700, 682));
    // Which pages offer play: the current one (left) and the other.
    const auto paused = [&] {
        QList<bool> onCurrent;
        for (const QRectF &play : laid.all(playTag))
            onCurrent << (play.right() < 315);
        return onCurrent;
    };
    const auto until = [&](const std::function<bool()> &done) {
        return spinUntil([&] {
            laid.relayout();
            return done();
        });
    };
    const QList<bool> other{false};
    const QList<bool> both{true, false};
    // Playing shows no button (the pointer is elsewhere); the other page waits.
    ASSERT_TRUE(until([&] { return !laid.frame(frameTag).isEmpty() && paused() == other; }));

    EXPECT_TRUE(laid.host->key(Qt::Key_Space));
    ASSERT_TRUE(until([&] { return paused() == both; })) << paused().size();
    EXPECT_TRUE(laid.host->key(Qt::Key_Space));
    ASSERT_TRUE(until([&] { return paused() == other; })) << paused().size();
    // Other keys are left to the gallery.
    EXPECT_FALSE(laid.host->key(Qt::Key_Return));
}
