#include "page/GalleryVideo.h"
#include "page/StripVideo.h"
#include "page/VideoPlayback.h"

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
            return kit::hstack({StripVideo{playable, 100}.view().frame(100, 216),
                                GalleryVideo{playable, 100, true}.view().frame(100, 216)});
        });
        kit::Environment env;
        env.staticRendering = still;
        host.setEnvironment(env);
        host.layout(QSizeF(300, 300));
        EXPECT_EQ(VideoPlayback::liveCount(), before);
    }
    // Live, an address that is not a web address makes none either.
    kit::Host live([&] {
        return kit::hstack({StripVideo{local, 100}.view().frame(100, 216), GalleryVideo{local, 100, true}.view().frame(100, 216)});
    });
    live.layout(QSizeF(300, 300));
    EXPECT_EQ(VideoPlayback::liveCount(), before);
}
