#include "kit/paint/BandedFill.h"
#include "kit/paint/CapCache.h"

#include "PixelCompare.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

struct Conditions {
    double opacity = 1;
    bool pathClip = false; // an ellipse through the shape besides the rectangle clip
};

// Fills `shape` over `rect` at `scale`, banded or as one path, under a clip.
QImage fillShape(const Shape &shape, const QRectF &rect, double scale, bool banded, bool *wasBanded = nullptr,
                 const QColor &color = QColor(0, 122, 255), Conditions conditions = {})
{
    QImage image(int(std::ceil((rect.right() + 4) * scale)), int(std::ceil((rect.bottom() + 4) * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, rect.right() + 4, rect.top() + rect.height() * 0.8));
    if (conditions.pathClip) {
        QPainterPath ellipse;
        ellipse.addEllipse(rect.adjusted(-rect.width() * 0.1, -3, rect.width() * 0.1, 3));
        painter.setClipPath(ellipse, Qt::IntersectClip);
    }
    painter.setOpacity(conditions.opacity);
    const bool done = banded && fillBanded(painter, shape, rect, color);
    if (wasBanded)
        *wasBanded = done;
    if (!done)
        painter.fillPath(shape.path(rect), color);
    return image;
}

TEST(BandedFill, TallRoundedShapesFillAsTheirWholePath)
{
    struct Case {
        const char *name;
        Shape shape;
        QRectF rect;
        double scale;
    };
    const Case cases[] = {
        {"continuous corners, whole points, 2x", Shape::roundedRectangle(20, CornerStyle::Continuous), QRectF(20, 10, 230, 500),
         2},
        {"continuous corners, fractional frame, 3x", Shape::roundedRectangle(12, CornerStyle::Continuous),
         QRectF(3.3, 7.45, 120.2, 180.6), 3},
        {"circular corners, 1x", Shape::roundedRectangle(9), QRectF(2.5, 2.25, 60, 140.5), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool banded = false;
        const QImage whole = fillShape(c.shape, c.rect, c.scale, false);
        const QImage bands = fillShape(c.shape, c.rect, c.scale, true, &banded);
        EXPECT_TRUE(banded);
        // Rows meet on whole device rows; a fractional side edge may round one level apart.
        EXPECT_LE(maxDifference(whole, bands), 1);
    }
}

TEST(BandedFill, CachedCapsMatchThePathAtAnyPhaseScaleAndColour)
{
    struct Case {
        const char *name;
        Shape shape;
        QRectF rect;
        double scale;
        QColor color;
    };
    const Case cases[] = {
        {"whole points, 1x, opaque", Shape::roundedRectangle(10, CornerStyle::Continuous), QRectF(4, 4, 90, 120), 1,
         QColor(255, 59, 48)},
        {"quarter phases, 2x, grey", Shape::roundedRectangle(16, CornerStyle::Continuous), QRectF(2.125, 3.375, 150.25, 210.625),
         2, QColor(142, 142, 147)},
        {"odd phases, 1.5x, translucent", Shape::roundedRectangle(7), QRectF(1.3, 2.7, 80.9, 95.1), 1.5, QColor(0, 0, 0, 90)},
        {"fractional frame, 3x, dark", Shape::roundedRectangle(22, CornerStyle::Continuous), QRectF(0.37, 5.81, 101.13, 133.29),
         3, QColor(28, 28, 30)},
        {"fractional scale 2.75, translucent blue", Shape::roundedRectangle(13), QRectF(3.6, 1.2, 70.7, 88.8), 2.75,
         QColor(0, 122, 255, 200)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CapCache::instance().clear();
        bool banded = false;
        const QImage whole = fillShape(c.shape, c.rect, c.scale, false, nullptr, c.color);
        const QImage first = fillShape(c.shape, c.rect, c.scale, true, &banded, c.color);
        ASSERT_TRUE(banded);
        // Both caps (and the band's edge columns where the sides fall inside a pixel) were kept.
        const int rendered = CapCache::instance().entries();
        EXPECT_GE(rendered, 2);
        EXPECT_LE(maxDifference(whole, first), 1);
        // Same shape one whole device pixel further on: blitted from the cache.
        const QRectF moved = c.rect.translated(1 / c.scale, 2 / c.scale);
        const QImage wholeMoved = fillShape(c.shape, moved, c.scale, false, nullptr, c.color);
        const QImage cached = fillShape(c.shape, moved, c.scale, true, nullptr, c.color);
        EXPECT_EQ(CapCache::instance().entries(), rendered);
        EXPECT_LE(maxDifference(wholeMoved, cached), 1);
    }
}

TEST(BandedFill, TranslucentPaintersAndPathClipsStillMatchThePath)
{
    // Half opacity leaves the caps to path fills; a path clip cuts the blits
    // as it cuts the fill.
    const Shape shape = Shape::roundedRectangle(14, CornerStyle::Continuous);
    const QRectF rect(3.7, 2.2, 120.6, 170.3);
    const QColor color(52, 199, 89);
    const Conditions conditions[] = {{0.5, false}, {1, true}, {0.7, true}};
    for (double scale : {1.0, 2.0, 2.5}) {
        for (const Conditions &c : conditions) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " opacity " << c.opacity << " path clip " << c.pathClip);
            bool banded = false;
            const QImage whole = fillShape(shape, rect, scale, false, nullptr, color, c);
            const QImage bands = fillShape(shape, rect, scale, true, &banded, color, c);
            EXPECT_TRUE(banded);
            EXPECT_LE(maxDifference(whole, bands), 1);
        }
    }
}

TEST(BandedFill, CapCacheKeepsToItsBound)
{
    CapCache &cache = CapCache::instance();
    cache.clear();
    // Caps of a few hundred KB each: the cache empties itself before passing 8 MB.
    const auto bigCap = [] { return QImage(1000, 100, QImage::Format_ARGB32_Premultiplied); };
    for (int i = 0; i < 40; ++i) {
        CapKey key;
        key.width = i;
        EXPECT_FALSE(cache.cap(key, bigCap).isNull());
        EXPECT_LE(cache.bytes(), CapCache::kByteBound);
    }
    EXPECT_LT(cache.entries(), 40);
    EXPECT_GT(cache.entries(), 0);
    // A cap beyond the whole bound is drawn but not kept.
    CapKey huge;
    huge.width = -1;
    EXPECT_EQ(cache.cap(huge, [] { return QImage(3000, 1000, QImage::Format_ARGB32_Premultiplied); }).width(), 3000);
    EXPECT_EQ(cache.entries(), 0);
    cache.clear();
}

TEST(BandedFill, LeavesShortAndSlantedShapesToThePath)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QColor color(Qt::black);
    // Capsules stay whole; a short card has too few full-width rows to pay.
    EXPECT_FALSE(fillBanded(painter, Shape::capsule(), QRectF(0, 0, 20, 90), color));
    EXPECT_FALSE(fillBanded(painter, Shape::roundedRectangle(12), QRectF(0, 0, 80, 40), color));
    EXPECT_FALSE(fillBanded(painter, Shape::rectangle(), QRectF(0, 0, 80, 90), color));
    painter.rotate(5);
    EXPECT_FALSE(fillBanded(painter, Shape::roundedRectangle(4), QRectF(0, 0, 80, 90), color));
}

} // namespace
