/*
 * Drives a Host the way a window would, with layout, taps, hovering, keys, drags and scrolling,
 * and checks the outcome through frames, return values, logs filled by handlers, and painted
 * pixels. The host's builder usually captures test variables by reference. After changing such a
 * variable a test calls invalidate and then layout, because the host cannot see the change; a
 * write through a state handle needs just the next layout. Tests about time hand the host a
 * ManualClock and move it themselves, so nothing depends on real waiting.
 */
#include "KitFixture.h"

#include "kit/input/HitTest.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Walks the hit views from the topmost down and returns the first tag it meets. Untagged views are
// skipped, so a hit on the plain shape inside a tagged frame gives the frame's tag. "none" means
// that no tagged view was hit, not that nothing was.
QString topTag(Host &host, QPointF point)
{
    for (const Placed *p : hitChain(host.placed(), point)) {
        if (!p->node->tag.isEmpty())
            return p->node->tag;
    }
    return QStringLiteral("none");
}

} // namespace

// The children are stacked without spacing, so their bands in y are: circle 0 to 100, row to 110,
// shaped to 120, under to 130, the z-index pair to 140, and the turned text to 170.
TEST(HitTesting, TopmostFirstByShapeFrameAndContentShape)
{
    const auto t = [](const char *s) { return QString::fromLatin1(s); };
    // A 100 x 100 circle under a small square overlay; a row with a gap; a
    // row with a gap and a content shape; a transparent overlay; z-index.
    const View page = vstack(
        0,
        {
            fill(Shape::circle(), Qt::red)
                .frame(100, 100)
                .tag(t("circle"))
                .overlay(color(Qt::blue).frame(20, 20).tag(t("badge")), Alignment::topTrailing()),
            hstack(0, {color(Qt::red).frame(10, 10).tag(t("left")), spacer(), color(Qt::red).frame(10, 10)})
                .frame(100, 10)
                .tag(t("row")),
            hstack(0, {color(Qt::red).frame(10, 10), spacer(), color(Qt::red).frame(10, 10)})
                .frame(100, 10)
                .contentShape(Shape::rectangle())
                .tag(t("shaped")),
            color(Qt::green)
                .frame(100, 10)
                .tag(t("under"))
                .overlay(color(Qt::blue).frame(100, 10).tag(t("glass")).allowsHitTesting(false)),
            zstack({color(Qt::green).frame(100, 10).tag(t("raised")).zIndex(1), color(Qt::blue).frame(100, 10).tag(t("later"))}),
            text(t("abc")).font(Font::system(10)).tag(t("text")).rotation(90).frame(100, 30),
        });
    // The fixture's text engine makes "abc" exactly 15 x 10, which the two text points rely on.
    KitFixture f(page);
    // Called for its layout; the returned frames are not needed, but hit testing reads the placed
    // views and has none before this.
    f.frames(Proposal::unspecified());
    struct Case {
        QPointF point;
        const char *expected;
    };
    // The point (3, 3) is about 66 away from the circle's centre, beyond its radius of 50, so
    // lying within a tagged frame is not enough for a hit. The unturned text would cover x 42.5 to
    // 57.5 and y 150 to 160: (50, 149) is in the turned shape alone, (43.5, 155) in the unturned
    // one alone.
    const std::vector<Case> cases = {
        {{50, 50}, "circle"},  {{3, 3}, "none"},    // inside the frame, outside the circle
        {{95, 5}, "badge"},                         // the overlay is above the circle
        {{5, 105}, "left"},    {{50, 105}, "none"}, // the gap between the row's items
        {{50, 115}, "shaped"},                      // the same gap with a content shape
        {{50, 125}, "under"},                       // the overlay lets hits through
        {{50, 135}, "raised"},                      // z-index beats drawing position
        {{50, 149}, "text"},                        // text 15 x 10 centred at (50, 155), turned upright: x 45..55, y 147.5..162.5
        {{43.5, 155}, "none"},                      // where only the unturned text would be
    };
    for (const Case &c : cases)
        EXPECT_EQ(topTag(f.host, c.point), QString::fromLatin1(c.expected)) << c.point.x() << "," << c.point.y();
}

// The button covers the top left 50 x 50 of a plain 200 x 200 square, so (10, 10) is on it and
// (100, 100) is on a view without any handler.
TEST(Interaction, TapHoverCursorAndHelp)
{
    int taps = 0;
    std::vector<bool> hovers;
    bool showButton = true;
    Host host([&] {
        return zstack(Alignment::topLeading(), {
                                                   color(Qt::white).frame(200, 200),
                                                   when(showButton, color(Qt::blue)
                                                                        .frame(50, 50)
                                                                        .onTap([&] { ++taps; })
                                                                        .pointingHand(true)
                                                                        .onHover([&](bool on) { hovers.push_back(on); })
                                                                        .help(QStringLiteral("Schließen"))),
                                               });
    });
    Environment env;
    env.textEngine = &KitFixture::fixedEngine();
    host.setEnvironment(env);
    host.layout(QSizeF(200, 200));

    // The result tells whether a handler took the tap; hitting a view that has none counts as not
    // handled.
    EXPECT_TRUE(host.tap({10, 10}));
    EXPECT_FALSE(host.tap({100, 100}));
    EXPECT_EQ(taps, 1);

    host.hover(QPointF(10, 10));
    EXPECT_EQ(host.cursor(), Qt::PointingHandCursor);
    EXPECT_EQ(host.helpText(), QStringLiteral("Schließen"));
    host.hover(QPointF(100, 100));
    EXPECT_EQ(host.cursor(), Qt::ArrowCursor);
    EXPECT_EQ(host.helpText(), QString());
    host.hover(QPointF(10, 10));
    // One entry per change: entering, leaving, and entering again. The last call leaves the
    // pointer on the button, which the next step needs.
    EXPECT_EQ(hovers, (std::vector<bool>{true, false, true}));

    // The hovered node goes away while the pointer rests: the cursor does not stay behind.
    showButton = false;
    // showButton is an ordinary variable, so without this call the layout would have no reason to
    // build the tree again.
    host.invalidate();
    host.layout(QSizeF(200, 200));
    EXPECT_EQ(host.cursor(), Qt::ArrowCursor);
    // The leave is reported by the layout that removed the view, with no pointer event in between,
    // so a handler is not left believing it is still hovered.
    EXPECT_EQ(hovers.back(), false);
}

// A handler that returns false passes the key on to the one below; true stops it there. If no
// handler takes it, key itself returns false.
TEST(Interaction, KeysReachTheTopmostHandlerFirst)
{
    QStringList log;
    Host host([&] {
        return zstack({color(Qt::white).frame(100, 100).onKey([&](int k) {
                           log << QStringLiteral("page");
                           return k == Qt::Key_Left;
                       }),
                       color(Qt::blue).frame(10, 10).onKey([&](int k) {
                           log << QStringLiteral("sheet");
                           return k == Qt::Key_Escape;
                       })});
    });
    host.layout(QSizeF(100, 100));
    EXPECT_TRUE(host.key(Qt::Key_Escape));
    EXPECT_TRUE(host.key(Qt::Key_Left));
    EXPECT_FALSE(host.key(Qt::Key_Up));
    // Escape stops at the sheet (one entry), Left passes the sheet and is taken by the page (two),
    // and Up is offered to both and refused (two).
    EXPECT_EQ(log, (QStringList{"sheet", "sheet", "page", "sheet", "page"}));
}

TEST(State, KeptByIdentityAcrossRebuilds)
{
    // Each row counts its taps in its own state; rows are identified by name.
    QStringList rows = {"a", "b", "c"};
    bool flag = true;
    // The tag joins the row's name and its count, so "b2" in the frames proves both which row it
    // is and what state it holds.
    auto counter = [](const QString &name) {
        return component(QStringLiteral("Counter"), [name](Context &c) {
            // The handle is captured by value, so the tap handler can use it after this build has
            // returned. It reads the count at the time of the tap, not the one current when the
            // row was built.
            auto count = c.state<int>(QStringLiteral("count"), 0);
            return color(Qt::red)
                .frame(100, 10)
                .onTap([count]() mutable { count.set(count.get() + 1); })
                .tag(name + QString::number(count.get()));
        });
    };
    Host host([&] {
        return vstack(0, {forEach(
                              rows, [](const QString &r) { return r; }, counter),
                          ifElse(flag, counter(QStringLiteral("yes")), counter(QStringLiteral("no")))});
    });
    host.layout(Proposal::unspecified());
    host.tap({5, 5});  // a
    host.tap({5, 15}); // b
    // Two taps without a layout between them still add up to 2, since the second reads what the
    // first has just written.
    host.tap({5, 15}); // b
    // No invalidate is needed here: writing a different value to a state already asks for a new
    // evaluation.
    host.layout(Proposal::unspecified());
    EXPECT_TRUE(host.frames().contains(QStringLiteral("a1")));
    EXPECT_TRUE(host.frames().contains(QStringLiteral("b2")));

    // Reordered rows keep their counts; the new position does not matter.
    rows = {"c", "b", "a"};
    host.invalidate();
    host.layout(Proposal::unspecified());
    // Now the order is c, b, a in rows 10 high, so a sits at y = 20 and b stays at y = 10, both
    // with their old counts.
    EXPECT_EQ(host.frames().value(QStringLiteral("a1")), QRectF(0, 20, 100, 10));
    EXPECT_EQ(host.frames().value(QStringLiteral("b2")), QRectF(0, 10, 100, 10));

    // A row that leaves and comes back starts afresh.
    rows = {"b"};
    host.invalidate();
    // This layout in between matters: it is where the host notices that a is gone and drops its
    // state. Changing the list twice before one layout would look like a plain reorder.
    host.layout(Proposal::unspecified());
    rows = {"a", "b"};
    host.invalidate();
    host.layout(Proposal::unspecified());
    EXPECT_TRUE(host.frames().contains(QStringLiteral("a0")));
    EXPECT_TRUE(host.frames().contains(QStringLiteral("b2")));

    // Each branch of a condition has its own state.
    host.tap({5, 25}); // "yes" branch, now the third row
    host.layout(Proposal::unspecified());
    EXPECT_TRUE(host.frames().contains(QStringLiteral("yes1")));
    flag = false;
    host.invalidate();
    host.layout(Proposal::unspecified());
    // Both branches use the same component name in the same place, yet "no" starts at 0 instead of
    // taking over the 1 from "yes".
    EXPECT_TRUE(host.frames().contains(QStringLiteral("no0")));
}

// The builder passes a new closure on every build, so it is the key alone that decides whether a
// task goes on or is restarted.
TEST(State, TasksRestartWhenTheirKeyChangesAndNeverInStillRenders)
{
    int key = 1;
    bool present = true;
    // Keeps the token of each start. A kept token shows a later cancellation, which lets the test
    // ask about tasks from earlier builds.
    std::vector<CancelToken> started;
    Host host(
        [&] { return when(present, color(Qt::red).frame(10, 10).task(key, [&](CancelToken t) { started.push_back(t); })); });
    host.layout(Proposal::unspecified());
    host.invalidate();
    host.layout(Proposal::unspecified());
    ASSERT_EQ(started.size(), 1u); // same key: not restarted
    key = 2;
    host.invalidate();
    host.layout(Proposal::unspecified());
    ASSERT_EQ(started.size(), 2u);
    // A changed key cancels the old task as well as starting a new one, so two tasks of one view
    // do not run side by side.
    EXPECT_TRUE(started[0].isCancelled());
    EXPECT_FALSE(started[1].isCancelled());
    present = false;
    host.invalidate();
    host.layout(Proposal::unspecified());
    EXPECT_TRUE(started[1].isCancelled()); // the node left the tree

    Environment still;
    still.staticRendering = true;
    present = true;
    // The view is present again and would start a third task, but static rendering is set before
    // the layout that would do so.
    host.setEnvironment(still);
    host.layout(Proposal::unspecified());
    EXPECT_EQ(started.size(), 2u);
}

TEST(State, DestroyingTheHostCancelsRunningTasks)
{
    // Declared outside the inner block, so the token can still be asked after the host is
    // destroyed.
    std::vector<CancelToken> started;
    {
        Host host([&] { return color(Qt::red).frame(10, 10).task(1, [&](CancelToken t) { started.push_back(t); }); });
        host.layout(Proposal::unspecified());
        ASSERT_EQ(started.size(), 1u);
        EXPECT_FALSE(started[0].isCancelled());
    }
    // Work that finishes after its page is gone must not touch it.
    EXPECT_TRUE(started[0].isCancelled());
}

// Ten rows of 100 in a view 400 high leave offsets from 0 to 600.
TEST(Scroll, ReportsAndClampsItsOffset)
{
    std::vector<double> reported;
    std::vector<View> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(color(Qt::red).frame(std::nullopt, 100).tag(QStringLiteral("row%1").arg(i)));
    Host host([&] {
        ScrollOptions options;
        // Receives the resulting offset, not the distance of the single scroll step.
        options.onOffset = [&](double y) { reported.push_back(y); };
        return scrollView(Axis::Vertical, vstack(0, rows), options).tag(QStringLiteral("scroll"));
    });
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(host.frames().value(QStringLiteral("scroll")), QRectF(0, 0, 300, 400));
    // The content is proposed the width and its ideal height: 10 rows of 100.
    EXPECT_EQ(host.frames().value(QStringLiteral("row0")), QRectF(0, 0, 300, 100));

    // The first argument is where the pointer is, which picks the scroller; the second is the
    // distance. At offset 250 row3 moves from 300 to 50.
    EXPECT_TRUE(host.scroll({150, 200}, {0, 250}));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(host.frames().value(QStringLiteral("row3")), QRectF(0, 50, 300, 100));
    host.scroll({150, 200}, {0, 10000}); // clamped to 1000 - 400
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(host.frames().value(QStringLiteral("row9")), QRectF(0, 300, 300, 100));
    // The second entry is 600 and not 10250: the callback sees the offset after clamping.
    EXPECT_EQ(reported, (std::vector<double>{250, 600}));
    EXPECT_FALSE(host.scroll({150, 200}, {50, 0})); // no horizontal scroller here
}

// Settling goes to the nearest page, not to the next one in the direction of the movement.
TEST(Scroll, PagedScrollerSnapsToPages)
{
    std::vector<View> pages;
    for (int i = 0; i < 4; ++i)
        pages.push_back(color(Qt::red).frame(200, 100).tag(QStringLiteral("page%1").arg(i)));
    Host host([&] {
        ScrollOptions options;
        options.paged = true;
        return scrollView(Axis::Horizontal, hstack(0, pages), options).frame(200, 100);
    });
    host.layout(QSizeF(200, 100));
    // 130 of 200 is more than half a page, so it settles forward at 200. Without settling, page1
    // would stand at x = 70.
    host.scroll({100, 50}, {130, 0});
    host.settleScrolls();
    host.layout(QSizeF(200, 100));
    EXPECT_EQ(host.frames().value(QStringLiteral("page1")), QRectF(0, 0, 200, 100));
    // From 200 back by 90 gives 110, still nearer to 200 than to 0, so page1 returns to its place.
    host.scroll({100, 50}, {-90, 0});
    host.settleScrolls();
    host.layout(QSizeF(200, 100));
    EXPECT_EQ(host.frames().value(QStringLiteral("page1")), QRectF(0, 0, 200, 100));
}

TEST(Animation, CurvesAndInterpolatedFramesFollowTheClock)
{
    struct Case {
        Curve curve;
        double t, expected;
    };
    // Reference values of the cubic Béziers (0,0,0.58,1) and (0.42,0,0.58,1).
    const std::vector<Case> cases = {
        {Curve::Linear, 0.25, 0.25}, {Curve::EaseInOut, 0.5, 0.5},  {Curve::EaseInOut, 0, 0},         {Curve::EaseInOut, 1, 1},
        {Curve::EaseInOut, 2, 1},    {Curve::EaseOut, 0.5, 0.6847}, {Curve::EaseInOut, 0.25, 0.1291},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(curveValue(c.curve, c.t), c.expected, 2e-3) << int(c.curve) << " at " << c.t;

    // A block moves from x = 0 to x = 100 over 0.2 s: after 0.1 s it is half way.
    ManualClock clock;
    bool right = false;
    Host host([&] {
        return zstack(Alignment::topLeading(),
                      {color(Qt::white).frame(200, 20), color(Qt::black).frame(20, 20).offset(right ? 100 : 0, 0)});
    });
    host.setClock(&clock);
    host.layout(QSizeF(200, 20));
    // The change is made inside the call so that the layout that follows knows which animation to
    // use for the difference.
    host.withAnimation(Animation::easeInOut(0.2), [&] { right = true; });
    host.layout(QSizeF(200, 20));
    // Paints the page and returns the x of the first dark pixel in row 10, or -1 if there is none.
    // The alpha test is there because a fully transparent pixel also has grey value 0 and would
    // pass for black.
    auto blackStart = [&] {
        QImage image(200, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        host.paint(painter, QRectF(0, 0, 200, 20));
        painter.end();
        for (int x = 0; x < 200; ++x)
            if (qGray(image.pixel(x, 10)) < 128 && qAlpha(image.pixel(x, 10)) > 128)
                return x;
        return -1;
    };
    EXPECT_TRUE(host.isAnimating());
    // The layout has already placed the block at its target, but painting still starts from the
    // old position while the clock stands at 0.
    EXPECT_EQ(blackStart(), 0);
    clock.advance(0.1);
    // Half the duration is the one point inside the run where this symmetric curve equals the
    // linear one, so the expected place is exactly 50.
    EXPECT_EQ(blackStart(), 50);
    // The clock now reads 0.3, beyond the 0.2 of the animation, so the block rests at its target.
    clock.advance(0.2);
    EXPECT_EQ(blackStart(), 100);
    EXPECT_FALSE(host.isAnimating());
}

// The view under the first press owns the drag until it ends, wherever the pointer goes
// afterwards.
TEST(Interaction, DragReportsPhasesToTheNodeWhereItBegan)
{
    std::vector<std::pair<DragPhase, QPointF>> log;
    Host host([&] {
        return hstack(0, {color(Qt::red).frame(50, 50).onDrag([&](DragPhase p, QPointF t) {
                              log.push_back({p, t});
                          }),
                          color(Qt::blue).frame(50, 50)});
    });
    host.layout(Proposal::unspecified());
    EXPECT_FALSE(host.drag(DragPhase::Began, {75, 25}, {})); // no handler over the blue square
    EXPECT_TRUE(host.drag(DragPhase::Began, {25, 25}, {}));
    EXPECT_TRUE(host.drag(DragPhase::Moved, {80, 25}, {55, 0})); // leaving the node keeps the drag
    EXPECT_TRUE(host.drag(DragPhase::Ended, {90, 25}, {65, 0}));
    // The end released the drag, so a further move has no receiver.
    EXPECT_FALSE(host.drag(DragPhase::Moved, {90, 25}, {65, 0}));
    // The two refused calls left no entry; the log holds began, moved and ended.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].second, QPointF(55, 0));
    EXPECT_EQ(log[2].first, DragPhase::Ended);
}

TEST(Animation, OpacityTransitionFadesAnEnteringNodeAndStillRendersSkipIt)
{
    ManualClock clock;
    bool shown = false;
    Host host([&] {
        return zstack(
            {color(Qt::white).frame(20, 20), when(shown, color(Qt::black).frame(20, 20).transition(Transition::opacity()))});
    });
    host.setClock(&clock);
    host.layout(QSizeF(20, 20));
    host.withAnimation(Animation::linear(1.0), [&] { shown = true; });
    host.layout(QSizeF(20, 20));
    // Samples the centre pixel: 255 is the white square alone, 0 the black one at full opacity,
    // and values between tell how far the fade has come.
    auto grey = [&] {
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        host.paint(painter, QRectF(0, 0, 20, 20));
        painter.end();
        return qGray(image.pixel(10, 10));
    };
    EXPECT_EQ(grey(), 255);
    clock.set(0.5);
    // Black at opacity 0.5 over white gives 127.5; the tolerance absorbs rounding in the blending.
    EXPECT_NEAR(grey(), 128, 3);
    clock.set(1.0);
    EXPECT_EQ(grey(), 0);

    // In a still render the change is immediate.
    Environment still;
    still.staticRendering = true;
    shown = false;
    host.setEnvironment(still);
    // Takes the black square out first, so that it really enters again below, this time under
    // static rendering.
    host.layout(QSizeF(20, 20));
    host.withAnimation(Animation::linear(1.0), [&] { shown = true; });
    host.layout(QSizeF(20, 20));
    // 0.2 s after the change, a running fade of one second would still show about 204. The 0 below
    // therefore proves that there is none.
    clock.set(1.2);
    EXPECT_EQ(grey(), 0);
    EXPECT_FALSE(host.isAnimating());
}

// Counting builds separates the two ways a scroll can end: moving what is already placed, or
// evaluating the page again because a state changed.
TEST(Scroll, AnOffsetChangeMovesThePlacedContentWithoutEvaluating)
{
    // Rows built by a component that counts its builds, a horizontal scroller
    // nested in the vertical one, and a callback that writes a state only when
    // the offset crosses 150 (else it writes the value the state already has).
    int builds = 0;
    int invalidations = 0;
    QString tapped;
    const View rows = component(QStringLiteral("Rows"), [&](Context &) {
        ++builds;
        std::vector<View> list;
        for (int i = 0; i < 10; ++i) {
            const QString name = QStringLiteral("row%1").arg(i);
            // The row's name is a loop variable and is copied into the handler; a reference to it
            // would dangle by the time of the tap.
            list.push_back(color(Qt::red).frame(std::nullopt, 100).onTap([&, name] { tapped = name; }).tag(name));
        }
        std::vector<View> tiles;
        for (int i = 0; i < 3; ++i)
            tiles.push_back(color(Qt::blue).frame(200, 50).tag(QStringLiteral("tile%1").arg(i)));
        // Placed second, the nested scroller takes y 100 to 150 and pushes row1 down to 150 and
        // row2 to 250. The content is 1050 high, so the offsets used below stay under the limit of
        // 650.
        list.insert(list.begin() + 1, scrollView(Axis::Horizontal, hstack(0, tiles)).frame(300, 50));
        return vstack(0, list);
    });
    Host host([&] {
        return component(QStringLiteral("Page"), [&](Context &c) {
            auto past = c.state<bool>(QStringLiteral("past"), false);
            ScrollOptions options;
            // Runs on every scroll step. Up to 150 it writes false again, which the state already
            // holds, so no evaluation follows.
            options.onOffset = [past](double y) mutable { past.set(y > 150); };
            return zstack({scrollView(Axis::Vertical, rows, options).tag(QStringLiteral("scroll")),
                           when(past.get(), color(Qt::green).frame(10, 10).tag(QStringLiteral("badge")))});
        });
    });
    host.onInvalidate = [&] { ++invalidations; };
    host.layout(QSizeF(300, 400));
    ASSERT_EQ(builds, 1);
    EXPECT_EQ(host.frames().value(QStringLiteral("row1")), QRectF(0, 150, 300, 100));

    // A plain scroll: nothing is built again, the frames and hits move, the widget repaints.
    ASSERT_TRUE(host.scroll({150, 300}, {0, 120}));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(builds, 1);
    // The host still asks for a repaint once, although nothing was built.
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(host.frames().value(QStringLiteral("row1")), QRectF(0, 30, 300, 100));
    EXPECT_EQ(host.frames().value(QStringLiteral("tile1")), QRectF(200, -20, 200, 50));
    // At offset 120 the point y = 140 is content y 260, inside row2 (250 to 350). Hit testing thus
    // uses the moved frames.
    EXPECT_EQ(topTag(host, {150, 140}), QStringLiteral("row2"));
    EXPECT_TRUE(host.tap({150, 140}));
    EXPECT_EQ(tapped, QStringLiteral("row2"));
    EXPECT_FALSE(host.frames().contains(QStringLiteral("badge")));

    // The nested scroller moves its own content alone, also without a build.
    ASSERT_TRUE(host.scroll({150, 10}, {150, 0}));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(host.frames().value(QStringLiteral("tile1")), QRectF(50, -20, 200, 50));
    EXPECT_EQ(host.frames().value(QStringLiteral("row1")), QRectF(0, 30, 300, 100));

    // The moved frames are those a full evaluation places.
    const QMap<QString, QRectF> moved = host.frames();
    host.invalidate();
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(host.frames(), moved);

    // A callback that changes its state evaluates the page anew, as the state asks.
    ASSERT_TRUE(host.scroll({150, 300}, {0, 100}));
    host.layout(QSizeF(300, 400));
    EXPECT_TRUE(host.frames().contains(QStringLiteral("badge")));
    EXPECT_EQ(host.frames().value(QStringLiteral("row1")), QRectF(0, -70, 300, 100));
    // The exact number of builds after the switch is left open; what counts is that the next step,
    // at offset 320, adds none.
    const int afterSwitch = builds;
    EXPECT_GT(afterSwitch, 2);
    ASSERT_TRUE(host.scroll({150, 300}, {0, 100}));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(builds, afterSwitch);
    EXPECT_EQ(host.frames().value(QStringLiteral("row1")), QRectF(0, -170, 300, 100));
}

TEST(State, SettingTheValueItHoldsEvaluatesNothing)
{
    int builds = 0;
    // The component stores its setters out here during a build, so the test can write the states
    // from outside, as a handler would.
    std::function<void()> setSame;
    std::function<void()> setOther;
    std::function<void()> setModel;
    Host host([&] {
        return component(QStringLiteral("Counter"), [&](Context &c) {
            ++builds;
            auto count = c.state<int>(QStringLiteral("count"), 0);
            setSame = [count]() mutable { count.set(count.get()); };
            setOther = [count]() mutable { count.set(count.get() + 1); };
            // The initial value is created on every evaluation but used just when the state is
            // new, so later builds keep the first pointer.
            auto model = c.state<std::shared_ptr<int>>(QStringLiteral("model"), std::make_shared<int>(0));
            setModel = [model]() mutable {
                ++*model.get();
                model.set(model.get());
            };
            return color(Qt::red).frame(10, 10).tag(QStringLiteral("n%1").arg(count.get()));
        });
    });
    int invalidations = 0;
    host.onInvalidate = [&] { ++invalidations; };
    host.layout(QSizeF(10, 10));
    setSame();
    host.layout(QSizeF(10, 10));
    EXPECT_EQ(builds, 1);
    // Writing an equal value does not even ask for a repaint.
    EXPECT_EQ(invalidations, 0);
    setOther();
    host.layout(QSizeF(10, 10));
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(invalidations, 1);
    EXPECT_TRUE(host.frames().contains(QStringLiteral("n1")));
    // A shared model set again changed behind its pointer: the page evaluates.
    setModel();
    // Comparing old and new pointers would find them equal and skip this evaluation, so shared
    // pointers do not follow the rule for plain values.
    host.layout(QSizeF(10, 10));
    EXPECT_EQ(builds, 3);
}

// A stroked shape is hit on its line alone: an outline over content leaves
// the content its taps.
TEST(HitTesting, AStrokeOverContentIsHitOnItsLineAlone)
{
    // The outline lies over the content at its full 200 x 100 size. If its interior counted as a
    // hit, it would take the tap in the middle.
    int tapped = 0;
    Host host([&] {
        return color(Qt::white)
            .onTap([&] { ++tapped; })
            .tag(QStringLiteral("content"))
            .overlay(stroke(Shape::roundedRectangle(10, CornerStyle::Continuous), Qt::black, 2).tag(QStringLiteral("outline")))
            .frame(200, 100);
    });
    host.layout(QSizeF(200, 100));
    EXPECT_EQ(topTag(host, {100, 50}), QStringLiteral("content"));
    EXPECT_TRUE(host.tap({100, 50}));
    EXPECT_EQ(tapped, 1);
    // Half a point below the top edge falls on the 2-point line, where the outline wins as the
    // upper view.
    EXPECT_EQ(topTag(host, {100, 0.5}), QStringLiteral("outline"));
}
