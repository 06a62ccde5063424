/*
 * Checks the image tile of a page from address to pixels: which address it asks for, the colour it
 * shows while waiting, and how the picture replaces that colour. A still render takes pictures
 * from an ImageRequests provider that notes missing addresses, which the caller loads before
 * rendering again. A live tile in a kit::Host starts its own load and invalidates the host when
 * the picture arrives. Both go through the shared ImageCache, and the pixel tests read the middle
 * of a 40 x 40 tile while counting the requests a local server received.
 */
#include "page/RemoteImage.h"
#include "page/ImageRequests.h"

#include "page/ImageCache.h"

#include "AwaitTask.h"
#include "ImageFixture.h"
#include "SpinUntil.h"

#include "kit/Host.h"
#include "kit/Render.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <limits>

namespace {

Artwork artwork(const QString &urlTemplate, qint64 width = 1000, qint64 height = 500,
                std::optional<QString> bgColor = std::nullopt)
{
    Artwork a;
    a.url = urlTemplate;
    a.width = width;
    a.height = height;
    a.bgColor = bgColor;
    return a;
}

// A 40 x 40 tile at the origin of a 100 x 100 page.
kit::View tile(const RemoteImage &image)
{
    // In Fill mode a 2:1 picture covers the tile at 80 x 40, so it is clipped to the inner frame.
    // The outer frame pins the tile to the top left, which puts its centre at pixel (20, 20) for
    // both render helpers.
    return image.view().frame(40, 40).clipped().tag(QStringLiteral("tile")).frame(100, 100, kit::Alignment::topLeading());
}

// Lays the page out before drawing it. For a live tile this has a side effect the tests use:
// laying out starts the load, even where the returned pixel is ignored.
QRgb centreOfTile(kit::Host &host)
{
    host.layout(QSizeF(100, 100));
    const QImage picture = kit::renderHost(host, 1, Qt::black);
    return picture.pixel(20, 20);
}

// Draws the view without a host, so just what the provider already has can appear. Without a
// provider the tile shows its placeholder.
QRgb stillRender(const kit::View &view, const kit::ImageProvider *images = nullptr)
{
    kit::Environment env;
    env.imageProvider = images;
    const QImage picture = kit::renderView(view, kit::Proposal::of(100, 100), 1, env, Qt::black);
    return picture.pixel(20, 20);
}

// Source-over mixing on an opaque ground. The grey placeholder at alpha 0.2 over black gives 142 *
// 0.2 = 28.4, so 28 for red and green, and 147 * 0.2 = 29.4, so 29 for blue.
QRgb blend(QColor over, QRgb under)
{
    const double a = over.alphaF();
    return qRgb(int(std::lround(over.red() * a + qRed(under) * (1 - a))),
                int(std::lround(over.green() * a + qGreen(under) * (1 - a))),
                int(std::lround(over.blue() * a + qBlue(under) * (1 - a))));
}

// Compares each channel by itself and ignores alpha. The tolerance absorbs rounding to 8 bits when
// colours are mixed or scaled.
bool nearRgb(QRgb a, QRgb b, int tolerance = 2)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

TEST(RemoteImageTest, AddressIsTheArtworkAtThreeTimesThePointWidth)
{
    const QString tmpl = QStringLiteral("https://is1.example/image/a/{w}x{h}{c}.{f}");
    struct Case {
        const char *name;
        std::optional<Artwork> artwork;
        double pointWidth;
        QString format;
        std::optional<QString> expected;
    };
    // The width is three times the points, cut to a whole number and capped at the artwork: 64.5
    // gives 193.5, so 193, and 400 would give 1200 but stops at 1000. The height follows the
    // artwork's shape and is rounded, 97 for the first row. Neither side drops below 1. A row with
    // nullopt expects no address at all.
    const Case cases[] = {
        {"fraction cut off", artwork(tmpl), 64.5, "jpg", QString("https://is1.example/image/a/193x97bb.jpg")},
        {"icon", artwork(tmpl, 1024, 1024), 64, "png", QString("https://is1.example/image/a/192x192bb.png")},
        {"wider than the artwork", artwork(tmpl), 400, "jpg", QString("https://is1.example/image/a/1000x500bb.jpg")},
        {"zero width asks for one pixel", artwork(tmpl), 0, "jpg", QString("https://is1.example/image/a/1x1bb.jpg")},
        {"no artwork", std::nullopt, 64, "jpg", std::nullopt},
        {"artwork without width", artwork(tmpl, 0, 500), 64, "jpg", std::nullopt},
        {"not finite", artwork(tmpl), std::numeric_limits<double>::quiet_NaN(), "jpg", std::nullopt},
        {"infinite", artwork(tmpl), std::numeric_limits<double>::infinity(), "jpg", std::nullopt},
        {"local file template", artwork("file:///etc/{w}x{h}.{f}"), 64, "jpg", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<QUrl> url = RemoteImage(c.artwork, c.pointWidth, kit::ContentMode::Fill, c.format).url();
        // Compared first, so that the text is read just when both sides have an address.
        EXPECT_EQ(url.has_value(), c.expected.has_value()) << c.name;
        if (url && c.expected) {
            EXPECT_EQ(url->toString(), *c.expected) << c.name;
        }
    }
}

TEST(RemoteImageTest, PlaceholderIsTheArtworkColourElseGrey)
{
    const QString tmpl = QStringLiteral("https://is1.example/image/a/{w}x{h}{c}.{f}");
    QColor grey(142, 142, 147);
    // Matches the 0.2 the placeholder uses; in 8 bits that is an alpha of 51. The comparison below
    // goes through rgba() and so ignores finer differences in QColor's own storage.
    grey.setAlphaF(0.2f);
    struct Case {
        const char *name;
        std::optional<Artwork> artwork;
        QColor expected;
    };
    const Case cases[] = {
        {"white background", artwork(tmpl, 1000, 500, QString("FFFFFF")), QColor(255, 255, 255)},
        {"catalog colour", artwork(tmpl, 1000, 500, QString("0A84FF")), QColor(10, 132, 255)},
        {"invalid colour", artwork(tmpl, 1000, 500, QString("#FFFFF")), grey},
        {"no colour", artwork(tmpl), grey},
        {"no artwork", std::nullopt, grey},
    };
    for (const Case &c : cases) {
        const RemoteImage image(c.artwork, 40);
        EXPECT_EQ(image.placeholderColor().rgba(), c.expected.rgba()) << c.name;
        // Drawn over black: what the still picture shows before any image.
        EXPECT_TRUE(nearRgb(stillRender(tile(image)), blend(c.expected, qRgb(0, 0, 0)))) << c.name;
    }
}

TEST(RemoteImageTest, StillRenderRecordsAddressesAndShowsThemAfterLoading)
{
    ImageFixture images;
    ImageCache &cache = ImageCache::shared();
    const RemoteImage image(artwork(images.artworkTemplate("blue")), 40, kit::ContentMode::Fill, "png");
    const QUrl address = *image.url();
    // Two providers on one cache: an address noted by one must not turn up in the other, which
    // would mix up the pictures of two renders.
    const ImageRequests requests(cache), otherRender(cache);

    // First pass: placeholder, the address is recorded by this render's
    // provider only, no view task runs.
    EXPECT_TRUE(nearRgb(stillRender(tile(image), &requests), blend(image.placeholderColor(), qRgb(0, 0, 0))));
    EXPECT_EQ(requests.addresses(), QList<QUrl>{address});
    EXPECT_TRUE(otherRender.addresses().isEmpty());
    // Noting an address must not download it; loading is left to the explicit loadAll below.
    EXPECT_EQ(images.server.requestCount(), 0);

    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value());
    EXPECT_EQ(images.requestsFor(address), 1);
    // 40 points at three pixels each make 120, and the 2:1 artwork makes the height 60.
    EXPECT_EQ(address.path(), "/image/blue/120x60bb.png");

    // Second pass: the image from the cache, without another download.
    EXPECT_TRUE(nearRgb(stillRender(tile(image), &requests), qRgb(0, 0, 255)));
    EXPECT_EQ(images.requestsFor(address), 1);
    EXPECT_EQ(requests.addresses(), QList<QUrl>{address}) << "asked again: still one entry";

    // No artwork: nothing recorded, nothing loaded.
    stillRender(tile(RemoteImage(std::nullopt, 40)), &requests);
    EXPECT_EQ(requests.addresses().size(), 1);
}

TEST(RemoteImageTest, LiveTileLoadsItsImageAndRedraws)
{
    ImageFixture images;
    const RemoteImage image(artwork(images.artworkTemplate("lime"), 1000, 500, QString("FFFFFF")), 40, kit::ContentMode::Fill,
                            "png");
    // Declared before the host that refers to it, so it outlives the host's callback.
    bool invalidated = false;
    kit::Host host([&] { return tile(image); });
    host.onInvalidate = [&invalidated] { invalidated = true; };

    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(255, 255, 255))); // white placeholder first
    // Cleared after the first drawing, so the wait below ends on an invalidation that comes after
    // the placeholder was shown.
    invalidated = false;
    ASSERT_TRUE(spinUntil([&] { return invalidated; }));
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(0, 255, 0)));
    EXPECT_EQ(images.requestsFor(*image.url()), 1);

    // Later evaluations read the cache and start nothing new.
    host.invalidate();
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(0, 255, 0)));
    // Gives a load started by mistake the chance to reach the server before the requests are
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(images.requestsFor(*image.url()), 1);
}

TEST(RemoteImageTest, CachedImageShowsAtOnceAndAChangedArtworkShowsItsOwnImage)
{
    ImageFixture images;
    const RemoteImage red(artwork(images.artworkTemplate("red")), 40, kit::ContentMode::Fill, "png");
    const RemoteImage navy(artwork(images.artworkTemplate("navy")), 40, kit::ContentMode::Fill, "png");
    // The result is an optional inside an optional. value_or folds a wait without a result and a
    // load without a picture into one empty value, so the test goes on just with navy in the
    // cache.
    ASSERT_TRUE(awaitTask(ImageCache::shared().load(*navy.url())).value_or(std::nullopt));
    ASSERT_EQ(images.server.requestCount(), 1);

    // Already cached: shown in the first evaluation, no download.
    RemoteImage shown = navy;
    bool invalidated = false;
    // Captures shown by reference: assigning another artwork and invalidating the host is how the
    // tests below change what the same tile displays.
    kit::Host host([&] { return tile(shown); });
    host.onInvalidate = [&invalidated] { invalidated = true; };
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(0, 0, 128)));
    QCoreApplication::processEvents();
    EXPECT_EQ(images.server.requestCount(), 1);

    // Same tile, another artwork: its own task loads it.
    shown = red;
    host.invalidate();
    centreOfTile(host);
    invalidated = false;
    ASSERT_TRUE(spinUntil([&] { return invalidated; }));
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(255, 0, 0)));

    // Back to the cached one: it shows at once, not the image the tile loaded.
    shown = navy;
    host.invalidate();
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(0, 0, 128)));
    // One request for navy and one for red; going back to navy added none.
    EXPECT_EQ(images.server.requestCount(), 2);
}

TEST(RemoteImageTest, ReductionLeavesAPixelForEveryDevicePixelShown)
{
    // The picture holds 3 pixels a point, and a reduction r leaves 3 / r. The coarsest of 1, 2, 4
    // and 8 that still covers the display scale is chosen, with equality enough: 0.75 allows 4 as
    // 3 / 4 = 0.75, while 0.5 also stops at 4 because 3 / 8 = 0.375 is too little. A scale that is
    // zero, negative or not finite keeps the whole picture.
    const struct {
        double displayScale;
        int reduction;
    } cases[] = {
        {0, 1}, // not known: a still render's whole picture
        {-1, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 1},
        {3, 1},
        {2, 1},
        {1.5, 2}, // 1.5 pixels a point left at a half
        {1.51, 1},
        {1, 2},
        {0.75, 4},
        {0.5, 4},
        {0.375, 8},
        {0.1, 8}, // never coarser than an eighth
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoteImage::reduction(c.displayScale), c.reduction) << c.displayScale;
}

// A live tile shown small decodes its picture small; grown, it keeps showing
// the coarse one until the sharp one arrives. A still render is unaffected.
TEST(RemoteImageTest, LiveTileLoadsItsPictureAtTheSizeItIsShown)
{
    ImageFixture images;
    const RemoteImage image(artwork(images.artworkTemplate("olive"), 1000, 500), 40, kit::ContentMode::Fill, "png");
    const QUrl address = *image.url();
    kit::Environment env;
    // 0.3 is below 3 / 8, so the tile asks for a reduction of 8.
    env.displayScale = 0.3;
    bool invalidated = false;
    kit::Host host([&] { return tile(image); });
    host.setEnvironment(env);
    host.onInvalidate = [&invalidated] { invalidated = true; };

    centreOfTile(host);
    invalidated = false;
    ASSERT_TRUE(spinUntil([&] { return invalidated; }));
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(128, 128, 0)));
    // The 120 x 60 picture at an eighth is 15 x 7, the 7.5 being cut off. value_or makes a missing
    // picture fail on its size instead of reading an empty optional.
    EXPECT_EQ(ImageCache::shared().image(address, 8).value_or(QImage()).size(), QSize(15, 7));
    EXPECT_FALSE(ImageCache::shared().image(address).has_value()) << "the whole picture was not asked for";

    // Grown: the coarse picture shows while the whole one loads.
    env.displayScale = 2;
    host.setEnvironment(env);
    invalidated = false;
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(128, 128, 0)));
    ASSERT_TRUE(spinUntil([&] { return invalidated; }));
    EXPECT_EQ(ImageCache::shared().image(address).value_or(QImage()).size(), QSize(120, 60));
    // The reduction is not part of the address, so the coarse and the whole picture count as two
    // requests for the same one.
    EXPECT_EQ(images.requestsFor(address), 2);

    // Shrunk again: the sharp picture stands in, nothing is downloaded.
    env.displayScale = 0.3;
    host.setEnvironment(env);
    EXPECT_TRUE(nearRgb(centreOfTile(host), qRgb(128, 128, 0)));
    QCoreApplication::processEvents();
    EXPECT_EQ(images.requestsFor(address), 2);
}

TEST(RemoteImageTest, PageClosedWhileItsImageLoadsIsLeftAlone)
{
    ImageFixture images;
    const RemoteImage image(artwork(images.artworkTemplate("teal")), 40, kit::ContentMode::Fill, "png");
    {
        // Held by pointer in its own block, so the host is destroyed at a known moment, in the
        // middle of the load.
        auto host = std::make_unique<kit::Host>([&] { return tile(image); });
        centreOfTile(*host); // starts the tile's load
        // Without this wait the host could go before its request was sent, and the test would not
        // cover an answer arriving late.
        ASSERT_TRUE(images.server.waitForRequests(1));
    } // the page goes while the answer is on its way
    // The load still ends and fills the cache; nothing touches the gone page.
    ASSERT_TRUE(spinUntil([&] { return ImageCache::shared().image(*image.url()).has_value(); }));
    // Runs what is still queued after the load, so a late call into the destroyed host would
    // happen inside this test.
    QCoreApplication::processEvents();
}
