#include "page/ImageCache.h"
#include "page/ImageRequests.h"

#include "AwaitTask.h"
#include "ImageFixture.h"
#include "catalog/StoreConfig.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ImageServer = ImageFixture;

QByteArray encoded(const QSize &size, const char *format)
{
    return ImageFixture::encoded(size, format);
}

std::optional<QImage> loadNow(ImageCache &cache, const QUrl &address)
{
    std::optional<std::optional<QImage>> result = awaitTask(cache.load(address));
    EXPECT_TRUE(result.has_value()) << "load did not finish: " << address.toString().toStdString();
    return result ? *result : std::nullopt;
}

QCoro::Task<> loadAndMark(ImageCache *cache, QList<QUrl> addresses, bool *done)
{
    co_await cache->loadAll(std::move(addresses));
    *done = true;
}

} // namespace

TEST(ImageCacheTest, LoadsDecodesAndStoresTwoHundredAnswersOnly)
{
    ImageServer images;
    ImageCache cache;
    QList<QUrl> arrived;
    QObject::connect(&cache, &ImageCache::imageArrived, [&arrived](const QUrl &address) { arrived.append(address); });
    struct Case {
        QString path;
        bool stored;
    };
    const Case cases[] = {
        {"/image/icon/128x128bb.png", true},
        {"/image/shot/300x649bb.jpg", true},
        {"/status/203/x/10x10bb.png", true},  // every 2xx status counts
        {"/status/404/x/10x10bb.png", false}, // an image body does not make a 404 an image
        {"/status/500/x/10x10bb.png", false},
        {"/text/x/10x10bb.png", false}, // 200, but no image
        {"/nothing-here", false},
    };
    for (const Case &c : cases) {
        const QUrl address = images.url(c.path);
        const std::optional<QImage> loaded = loadNow(cache, address);
        EXPECT_EQ(loaded.has_value(), c.stored) << c.path.toStdString();
        EXPECT_EQ(cache.image(address).has_value(), c.stored) << c.path.toStdString();
        EXPECT_EQ(images.requestsFor(address), 1) << c.path.toStdString();
    }
    ASSERT_TRUE(cache.image(images.url("/image/shot/300x649bb.jpg")));
    EXPECT_EQ(cache.image(images.url("/image/shot/300x649bb.jpg"))->size(), QSize(300, 649));
    EXPECT_EQ(arrived.size(), 3);
    EXPECT_EQ(arrived.first(), images.url("/image/icon/128x128bb.png"));

    // A plain GET with nothing of ours added.
    const FixtureServer::Request first = images.server.requests().first();
    EXPECT_EQ(first.method, "GET");
    EXPECT_FALSE(first.hasHeader("Authorization"));
    EXPECT_FALSE(first.hasHeader("Cookie"));

    // A stored image is answered from memory without a second download.
    const QUrl icon = images.url("/image/icon/128x128bb.png");
    EXPECT_TRUE(loadNow(cache, icon).has_value());
    EXPECT_EQ(images.requestsFor(icon), 1);
}

TEST(ImageCacheTest, OnlyWebAddressesAreFetched)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("local.png");
    QImage(4, 4, QImage::Format_RGB32).save(file);
    ImageCache cache;
    const QUrl addresses[] = {
        QUrl::fromLocalFile(file),
        QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(encoded(QSize(2, 2), "PNG").toBase64())),
        QUrl("qrc:/fonts/Inter-Regular.otf"),
        QUrl("ftp://127.0.0.1/x.png"),
        QUrl("http:///no-host.png"),
    };
    for (const QUrl &address : addresses) {
        EXPECT_FALSE(ImageCache::isLoadable(address)) << address.toString().toStdString();
        EXPECT_FALSE(loadNow(cache, address).has_value()) << address.toString().toStdString();
        EXPECT_FALSE(cache.image(address).has_value());
    }
    EXPECT_TRUE(ImageCache::isLoadable(QUrl("https://is1-ssl.example/image/a/1x1bb.jpg")));
}

// A live tile shown small asks for its picture decoded at a fraction of the
// address's pixels: the cache keeps each reduction apart and lets a sharper
// one stand in for a coarser one, never the other way round.
TEST(ImageCacheTest, ReducedPicturesAreDecodedSmallAndSharperOnesStandIn)
{
    ImageServer images;
    ImageCache cache;
    struct Case {
        const char *path;
        int reduction;
        QSize size;
    };
    // From coarse to sharp: a sharper one stored first would answer the coarser loads.
    const Case cases[] = {
        {"/image/shot/1206x2622bb.jpg", 8, QSize(150, 327)},
        {"/image/shot/1206x2622bb.jpg", 2, QSize(603, 1311)},
        {"/image/shot/1206x2622bb.jpg", 1, QSize(1206, 2622)},
        {"/image/banner/1320x600bb.png", 4, QSize(330, 150)},
        {"/image/icon/12x12bb.jpg", 8, QSize(1, 1)},
        {"/image/big/1000x1000bb.jpg", 64, QSize(125, 125)}, // beyond the coarsest: the coarsest
    };
    for (const Case &c : cases) {
        const QUrl address = images.url(c.path);
        const std::optional<QImage> loaded = awaitTask(cache.load(address, c.reduction)).value_or(std::nullopt);
        ASSERT_TRUE(loaded) << c.path << " at " << c.reduction;
        EXPECT_EQ(loaded->size(), c.size) << c.path << " at " << c.reduction;
        EXPECT_EQ(cache.image(address, c.reduction).value_or(QImage()).size(), c.size) << c.path;
    }
    const QUrl shot = images.url("/image/shot/1206x2622bb.jpg");
    // Every reduction was downloaded for itself.
    EXPECT_EQ(images.requestsFor(shot), 3);
    // A quarter is not stored: the half stands in; the whole picture is the whole one.
    EXPECT_EQ(cache.image(shot, 4).value_or(QImage()).size(), QSize(603, 1311));
    EXPECT_EQ(cache.image(shot).value_or(QImage()).size(), QSize(1206, 2622));
    // The banner is only there at a quarter: nothing for the whole or the half.
    const QUrl banner = images.url("/image/banner/1320x600bb.png");
    EXPECT_FALSE(cache.image(banner, 1).has_value());
    EXPECT_FALSE(cache.image(banner, 2).has_value());
    EXPECT_TRUE(cache.image(banner, 8).has_value());
    EXPECT_EQ(images.requestsFor(banner), 1);
    // Bytes that are no picture stay none at any reduction.
    EXPECT_TRUE(ImageCache::decode("not an image", 4).isNull());
}

// Many tiles of a comparison ask for one picture at once: one download and
// one decoding serve them all, and every caller gets the picture.
TEST(ImageCacheTest, LoadsOfOnePictureAtOnceDownloadItOnce)
{
    ImageServer images;
    ImageCache cache;
    const QUrl shot = images.url("/image/navy/600x1300bb.jpg");
    const QUrl other = images.url("/image/teal/600x1300bb.jpg");
    std::vector<QCoro::Task<std::optional<QImage>>> loads;
    for (int i = 0; i < 6; ++i)
        loads.push_back(cache.load(shot, 2));
    loads.push_back(cache.load(other, 2));
    loads.push_back(cache.load(shot, 1)); // another reduction is another picture
    EXPECT_EQ(cache.loadsRunning(), 8);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const std::optional<QImage> image = awaitTask(std::move(loads[i])).value_or(std::nullopt);
        ASSERT_TRUE(image) << i;
        EXPECT_FALSE(image->isNull()) << i;
    }
    EXPECT_EQ(cache.loadsRunning(), 0);
    EXPECT_EQ(images.requestsFor(shot), 2);
    EXPECT_EQ(images.requestsFor(other), 1);

    // A failed download fails for every caller, and the next load tries again.
    const QUrl gone = images.url("/status/404/gone/10x10bb.jpg");
    std::vector<QCoro::Task<std::optional<QImage>>> failing;
    for (int i = 0; i < 3; ++i)
        failing.push_back(cache.load(gone));
    for (auto &load : failing)
        EXPECT_FALSE(awaitTask(std::move(load)).value_or(std::nullopt).has_value());
    EXPECT_EQ(images.requestsFor(gone), 1);
    EXPECT_FALSE(awaitTask(cache.load(gone)).value_or(std::nullopt).has_value());
    EXPECT_EQ(images.requestsFor(gone), 2);
}

TEST(ImageCacheTest, LoadAllLoadsEveryRequestedAddressOnce)
{
    ImageServer images;
    ImageCache cache;
    ImageRequests requests(cache);
    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value()); // nothing asked: returns at once
    EXPECT_EQ(images.server.requestCount(), 0);

    const QList<QUrl> page = {
        images.url("/image/icon/192x192bb.jpg"),
        images.url("/image/shot/1206x2622bb.jpg"),
        images.url("/image/banner/1320x600bb.jpg"),
    };
    const QUrl missing = images.url("/status/404/gone/10x10bb.jpg");
    for (const QUrl &address : page)
        requests.request(address.toString());
    requests.request(page.first().toString()); // asked again: still one entry
    requests.request(missing.toString());
    EXPECT_EQ(requests.addresses(), page + QList<QUrl>{missing});

    // First pass of a still render: everything asked for gets fetched.
    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value());
    for (const QUrl &address : page) {
        EXPECT_TRUE(cache.image(address).has_value()) << address.toString().toStdString();
        EXPECT_EQ(images.requestsFor(address), 1);
    }
    // Second pass: cached addresses are not fetched again, the failed one is.
    const QUrl lateTile = images.url("/image/other/64x64bb.png");
    requests.request(lateTile.toString());
    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value());
    for (const QUrl &address : page)
        EXPECT_EQ(images.requestsFor(address), 1) << address.toString().toStdString();
    EXPECT_TRUE(cache.image(lateTile).has_value());
    EXPECT_EQ(images.requestsFor(lateTile), 1);
    EXPECT_EQ(images.requestsFor(missing), 2);
    EXPECT_FALSE(cache.image(missing).has_value());
    EXPECT_EQ(requests.addresses().size(), 5); // the list never shrinks
}

// A still render draws the layout of a pass that found every picture it asked
// for stored, and lays the page out again otherwise.
TEST(ImageCacheTest, RequestsAreAllStoredOnlyWhenEveryPictureIsInTheCache)
{
    ImageServer images;
    ImageCache cache;
    ImageRequests requests(cache);
    EXPECT_TRUE(requests.allStored()); // nothing asked for

    const QUrl shot = images.url("/image/shot/300x649bb.jpg");
    const QUrl gone = images.url("/status/404/gone/10x10bb.jpg");
    requests.request(shot.toString());
    EXPECT_FALSE(requests.allStored()); // asked, not loaded yet
    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value());
    EXPECT_TRUE(requests.allStored());

    requests.request(gone.toString());
    ASSERT_TRUE(awaitTask(ended(cache.loadAll(requests.addresses()))).has_value());
    EXPECT_FALSE(requests.allStored()); // a picture that failed stays missing
}

TEST(ImageCacheTest, LoadAllRunsTheDownloadsInParallel)
{
    ImageServer images;
    ImageCache cache;
    const QUrl a = images.url("/image/a/10x10bb.png");
    const QUrl b = images.url("/image/b/10x10bb.png");
    // Hold both answers: a one-at-a-time loop would never send the second request.
    images.server.setRoute(a.path(), FixtureServer::Reply{200, encoded(QSize(10, 10), "PNG"), {}, {}, true});
    images.server.setRoute(b.path(), FixtureServer::Reply{200, encoded(QSize(10, 10), "PNG"), {}, {}, true});
    images.server.setHandler({});
    bool done = false;
    QCoro::Task<> run = loadAndMark(&cache, {a, b}, &done);
    ASSERT_TRUE(images.server.waitForRequests(2));
    EXPECT_FALSE(done);
    images.server.releaseAll();
    ASSERT_TRUE(awaitTask(ended(std::move(run))).has_value());
    EXPECT_TRUE(done);
    EXPECT_TRUE(cache.image(a) && cache.image(b));
}

TEST(ImageCacheTest, MemoryBoundEvictsTheLeastRecentlyUsedImage)
{
    ImageServer images;
    // 100 x 100 at 4 bytes is 40,000 bytes: the bound holds two of them.
    ImageCache cache(100000);
    const QUrl a = images.url("/image/a/100x100bb.png");
    const QUrl b = images.url("/image/b/100x100bb.png");
    const QUrl c = images.url("/image/c/100x100bb.png");
    ASSERT_TRUE(loadNow(cache, a));
    ASSERT_TRUE(loadNow(cache, b));
    EXPECT_EQ(cache.bytesInUse(), 80000);
    ASSERT_TRUE(cache.image(a)); // a is now the more recent one
    ASSERT_TRUE(loadNow(cache, c));
    EXPECT_TRUE(cache.image(a).has_value());
    EXPECT_FALSE(cache.image(b).has_value());
    EXPECT_TRUE(cache.image(c).has_value());
    EXPECT_LE(cache.bytesInUse(), cache.byteBound());

    // An image larger than the whole bound is returned but not kept.
    const QUrl huge = images.url("/image/huge/200x200bb.png");
    const std::optional<QImage> loaded = loadNow(cache, huge);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(200, 200));
    EXPECT_FALSE(cache.image(huge).has_value());
    EXPECT_TRUE(cache.image(a) && cache.image(c));

    // Cleared, it holds nothing; a picture a caller still has stays intact,
    // and the next load fetches again.
    const QImage held = *cache.image(a);
    cache.clear();
    EXPECT_EQ(cache.bytesInUse(), 0);
    EXPECT_FALSE(cache.image(a).has_value());
    EXPECT_FALSE(cache.image(c).has_value());
    EXPECT_EQ(held.size(), QSize(100, 100));
    ASSERT_TRUE(loadNow(cache, a));
    EXPECT_EQ(images.requestsFor(a), 2);
}

TEST(ImageCacheTest, SharedCacheIsOneInstanceOnTheMainThread)
{
    ImageCache &first = ImageCache::shared();
    EXPECT_EQ(&first, &ImageCache::shared());
    EXPECT_EQ(first.thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(first.byteBound(), ImageCache::defaultByteBound);
}

// A load still waiting for its answer when the application goes away must end
// (storing nothing) instead of leaving the network thread connecting while the
// process runs its exit handlers.
TEST(ImageCacheTest, ShutDownEndsRunningLoadsAndRefusesNewOnes)
{
    ImageServer images;
    ImageCache cache;
    const QUrl a = images.url("/image/a/10x10bb.png");
    images.server.setRoute(a.path(), FixtureServer::Reply{200, encoded(QSize(10, 10), "PNG"), {}, {}, true});
    images.server.setHandler({});
    bool done = false;
    QCoro::Task<> run = loadAndMark(&cache, {a}, &done);
    ASSERT_TRUE(images.server.waitForRequests(1));
    EXPECT_FALSE(done);
    cache.shutDown();
    ASSERT_TRUE(awaitTask(ended(std::move(run))).has_value());
    EXPECT_TRUE(done);
    EXPECT_FALSE(cache.image(a).has_value());
    EXPECT_FALSE(loadNow(cache, a).has_value());
    images.server.releaseAll();
}

// The transfer time-out (60 s) only measures silence and starts again with
// every byte. An image that never answers and one that drips its bytes (a
// tenth of a second apart, several seconds in all) both end at the overall
// deadline as not loaded, so a still render waiting for its images goes on.
TEST(ImageCacheTest, HangingAndDrippingImagesEndAtTheDeadlineAsNotLoaded)
{
    StoreConfig::setRequestDeadlineMs(300);
    ImageServer images;
    images.server.setHandler({});
    ImageCache cache;
    const QUrl hanging = images.url("/image/hanging/10x10bb.png");
    const QUrl dripping = images.url("/image/dripping/64x64bb.png");
    FixtureServer::Reply held{200, encoded(QSize(10, 10), "PNG")};
    held.hold = true;
    FixtureServer::Reply drip{200, encoded(QSize(64, 64), "PNG")};
    drip.drip = std::chrono::milliseconds(100);
    ASSERT_GT(drip.body.size(), 30); // longer than the deadline at that pace
    images.server.setRoute(hanging.path(), held);
    images.server.setRoute(dripping.path(), drip);
    for (const QUrl &address : {hanging, dripping}) {
        EXPECT_FALSE(loadNow(cache, address).has_value()) << address.toString().toStdString();
        EXPECT_FALSE(cache.image(address).has_value()) << address.toString().toStdString();
    }
    StoreConfig::setRequestDeadlineMs(0);
    images.server.releaseAll();
}
