#include "KitFixture.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Ease-in-out is the cubic Bézier with control points (0.42, 0) and (0.58, 1):
// x(s) = 3(1-s)²s·0.42 + 3(1-s)s²·0.58 + s³, y(s) likewise with 0 and 1.
// Solved here by Newton's method, independently of the kit's own solver.
double easeInOut(double t)
{
    auto x = [](double s) { return 3 * (1 - s) * (1 - s) * s * 0.42 + 3 * (1 - s) * s * s * 0.58 + s * s * s; };
    auto dx = [](double s) { return 3 * 0.42 * (1 - s) * (1 - 3 * s) + 3 * 0.58 * s * (2 - 3 * s) + 3 * s * s; };
    double s = t;
    for (int i = 0; i < 20; ++i)
        s -= (x(s) - t) / dx(s);
    return 3 * (1 - s) * s * s + s * s * s;
}

QImage paintHost(Host &host, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    host.paint(painter, QRectF(QPointF(), QSizeF(size)));
    painter.end();
    return image;
}

// First row from the top whose pixel in column `x` is dark; -1 when none is.
int firstDarkRow(const QImage &image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 128)
            return y;
    }
    return -1;
}

// A white box that grows from 20 to 120 points on tap, with a black bar below it.
View expander(bool viaTransaction)
{
    return component(QStringLiteral("Expander"), [viaTransaction](Context &c) {
        State<bool> open = c.state(QStringLiteral("open"), false);
        const auto toggle = [open, viaTransaction]() mutable {
            const Animation animation = Animation::easeInOut(0.2);
            if (viaTransaction)
                withAnimation(animation, [&] { open.set(!open.get()); });
            else
                open.set(!open.get(), animation);
        };
        return vstack(0, {color(Qt::white).frame(100, open.get() ? 120 : 20).onTap(toggle),
                          color(Qt::black).frame(100, 20).tag(QStringLiteral("bar"))})
            .frame(100, 200, Alignment::top());
    });
}

} // namespace

TEST(StateAnimation, TappedStateChangeMovesAlongTheEaseInOutCurve)
{
    for (const bool viaTransaction : {false, true}) {
        SCOPED_TRACE(viaTransaction ? "withAnimation" : "State::set");
        ManualClock clock;
        Host host([viaTransaction] { return expander(viaTransaction); });
        host.setClock(&clock);
        host.layout(QSizeF(100, 200));
        ASSERT_TRUE(host.tap({50, 10}));
        host.layout(QSizeF(100, 200));
        // The layout is final at once; only the painting travels.
        EXPECT_EQ(host.frames().value(QStringLiteral("bar")), QRectF(0, 120, 100, 20));
        EXPECT_TRUE(host.isAnimating());
        EXPECT_EQ(firstDarkRow(paintHost(host, {100, 200}), 50), 20);
        // A quarter of the time: the curve has done ~13 % of the way, not 25 %.
        clock.set(0.05);
        EXPECT_NEAR(firstDarkRow(paintHost(host, {100, 200}), 50), 20 + 100 * easeInOut(0.25), 1.0);
        clock.set(0.1);
        EXPECT_NEAR(firstDarkRow(paintHost(host, {100, 200}), 50), 20 + 100 * easeInOut(0.5), 1.0);
        clock.set(0.25);
        EXPECT_EQ(firstDarkRow(paintHost(host, {100, 200}), 50), 120);
        EXPECT_FALSE(host.isAnimating());
    }
}

TEST(StateAnimation, StillRenderShowsTheEndAtOnce)
{
    ManualClock clock;
    Host host([] { return expander(false); });
    Environment still;
    still.staticRendering = true;
    host.setEnvironment(still);
    host.setClock(&clock);
    host.layout(QSizeF(100, 200));
    ASSERT_TRUE(host.tap({50, 10}));
    host.layout(QSizeF(100, 200));
    EXPECT_FALSE(host.isAnimating());
    EXPECT_EQ(firstDarkRow(paintHost(host, {100, 200}), 50), 120);
}

TEST(StateAnimation, LeavingNodeExitsByItsTransition)
{
    // A 20 x 20 black square at the left of a 100 x 20 page, hidden on tap
    // with a linear one-second animation. Probes: the square's centre, and
    // points left and right of the middle of its path.
    struct Case {
        const char *name;
        Transition transition;
        QPoint probe;
        int greyMidway;
    };
    const std::vector<Case> cases = {
        // Half faded: grey 255 · 0.5.
        {"opacity", Transition::opacity(), {10, 10}, 128},
        // Moving out to the leading edge by its right end (20 points): half way it covers x 0..10.
        {"move, covered part", Transition::move(Edge::Leading), {5, 10}, 0},
        {"move, uncovered part", Transition::move(Edge::Leading), {15, 10}, 255},
        // Both: half way out and half faded.
        {"move and fade, covered part", Transition::moveAndFade(Edge::Leading), {5, 10}, 128},
        {"move and fade, uncovered part", Transition::moveAndFade(Edge::Leading), {15, 10}, 255},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        const Transition transition = c.transition;
        Host host([transition] {
            return component(QStringLiteral("Hider"), [transition](Context &context) {
                State<bool> shown = context.state(QStringLiteral("shown"), true);
                return zstack(
                    Alignment::topLeading(),
                    {color(Qt::white).frame(100, 20).onTap([shown]() mutable { shown.set(false, Animation::linear(1.0)); }),
                     when(shown.get(), color(Qt::black).frame(20, 20).transition(transition))});
            });
        });
        host.setClock(&clock);
        host.layout(QSizeF(100, 20));
        ASSERT_TRUE(host.tap({50, 10}));
        host.layout(QSizeF(100, 20));
        EXPECT_EQ(qGray(paintHost(host, {100, 20}).pixel(10, 10)), 0);
        clock.set(0.5);
        EXPECT_NEAR(qGray(paintHost(host, {100, 20}).pixel(c.probe)), c.greyMidway, 3);
        clock.set(1.0);
        EXPECT_EQ(qGray(paintHost(host, {100, 20}).pixel(c.probe)), 255);
        EXPECT_FALSE(host.isAnimating());
    }
}

TEST(StateAnimation, OpacityValuesInterpolateExceptInStillRenders)
{
    for (const bool staticRendering : {false, true}) {
        SCOPED_TRACE(staticRendering ? "still" : "live");
        ManualClock clock;
        bool dim = false;
        Host host([&] { return color(Qt::black).frame(20, 20).opacity(dim ? 0.2 : 1.0); });
        Environment env;
        env.staticRendering = staticRendering;
        host.setEnvironment(env);
        host.setClock(&clock);
        host.layout(QSizeF(20, 20));
        host.withAnimation(Animation::linear(1.0), [&] { dim = true; });
        host.layout(QSizeF(20, 20));
        // Black at opacity a over white is grey 255 · (1 - a).
        clock.set(0.5);
        const int midway = staticRendering ? 204 : 102; // a = 0.2, or half way from 1 to 0.2
        EXPECT_NEAR(qGray(paintHost(host, {20, 20}).pixel(10, 10)), midway, 3);
        clock.set(1.0);
        EXPECT_NEAR(qGray(paintHost(host, {20, 20}).pixel(10, 10)), 204, 3);
    }
}
