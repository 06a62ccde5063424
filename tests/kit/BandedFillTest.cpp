#include "kit/BandedFill.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Fills `shape` over `rect` at `scale`, banded or as one path, under a clip.
QImage fillShape(const Shape &shape, const QRectF &rect, double scale, bool banded, bool *wasBanded = nullptr)
{
    QImage image(int(std::ceil((rect.right() + 4) * scale)), int(std::ceil((rect.bottom() + 4) * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, rect.right() + 4, rect.top() + rect.height() * 0.8));
    const QColor color(0, 122, 255);
    const bool done = banded && fillBanded(painter, shape, rect, color);
    if (wasBanded)
        *wasBanded = done;
    if (!done)
        painter.fillPath(shape.path(rect), color);
    return image;
}

int maxDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

TEST(BandedFill, TallRoundedShapesFillAsTheirWholePath)
{
    struct Case
    {
        const char *name;
        Shape shape;
        QRectF rect;
        double scale;
    };
    const Case cases[] = {
        {"continuous corners, whole points, 2x", Shape::roundedRectangle(20, CornerStyle::Continuous),
         QRectF(20, 10, 230, 500), 2},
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
