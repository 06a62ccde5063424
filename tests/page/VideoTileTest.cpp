#include "page/GalleryVideo.h"
#include "page/StripVideo.h"
#include "page/VideoPlayback.h"

#include "DemoStoreProcess.h"
#include "SpinUntil.h"
#include "WidgetFixture.h"

#include <gtest/gtest.h>

TEST(VideoTileTest, OnlyWebAddressesPlay)
{
    const struct {
        std::optional<QString> address;
        bool playable;
    } cases[] = {
        {QStringLiteral("https://video.example/preview.m3u8"), true},
        {QStringLiteral("http://video.example/preview.mp4"), true},
        {std::nullopt, false},
        {QStringLiteral(""), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("data:video/mp4;base64,AAAA"), false},
        {QStringLiteral("/local/preview.mp4"), false},
        {QStringLiteral("https:///no-host.mp4"), false},
        {QStringLiteral("https://video.example/a b{c}.mp4"), false},
    };
    for (const auto &c : cases) {
        VideoPreview v = WidgetFixture::video(1290, 2796, c.address);
        EXPECT_EQ(StripVideo::playableAddress(v).has_value(), c.playable) << qPrintable(c.address.value_or("(none)"));
    }
}

TEST(VideoTileTest, PostersAloneWhereNothingMayPlay)
{
    const int before = VideoPlayback::liveCount();
    const VideoPreview playable = WidgetFixture::video(1290, 2796);
    const VideoPreview local = WidgetFixture::video(1290, 2796, QStringLiteral("file:///tmp/preview.mp4"));

    // A still render makes no player, in the strip or in the gallery.
    {
        const bool still = true;
        kit::Host host([&] {
            return kit::hstack(
                {StripVideo{playable, 100}.view().frame(100, 216), GalleryVideo{playable, 100, true}.view().frame(100, 216)});
        });
        kit::Environment env;
        env.staticRendering = still;
        host.setEnvironment(env);
        host.layout(QSizeF(300, 300));
        EXPECT_EQ(VideoPlayback::liveCount(), before);
    }
    // Live, an address that is not a web address makes none either.
    kit::Host live([&] {
        return kit::hstack(
            {StripVideo{local, 100}.view().frame(100, 216), GalleryVideo{local, 100, true}.view().frame(100, 216)});
    });
    live.layout(QSizeF(300, 300));
    EXPECT_EQ(VideoPlayback::liveCount(), before);
}

// The comparison of all models shows one clip in many tiles: one player plays
// it for all of them, every tile shows its frames, and the player goes with
// the last tile that shows it.
TEST(VideoTileTest, TilesShowingOneClipShareItsPlayer)
{
    if (!VideoPlayback::backendAvailable())
        GTEST_SKIP() << "no video backend on this machine";
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
    ASSERT_FALSE(store.base().isEmpty());
    const VideoPreview clip = WidgetFixture::video(1320, 2868, store.base() + QStringLiteral("/video/lumenote-preview-d74.mp4"));
    // Nothing listens on port 9: another clip, which never plays.
    const VideoPreview other = WidgetFixture::video(1320, 2868, QStringLiteral("http://127.0.0.1:9/other.mp4"));
    const auto strip = [](const VideoPreview &video) {
        return [video] { return StripVideo{video, 100}.view().frame(100, 216); };
    };
    const QString frameTag = QStringLiteral("strip.video.frame");
    const int before = VideoPlayback::liveCount();
    {
        auto first = std::make_unique<WidgetFixture::Laid>(WidgetFixture::layOut(strip(clip), QSizeF(100, 216)));
        WidgetFixture::Laid second = WidgetFixture::layOut(strip(clip), QSizeF(100, 216));
        WidgetFixture::Laid third = WidgetFixture::layOut(strip(other), QSizeF(100, 216));
        EXPECT_EQ(VideoPlayback::liveCount(), before + 2);
        ASSERT_TRUE(spinUntil([&] {
            first->relayout();
            second.relayout();
            return first->has(frameTag) && second.has(frameTag);
        }));
        EXPECT_FALSE(third.has(frameTag));

        // One tile goes: the other keeps the clip playing.
        first.reset();
        EXPECT_EQ(VideoPlayback::liveCount(), before + 2);
        second.host->invalidate();
        second.relayout();
        EXPECT_TRUE(second.has(frameTag));
    }
    EXPECT_EQ(VideoPlayback::liveCount(), before);
}
