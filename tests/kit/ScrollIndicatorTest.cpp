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

// The thumb is a scroll bar: dragged, it moves the content by the content's
// length over the track's; a drag beside it is the content's own.
TEST(ScrollIndicator, DraggingTheThumbScrollsByTheTracksRatio)
{
    // 100 of 400 points seen: the thumb is 36 long on a track of 94, so 58
    // points of thumb travel cover 300 points of content.
    ASSERT_TRUE(ScrollIndicator::offsetPerPoint(100, 400));
    EXPECT_NEAR(*ScrollIndicator::offsetPerPoint(100, 400), 300.0 / 58.0, 1e-9);
    EXPECT_FALSE(ScrollIndicator::offsetPerPoint(100, 100)) << "nothing scrolls";
    EXPECT_EQ(ScrollIndicator::grabArea(Axis::Vertical, QRectF(0, 0, 100, 100), 400, 0), QRectF(86, 3, 14, 36));

    int tapped = 0;
    kit::ScrollOptions options;
    options.showsIndicators = true;
    kit::Host host([&] {
        return kit::scrollView(
            Axis::Vertical, kit::color(QColor(Qt::white)).frame(100, 400).onTap([&] { ++tapped; }).tag(QStringLiteral("content")),
            options);
    });
    const auto top = [&] {
        host.layout(QSizeF(100, 100));
        return host.frames().value(QStringLiteral("content")).top();
    };
    ASSERT_EQ(top(), 0);
    host.drag(kit::DragPhase::Began, {92, 20}, {});
    host.drag(kit::DragPhase::Moved, {92, 49}, {0, 29});
    EXPECT_NEAR(top(), -150, 1e-6) << "half the track, half the content";
    host.drag(kit::DragPhase::Ended, {92, 200}, {0, 180});
    EXPECT_NEAR(top(), -300, 1e-6) << "held at the end";
    // Back at the top through the thumb where it now stands.
    host.drag(kit::DragPhase::Began, {95, 90}, {});
    host.drag(kit::DragPhase::Ended, {95, 0}, {0, -90});
    EXPECT_NEAR(top(), 0, 1e-6);
    // Beside the thumb a vertical drag is no scroll bar's.
    host.drag(kit::DragPhase::Began, {40, 20}, {});
    host.drag(kit::DragPhase::Ended, {40, 60}, {0, 40});
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(tapped, 0);
}

// A turned scroller (a device in landscape turns its screen) shows its thumb
// turned too: pressed where it is drawn, the thumb is grabbed, and a drag
// along its drawn track moves it with the pointer and the content as far as
// the track's ratio says.
TEST(ScrollIndicator, TurnedThumbIsGrabbedAndDraggedWhereItIsDrawn)
{
    // The thumb's centre on screen, from the dark pixels of a render.
    const auto thumbCentre = [](kit::Host &host) -> std::optional<QPointF> {
        const QImage image = kit::renderHost(host, 1, Qt::white);
        QPointF sum;
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 200) {
                    sum += QPointF(x + 0.5, y + 0.5);
                    ++count;
                }
        if (count == 0)
            return std::nullopt;
        return sum / count;
    };
    // Half the track's 58 points of travel: half of the 300 points to scroll.
    // Upright the thumb runs down the right edge; each turn is clockwise.
    const struct {
        double degrees;
        QPointF drag;
    } cases[] = {
        {0, {0, 29}},
        {90, {-29, 0}},
        {180, {0, -29}},
        {270, {29, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.degrees);
        kit::ScrollOptions options;
        options.showsIndicators = true;
        kit::Host host([&] {
            return kit::scrollView(Axis::Vertical, kit::color(QColor(Qt::white)).frame(100, 400).tag(QStringLiteral("content")),
                                   options)
                .frame(100, 100)
                .rotation(c.degrees);
        });
        host.layout(QSizeF(100, 100));
        const std::optional<QPointF> before = thumbCentre(host);
        ASSERT_TRUE(before);

        EXPECT_TRUE(host.drag(kit::DragPhase::Began, *before, {}));
        host.drag(kit::DragPhase::Ended, *before + c.drag, c.drag);
        host.layout(QSizeF(100, 100));
        EXPECT_NEAR(host.frames().value(QStringLiteral("content")).top(), -150, 1e-6);
        const std::optional<QPointF> after = thumbCentre(host);
        ASSERT_TRUE(after);
        EXPECT_NEAR(after->x(), before->x() + c.drag.x(), 1) << "the thumb follows the pointer";
        EXPECT_NEAR(after->y(), before->y() + c.drag.y(), 1) << "the thumb follows the pointer";
    }
}
