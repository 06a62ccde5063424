#include "KitFixture.h"

#include "kit/input/ScrollKeys.h"

#include <gtest/gtest.h>

using namespace kit;

TEST(ScrollKeys, LinesPagesAndEndsStayWithinTheContent)
{
    // A viewport of 400 points over content that scrolls to 600.
    const struct {
        const char *name;
        int key;
        double offset;
        std::optional<double> target;
    } cases[] = {
        {"down a line", Qt::Key_Down, 100, 140},
        {"up a line", Qt::Key_Up, 100, 60},
        {"up at the top", Qt::Key_Up, 10, 0},
        {"a page keeps a line in view", Qt::Key_PageDown, 100, 460},
        {"space pages down", Qt::Key_Space, 0, 360},
        {"page down near the end", Qt::Key_PageDown, 500, 600},
        {"page up", Qt::Key_PageUp, 500, 140},
        {"home", Qt::Key_Home, 500, 0},
        {"end", Qt::Key_End, 0, 600},
        {"not a scrolling key", Qt::Key_A, 100, std::nullopt},
        {"left is no vertical key", Qt::Key_Left, 100, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScrollKeys::target(c.key, c.offset, 400, 600), c.target) << c.name;
    // Content shorter than its viewport does not move; a tiny viewport still pages by a line.
    EXPECT_EQ(ScrollKeys::target(Qt::Key_End, 0, 400, 0), 0.0);
    EXPECT_EQ(ScrollKeys::target(Qt::Key_PageDown, 0, 10, 600), ScrollKeys::line);
}

TEST(ScrollKeys, MoveTheVerticalScrollerUnderThePointAfterTheHandlers)
{
    std::vector<View> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(color(Qt::red).frame(std::nullopt, 100).tag(QStringLiteral("row%1").arg(i)));
    // A horizontal strip inside the page: keys over it still move the page.
    std::vector<View> tiles;
    for (int i = 0; i < 5; ++i)
        tiles.push_back(color(Qt::blue).frame(100, 50));
    rows.insert(rows.begin(), scrollView(Axis::Horizontal, hstack(0, tiles)).frame(std::nullopt, 50));
    int handled = 0;
    Host host([&] {
        // A column without a scroller beside the page, as the Mac store's sidebar.
        return hstack(0, {color(Qt::gray).frame(100, std::nullopt),
                          scrollView(Axis::Vertical, vstack(0, rows)).tag(QStringLiteral("scroll"))})
            .onKey([&](int key) {
                if (key != Qt::Key_Escape)
                    return false;
                ++handled;
                return true;
            });
    });
    host.layout(QSizeF(300, 400));
    host.hover(QPointF(150, 20)); // over the strip
    ASSERT_TRUE(host.scrollKey(Qt::Key_PageDown));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(host.frames().value(QStringLiteral("row0")).y(), 50 - 360);
    ASSERT_TRUE(host.scrollKey(Qt::Key_End));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(host.frames().value(QStringLiteral("row9")).bottom(), 400);

    // A handler takes its key first; a key no scroller knows is nobody's.
    EXPECT_TRUE(host.key(Qt::Key_Escape));
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(host.scrollKey(Qt::Key_A));
    // A pointer over no scroller, or gone: the one in the canvas's centre moves.
    host.hover(QPointF(50, 200)); // over the column beside the page
    EXPECT_TRUE(host.scrollKey(Qt::Key_Up));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(host.frames().value(QStringLiteral("row0")).y(), 50 - (650 - 40)); // a line up from the end
    host.hover(std::nullopt);
    EXPECT_TRUE(host.scrollKey(Qt::Key_Home));
    host.layout(QSizeF(300, 400));
    EXPECT_EQ(host.frames().value(QStringLiteral("row0")).y(), 50);
}
