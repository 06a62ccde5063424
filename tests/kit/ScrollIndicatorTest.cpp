#include "kit/input/ScrollIndicator.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kit::Axis;
using kit::ScrollIndicator;

TEST(ScrollIndicator, ThumbFollowsTheVisibleShareAndTheOffset)
{
    const QRectF viewport(10, 20, 200, 100);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *name;
        Axis axis;
        double content, offset;
        std::optional<QRectF> thumb;
    } cases[] = {
        // 100 of 400 points seen: a quarter of the viewport, but never under 36.
        {"top", Axis::Vertical, 400, 0, QRectF(202, 23, 5, 36)},
        {"bottom", Axis::Vertical, 400, 300, QRectF(202, 20 + 3 + 94 - 36, 5, 36)},
        {"half way", Axis::Vertical, 400, 150, QRectF(202, 20 + 3 + (94 - 36) / 2.0, 5, 36)},
        {"over-scrolled stays at the end", Axis::Vertical, 400, 900, QRectF(202, 20 + 3 + 94 - 36, 5, 36)},
        {"half the content seen", Axis::Vertical, 200, 0, QRectF(202, 23, 5, 50)},
        {"horizontal", Axis::Horizontal, 800, 0, QRectF(13, 112, 50, 5)},
        {"nothing to scroll", Axis::Vertical, 100, 0, std::nullopt},
        {"shorter content", Axis::Vertical, 40, 0, std::nullopt},
        {"not a number", Axis::Vertical, nan, 0, std::nullopt},
        {"endless content", Axis::Vertical, std::numeric_limits<double>::infinity(), 0, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QRectF> thumb = ScrollIndicator::rect(c.axis, viewport, c.content, c.offset);
        ASSERT_EQ(thumb.has_value(), c.thumb.has_value()) << c.name;
        if (thumb) {
            EXPECT_NEAR(thumb->x(), c.thumb->x(), 1e-9) << c.name;
            EXPECT_NEAR(thumb->y(), c.thumb->y(), 1e-9) << c.name;
            EXPECT_NEAR(thumb->width(), c.thumb->width(), 1e-9) << c.name;
            EXPECT_NEAR(thumb->height(), c.thumb->height(), 1e-9) << c.name;
        }
    }
}

// A scroller that asks for indicators draws the thumb at the trailing edge
// over its content; one that does not, or that cannot scroll, draws none.
TEST(ScrollIndicator, DrawnOnlyWhenAskedAndWhenTheContentScrolls)
{
    const auto draw = [](bool asked, double contentHeight) {
        kit::ScrollOptions options;
        options.showsIndicators = asked;
        kit::Host host(
            [=] { return kit::scrollView(Axis::Vertical, kit::color(QColor(Qt::white)).frame(100, contentHeight), options); });
        host.layout(QSizeF(100, 100));
        return kit::renderHost(host, 1, Qt::white);
    };
    // The thumb's middle: 100 - 3 - 2.5 across, within 3…39 down.
    const QPoint onThumb(94, 20), belowThumb(94, 70);
    const QImage shown = draw(true, 400);
    EXPECT_LT(shown.pixelColor(onThumb).lightness(), 200);
    EXPECT_EQ(shown.pixelColor(belowThumb), QColor(Qt::white));
    EXPECT_EQ(draw(false, 400).pixelColor(onThumb), QColor(Qt::white));
    EXPECT_EQ(draw(true, 100).pixelColor(onThumb), QColor(Qt::white));
}
