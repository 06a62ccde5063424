/*
 * Checks that the shadow cache hands out the same pixels as a fresh Gaussian blur, adds an entry
 * only for a new pair of silhouette and sigma, and keeps its byte count within its bound. Both
 * tests work on the one shared cache instance, so each clears it first, to count entries from
 * zero, and again at the end.
 */
#include "kit/paint/ShadowCache.h"
#include "kit/paint/Blur.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace kit;

namespace {

QImage randomSilhouette(int w, int h, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Opaque blocks and soft edges, the way a tinted silhouette looks.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // About one pixel in four gets a random alpha; the rest form blocks 5 wide and 7 high,
            // so x 5, y 0 gives 1 % 2, opaque, and x 0, y 0 gives 0, clear.
            const int alpha = random.bounded(4) == 0 ? int(random.bounded(256)) : ((x / 5 + y / 7) % 2) * 255;
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = qPremultiply(qRgba(40, 20, 10, alpha));
        }
    }
    return image;
}

// Taken by value, so the blur in place leaves the caller's silhouette as it was.
QImage blurredDirectly(QImage image, double sigma)
{
    gaussianBlur(image, sigma);
    return image;
}

// A stored shadow stands in only for the very same silhouette and sigma.
TEST(ShadowCacheTest, ReusesAShadowOnlyForTheSameSilhouetteAndSigma)
{
    ShadowCache &cache = ShadowCache::instance();
    cache.clear();
    const QImage silhouette = randomSilhouette(48, 30, 7);
    QImage oneDifferent = silhouette.copy();
    oneDifferent.setPixel(20, 11, qPremultiply(qRgba(40, 20, 10, 17)));

    EXPECT_EQ(cache.blurred(silhouette, 3), blurredDirectly(silhouette, 3));
    EXPECT_EQ(cache.entries(), 1);
    // A deep copy has its own buffer, so only a comparison by content can find the entry.
    EXPECT_EQ(cache.blurred(silhouette.copy(), 3), blurredDirectly(silhouette, 3));
    EXPECT_EQ(cache.entries(), 1) << "the same pixels again are found";

    EXPECT_EQ(cache.blurred(oneDifferent, 3), blurredDirectly(oneDifferent, 3));
    EXPECT_EQ(cache.blurred(silhouette, 5), blurredDirectly(silhouette, 5));
    // One each for the silhouette at 3, the changed one at 3 and the silhouette at 5.
    EXPECT_EQ(cache.entries(), 3);
    EXPECT_EQ(cache.blurred(silhouette, 3), blurredDirectly(silhouette, 3));
    cache.clear();
}

TEST(ShadowCacheTest, StaysWithinItsBound)
{
    ShadowCache &cache = ShadowCache::instance();
    cache.clear();
    // Each entry holds a 4-MB silhouette and its 4-MB shadow.
    for (quint32 i = 0; i < 6; ++i) {
        QImage silhouette(1024, 1024, QImage::Format_ARGB32_Premultiplied);
        // A different alpha each round, 40 to 45, keeps a silhouette from matching an earlier
        // entry.
        silhouette.fill(qPremultiply(qRgba(0, 0, 0, int(40 + i))));
        cache.blurred(silhouette, 2);
        EXPECT_LE(cache.bytes(), ShadowCache::kByteBound);
    }
    // Keeping nothing would also meet the bound, so at least one entry must remain.
    EXPECT_GE(cache.entries(), 1);
    // Larger than the whole bound: blurred, handed out, not kept.
    QImage huge(2100, 2100, QImage::Format_ARGB32_Premultiplied);
    huge.fill(Qt::black);
    const int before = cache.entries();
    EXPECT_FALSE(cache.blurred(huge, 2).isNull());
    // Not an equality: entries may be dropped here, but none added.
    EXPECT_LE(cache.entries(), before);
    EXPECT_LE(cache.bytes(), ShadowCache::kByteBound);
    cache.clear();
}

} // namespace
