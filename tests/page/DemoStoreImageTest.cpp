#include "page/ImageCache.h"
#include "page/ImageRequests.h"
#include "page/ScreenshotStrip.h"

#include "AwaitTask.h"
#include "DemoStoreProcess.h"
#include "ImageFixture.h"
#include "WidgetFixture.h"

#include "kit/Render.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Requests the store answered, by path: "<status> <path>" for each line of its log.
QMap<QString, QStringList> answersByPath(const QString &log)
{
    QMap<QString, QStringList> answers;
    for (const QString &line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank > 0)
            answers[line.mid(blank + 1).trimmed()].append(line.left(blank));
    }
    return answers;
}

Artwork demoArtwork(const QString &base, const QString &path, qint64 w, qint64 h)
{
    Artwork a;
    a.url = base + path + QStringLiteral("/{w}x{h}{c}.{f}");
    a.width = w;
    a.height = h;
    return a;
}

} // namespace

TEST(DemoStoreImageTest, StillRenderPassesLoadEachArtworkOnceAndKeepNoErrorAnswer)
{
    DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY), {QStringLiteral("--verbose")});
    ASSERT_FALSE(store.base().isEmpty()) << "the demo store did not start";
    const QString base = store.base();

    // A phone's preview row: a video (its poster is an artwork; the video
    // itself is the store's 404), two screenshots, the first one shown
    // twice, and one artwork at a path the store does not know.
    MediaChoice media = WidgetFixture::choice(DeviceFamily::iPhone);
    VideoPreview video;
    video.previewFrame = demoArtwork(base, QStringLiteral("/image/cache-preview"), 1290, 2796);
    video.video = base + QStringLiteral("/video/cache-preview.mp4");
    media.videos = {video};
    const Artwork first = demoArtwork(base, QStringLiteral("/image/cache-shot-a"), 1290, 2796);
    const Artwork missing = demoArtwork(base, QStringLiteral("/artwork/cache-missing"), 1290, 2796);
    media.screenshots = {first, demoArtwork(base, QStringLiteral("/image/cache-shot-b"), 1290, 2796), first, missing};
    const kit::View strip = ScreenshotStrip{media, 353, 20, {}}.view();

    ImageCache &cache = ImageCache::shared();
    const ImageRequests requests(cache);
    auto ours = [&requests, &base] {
        QStringList paths;
        for (const QUrl &address : requests.addresses()) {
            if (address.toString().startsWith(base))
                paths.append(address.path());
        }
        paths.sort();
        return paths;
    };
    auto render = [&strip, &requests] {
        kit::Environment env;
        env.imageProvider = &requests;
        return kit::renderView(strip, kit::Proposal::of(393, 600), 1, env, Qt::white);
    };

    // The renderer's order: draw, load what was asked for, draw, load, draw.
    render();
    const QStringList requested = ours();
    ASSERT_EQ(requested.size(), 4) << qPrintable(requested.join(QLatin1Char(' ')));
    EXPECT_EQ(requested.filter(QStringLiteral("/video/")).size(), 0);
    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value());
    render();
    EXPECT_EQ(ours(), requested);
    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value());
    render();

    const QMap<QString, QStringList> answers = answersByPath(store.requestLog());
    static const QRegularExpression size(QStringLiteral("/(\\d+)x(\\d+)bb\\.jpg$"));
    for (const QString &path : requested) {
        SCOPED_TRACE(path.toStdString());
        const QUrl address(base + path);
        const QRegularExpressionMatch match = size.match(path);
        ASSERT_TRUE(match.hasMatch());
        if (path.startsWith(QStringLiteral("/image/"))) {
            // Fetched by the first load, found in the store by the second.
            EXPECT_EQ(answers.value(path), QStringList{QStringLiteral("200")});
            const std::optional<QImage> stored = cache.image(address);
            ASSERT_TRUE(stored.has_value());
            EXPECT_EQ(stored->size(), QSize(match.captured(1).toInt(), match.captured(2).toInt()));
        } else {
            // Nothing kept, so each load asks again.
            EXPECT_EQ(answers.value(path), (QStringList{QStringLiteral("404"), QStringLiteral("404")}));
            EXPECT_FALSE(cache.image(address).has_value());
        }
    }

    // The video address is never an image of the page; loaded as one, the
    // store's 404 leaves nothing behind.
    const QUrl videoAddress(*video.video);
    EXPECT_FALSE(answers.contains(videoAddress.path()));
    const std::optional<std::optional<QImage>> loaded = awaitTask(cache.load(videoAddress));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->has_value());
    EXPECT_FALSE(cache.image(videoAddress).has_value());
    EXPECT_EQ(answersByPath(store.requestLog()).value(videoAddress.path()), QStringList{QStringLiteral("404")});
}
