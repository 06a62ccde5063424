#include "page/ClampedText.h"
#include "page/ScreenshotGallery.h"

#include "WidgetFixture.h"

#include "kit/Animation.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/text/TextEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A cubic Bézier timing curve from (0,0) to (1,1) with control points
// (x1, y1) and (x2, y2): x(s) = 3(1-s)²s·x1 + 3(1-s)s²·x2 + s³, y(s) alike.
// x is increasing on [0, 1], so bisection finds the s with x(s) = t.
double bezierTiming(double x1, double y1, double x2, double y2, double t)
{
    auto along = [](double a, double b, double s) { return 3 * (1 - s) * (1 - s) * s * a + 3 * (1 - s) * s * s * b + s * s * s; };
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (along(x1, x2, mid) < t ? lo : hi) = mid;
    }
    return along(y1, y2, (lo + hi) / 2);
}

double easeInOut(double t)
{
    return bezierTiming(0.42, 0, 0.58, 1, t);
}

double easeOut(double t)
{
    return bezierTiming(0, 0, 0.58, 1, t);
}

constexpr double scale = 4; // device pixels per point: edges found to a quarter point

bool isPure(QRgb pixel, int channel)
{
    const int values[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int c = 0; c < 3; ++c) {
        if (c == channel ? values[c] < 200 : values[c] > 80)
            return false;
    }
    return true;
}

// First painted row (in points) whose pixel in column `x` is pure in the channel.
double firstRowOf(const QImage &image, double x, int channel)
{
    const int column = int(x * scale);
    for (int y = 0; y < image.height(); ++y) {
        if (isPure(image.pixel(column, y), channel))
            return y / scale;
    }
    return -1;
}

// First painted column (in points, from `from` on) whose pixel in row `y` is pure in the channel.
double firstColumnOf(const QImage &image, double y, int channel, double from = 0)
{
    const int row = int(y * scale);
    for (int x = int(from * scale); x < image.width(); ++x) {
        if (isPure(image.pixel(x, row), channel))
            return x / scale;
    }
    return -1;
}

constexpr int red = 0, green = 1, blue = 2;

// Notes every animation a state change asks the host for, then lets the host start it.
struct AnimationLog {
    std::vector<kit::Animation> seen;
    void attach(kit::Host &host)
    {
        auto original = host.stateStore().onAnimatedChange;
        host.stateStore().onAnimatedChange = [this, original](const kit::Animation &animation) {
            seen.push_back(animation);
            if (original)
                original(animation);
        };
    }
};

struct Frame {
    double time;     // clock seconds after the change
    double progress; // of the curve, computed above from its formula
};

} // namespace

TEST(PageAnimationTest, ClampedTextUnfoldsWithEaseInOutOverAFifthOfASecond)
{
    // Every character 5 pt wide at size 10, one counted line 11.5 pt: folded,
    // three lines are 33 pt high; unfolded, six lines and five gaps 67.5 pt.
    // A green bar below the text shows where the unfolding has got to.
    static const kit::FixedAdvanceTextEngine engine(0.5);
    const ClampedText text{QStringLiteral("a\nb\nc\nd\n\ne"), 3, QStringLiteral("mehr"), 10, 100};
    kit::ManualClock clock;
    kit::Host host([text] {
        return kit::vstack(0, {text.view(), kit::color(QColor(0, 255, 0)).frame(100, 10).tag(QStringLiteral("below"))})
            .frame(
                kit::FlexFrame{.maxWidth = kit::infinity, .maxHeight = kit::infinity, .alignment = kit::Alignment::topLeading()});
    });
    kit::Environment env;
    env.textEngine = &engine;
    host.setEnvironment(env);
    host.setClock(&clock);
    AnimationLog log;
    log.attach(host);
    host.layout(QSizeF(100, 120));
    const double folded = 33, unfolded = 67.5;
    ASSERT_DOUBLE_EQ(host.frames().value(QStringLiteral("below")).top(), folded);

    clock.set(10); // the animation starts at the layout after the tap, not at zero
    ASSERT_TRUE(host.tap(QPointF(5, 5)));
    host.layout(QSizeF(100, 120));
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].curve, kit::Curve::EaseInOut);
    EXPECT_DOUBLE_EQ(log.seen[0].duration, 0.2);
    // The layout is final at once; the painting travels along the curve.
    EXPECT_DOUBLE_EQ(host.frames().value(QStringLiteral("below")).top(), unfolded);

    // A quarter of the way in time is only 12.9 % of the way in space (linear: 25 %).
    const Frame frames[] = {{0, 0}, {0.05, easeInOut(0.25)}, {0.1, 0.5}, {0.15, easeInOut(0.75)}};
    EXPECT_NEAR(easeInOut(0.25), 0.129, 0.001);
    for (const Frame &f : frames) {
        clock.set(10 + f.time);
        EXPECT_TRUE(host.isAnimating()) << f.time;
        const QImage image = kit::renderHost(host, scale, Qt::white);
        EXPECT_NEAR(firstRowOf(image, 50, green), folded + (unfolded - folded) * f.progress, 0.3) << f.time;
    }
    clock.set(10.2);
    EXPECT_FALSE(host.isAnimating());
    EXPECT_NEAR(firstRowOf(kit::renderHost(host, scale, Qt::white), 50, green), unfolded, 0.3);
}

TEST(PageAnimationTest, GalleryPagesWithEaseOutOverAQuarterSecond)
{
    // Phone 393 × 852 pt: pages 315 pt wide, 17 pt apart, the current one at
    // the side inset of 39 pt, below the top reserve of 125 pt. Each page's
    // placeholder is a pure colour, so its left edge can be found.
    MediaChoice media = WidgetFixture::choice(DeviceFamily::iPhone);
    const char *colours[] = {"FF0000", "0000FF", "FF0000"};
    for (const char *colour : colours) {
        Artwork shot = WidgetFixture::artwork(1290, 2796);
        shot.bgColor = QString::fromLatin1(colour);
        media.screenshots.append(shot);
    }
    kit::ManualClock clock;
    const auto laid = WidgetFixture::layOut(
        [media] { return ScreenshotGallery(media, 0, WidgetFixture::phone(), QString(), {}).view(); }, QSizeF(393, 852));
    laid.host->setClock(&clock);
    AnimationLog log;
    log.attach(*laid.host);
    const double step = 315 + 17, inset = 39, middle = 125 + 300;
    ASSERT_NEAR(laid.all(QStringLiteral("gallery.page")).value(1).left(), inset + step, 1e-9);

    clock.set(5);
    const QPointF at(200, 400);
    laid.host->drag(kit::DragPhase::Began, at, QPointF());
    laid.host->drag(kit::DragPhase::Ended, at - QPointF(40, 0), QPointF(-40, 0));
    laid.host->layout(QSizeF(393, 852));
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].curve, kit::Curve::EaseOut);
    EXPECT_DOUBLE_EQ(log.seen[0].duration, 0.25);
    EXPECT_NEAR(laid.all(QStringLiteral("gallery.page")).value(1).left(), inset, 1e-9);

    // Ease-out covers 37.8 % of the way in the first quarter of the time (linear: 25 %).
    EXPECT_NEAR(easeOut(0.25), 0.378, 0.001);
    const Frame frames[] = {{0, 0}, {0.0625, easeOut(0.25)}, {0.125, easeOut(0.5)}, {0.1875, easeOut(0.75)}};
    for (const Frame &f : frames) {
        clock.set(5 + f.time);
        EXPECT_TRUE(laid.host->isAnimating()) << f.time;
        const QImage image = kit::renderHost(*laid.host, scale, Qt::white);
        // Page 1 (blue) travels from one step right of the inset to the inset.
        EXPECT_NEAR(firstColumnOf(image, middle, blue), inset + step * (1 - f.progress), 0.5) << f.time;
    }
    clock.set(5.25);
    EXPECT_FALSE(laid.host->isAnimating());
    const QImage settled = kit::renderHost(*laid.host, scale, Qt::white);
    EXPECT_NEAR(firstColumnOf(settled, middle, blue), inset, 0.5);
    // The neighbours peek in: page 0 ends 17 pt before the inset, page 2 starts one step after it.
    EXPECT_NEAR(firstColumnOf(settled, middle, red, inset), inset + step, 0.5);
    EXPECT_TRUE(isPure(settled.pixel(int((inset - 17 - 1) * scale), int(middle * scale)), red));
    EXPECT_FALSE(isPure(settled.pixel(int((inset - 17 + 1) * scale), int(middle * scale)), red));
}
