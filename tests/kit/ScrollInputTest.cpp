#include "kit/Host.h"
#include "kitwidgets/KitWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// A page as the store pages are built: a vertical scroller holding a head
// 100 high, a row 50 high of six tappable tiles 100 wide (300 of them show,
// so the row scrolls up to 300) and a tail; 300 × 400 shown, so the page
// scrolls up to 750.
struct Page {
    std::vector<int> taps;

    View view()
    {
        std::vector<View> tiles;
        for (int i = 0; i < 6; ++i)
            tiles.push_back(
                color(Qt::blue).frame(100, 50).tag(QStringLiteral("tile%1").arg(i)).onTap([this, i] { taps.push_back(i); }));
        return scrollView(Axis::Vertical, vstack(0, {color(Qt::red).frame(std::nullopt, 100).tag(QStringLiteral("head")),
                                                     scrollView(Axis::Horizontal, hstack(0, tiles)).frame(std::nullopt, 50),
                                                     color(Qt::green).frame(std::nullopt, 1000)}));
    }
    static constexpr QPointF onRow{150, 125};
    static constexpr QPointF onHead{150, 50};
};

struct Offsets {
    double row = 0;
    double page = 0;
    bool operator==(const Offsets &) const = default;
};

Offsets offsets(Host &host)
{
    host.layout(QSizeF(300, 400));
    const QMap<QString, QRectF> frames = host.frames();
    return {-frames.value(QStringLiteral("tile0")).x(), -frames.value(QStringLiteral("head")).y()};
}

void PrintTo(const Offsets &o, std::ostream *out)
{
    *out << "row " << o.row << ", page " << o.page;
}

} // namespace

TEST(ScrollInput, ShiftTurnsAVerticalWheelSidewaysOverAHorizontalScroller)
{
    const struct {
        const char *name;
        QPointF at;
        QPointF delta;
        Qt::KeyboardModifiers modifiers;
        Offsets expected;
    } cases[] = {
        {"Shift over the row moves the row, not the page", Page::onRow, {0, 120}, Qt::ShiftModifier, {120, 0}},
        {"without Shift the page scrolls over the row too", Page::onRow, {0, 120}, {}, {0, 120}},
        {"Shift where no row is scrolls the page as before", Page::onHead, {0, 120}, Qt::ShiftModifier, {0, 120}},
        {"a wheel the platform turned itself is not turned back", Page::onRow, {120, 0}, Qt::ShiftModifier, {120, 0}},
    };
    for (const auto &c : cases) {
        Page page;
        Host host([&page] { return page.view(); });
        host.layout(QSizeF(300, 400));
        EXPECT_TRUE(host.scroll(c.at, c.delta, c.modifiers)) << c.name;
        EXPECT_EQ(offsets(host), c.expected) << c.name;
    }
}

TEST(ScrollInput, AMouseDragMovesAHorizontalScrollerAndNothingElse)
{
    Page page;
    Host host([&page] { return page.view(); });
    host.layout(QSizeF(300, 400));

    // The row follows the pointer along itself only, as far as it reaches.
    EXPECT_TRUE(host.drag(DragPhase::Began, Page::onRow, {}));
    EXPECT_TRUE(host.drag(DragPhase::Moved, Page::onRow + QPointF(-60, 30), {-60, 30}));
    EXPECT_EQ(offsets(host), (Offsets{60, 0}));
    host.drag(DragPhase::Moved, Page::onRow + QPointF(-500, 0), {-500, 0});
    EXPECT_EQ(offsets(host), (Offsets{300, 0}));
    host.drag(DragPhase::Ended, Page::onRow + QPointF(-80, 0), {-80, 0});
    EXPECT_EQ(offsets(host), (Offsets{80, 0}));
    // The next drag starts from where the row rests; back past its start it stops there.
    host.drag(DragPhase::Began, Page::onRow, {});
    host.drag(DragPhase::Moved, Page::onRow + QPointF(30, 0), {30, 0});
    EXPECT_EQ(offsets(host), (Offsets{50, 0}));
    host.drag(DragPhase::Ended, Page::onRow + QPointF(200, 0), {200, 0});
    EXPECT_EQ(offsets(host), (Offsets{0, 0}));

    // A drag on the page beside the row moves nothing: a mouse scrolls pages
    // with its wheel.
    EXPECT_FALSE(host.drag(DragPhase::Began, Page::onHead, {}));
    EXPECT_FALSE(host.drag(DragPhase::Moved, Page::onHead + QPointF(0, -200), {0, -200}));
    EXPECT_FALSE(host.drag(DragPhase::Ended, Page::onHead + QPointF(0, -200), {0, -200}));
    EXPECT_EQ(offsets(host), (Offsets{0, 0}));
    EXPECT_TRUE(page.taps.empty());

    // A drag handler around a scroller keeps the drag for itself.
    std::vector<QPointF> handled;
    Host handler([&] { return page.view().onDrag([&](DragPhase, QPointF translation) { handled.push_back(translation); }); });
    handler.layout(QSizeF(300, 400));
    handler.drag(DragPhase::Began, Page::onRow, {});
    handler.drag(DragPhase::Ended, Page::onRow + QPointF(-60, 0), {-60, 0});
    EXPECT_EQ(handled.size(), 2u);
    EXPECT_EQ(offsets(handler), (Offsets{0, 0}));
}

TEST(ScrollInput, ADraggedPagedScrollerComesToRestOnThePageNearestWhereItWasLeft)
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
    const struct {
        double dragX;
        int shown;
    } drags[] = {{-130, 1}, {60, 1}, {-90, 1}, {-110, 2}, {500, 0}};
    for (const auto &d : drags) {
        host.drag(DragPhase::Began, {100, 50}, {});
        host.drag(DragPhase::Moved, {100 + d.dragX / 2, 50}, {d.dragX / 2, 0});
        host.drag(DragPhase::Ended, {100 + d.dragX, 50}, {d.dragX, 0});
        host.layout(QSizeF(200, 100));
        EXPECT_EQ(host.frames().value(QStringLiteral("page%1").arg(d.shown)), QRectF(0, 0, 200, 100)) << d.dragX;
    }
}

// The widget shell: a click on a tile of a row is still a tap, at any zoom; a
// press that moves drags the row instead, and Shift reaches the wheel rule.
TEST(ScrollInput, WidgetClicksTapAndDragsAndShiftWheelsMoveTheRow)
{
    Page page;
    KitWidget widget([&page] { return page.view(); });
    widget.resize(300, 400);
    widget.grab();
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, {});
        QApplication::sendEvent(&widget, &event);
    };
    auto press = [&](QPointF at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); };
    auto move = [&](QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); };
    auto release = [&](QPointF at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); };

    const QPointF tile1(150, 125);
    press(tile1);
    release(tile1);
    // A hand that trembles less than the drag threshold still clicks.
    press(tile1);
    move(tile1 + QPointF(-2, 1));
    release(tile1 + QPointF(-2, 1));
    EXPECT_EQ(page.taps, (std::vector<int>{1, 1}));

    press(tile1);
    move(tile1 + QPointF(-30, 0));
    move(tile1 + QPointF(-70, 5));
    release(tile1 + QPointF(-70, 5));
    EXPECT_EQ(offsets(widget.host()), (Offsets{70, 0}));
    EXPECT_EQ(page.taps.size(), 2u) << "a drag is no tap";

    QWheelEvent wheel(tile1, widget.mapToGlobal(tile1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    EXPECT_EQ(offsets(widget.host()), (Offsets{100, 0}));

    // Zoomed out, a tremble of a few pixels spans many points: still a click.
    widget.setZoom(0.25);
    widget.grab();
    const QPointF small = tile1 * 0.25;
    press(small);
    move(small + QPointF(2, 1));
    release(small + QPointF(2, 1));
    EXPECT_EQ(page.taps, (std::vector<int>{1, 1, 1}));
}
