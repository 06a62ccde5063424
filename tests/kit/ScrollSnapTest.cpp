#include "kit/input/ScrollSnap.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/View.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// A pager row: five pages 315 pt wide, 17 pt apart, 39 pt of margin on both
// sides, seen through a 393 pt viewport. Content 2 × 39 + 5 × 315 + 4 × 17 =
// 1721 pt, so the scroller stops at 1721 − 393 = 1328.
const std::vector<double> pagerStarts = {39, 371, 703, 1035, 1367};
const std::vector<double> pagerOffsets = {0, 332, 664, 996, 1328};

} // namespace

TEST(ScrollSnap, AlignedOffsetsPutEachItemAfterTheMargin)
{
    const struct {
        const char *name;
        std::vector<double> starts;
        double margin, maxOffset;
        std::vector<double> expected;
    } cases[] = {
        {"pages that fill the viewport less the margins", pagerStarts, 39, 1328, pagerOffsets},
        // Items 100 wide, 17 apart, 20 of margin, 300 of viewport: content
        // 491, limit 191; the last two items cannot reach the margin.
        {"items near the end rest at the limit", {20, 137, 254, 371}, 20, 191, {0, 117, 191, 191}},
        {"content shorter than the viewport does not scroll", {10, 60}, 10, -80, {0, 0}},
        {"no margin", {0, 50, 100}, 0, 100, {0, 50, 100}},
        {"no items", {}, 39, 500, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScrollSnap::alignedOffsets(c.starts, c.margin, c.maxOffset), c.expected) << c.name;
}

TEST(ScrollSnap, PageOffsetsAreMultiplesOfTheViewport)
{
    const struct {
        const char *name;
        double viewport, maxOffset;
        std::vector<double> expected;
    } cases[] = {
        {"whole pages", 200, 600, {0, 200, 400, 600}},
        {"a short last page rests at the limit", 200, 500, {0, 200, 400, 500}},
        {"nothing to scroll", 200, 0, {0}},
        {"no viewport", 0, 300, {0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScrollSnap::pageOffsets(c.viewport, c.maxOffset), c.expected) << c.name;
}

TEST(ScrollSnap, NearestOffset)
{
    const struct {
        const char *name;
        std::vector<double> offsets;
        double offset;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"first page", pagerOffsets, 0, 0},
        {"between, closer to the first", pagerOffsets, 150, 0},
        {"between, closer to the second", pagerOffsets, 170, 1},
        {"half way keeps the earlier", pagerOffsets, 166, 0},
        {"between later pages, closer to the later", pagerOffsets, 900, 3},
        {"past the end", pagerOffsets, 2000, 4},
        {"before the start", pagerOffsets, -40, 0},
        {"equal offsets at the end name the first", {0, 117, 191, 191}, 191, 2},
        {"nothing to rest on", {}, 10, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScrollSnap::nearest(c.offsets, c.offset), c.expected) << c.name;
}

TEST(Scroll, ViewAlignedScrollerRestsOnItemsAndFollowsItsBoundPosition)
{
    // Items 100 wide, 17 apart, 20 of margin in a 300 wide viewport: item i
    // rests at offset min(117 i, 191), with its leading edge at 20 when it can.
    int wanted = 1;
    std::vector<int> reported;
    ManualClock clock;
    Host *self = nullptr;
    Host host([&] {
        std::vector<View> items;
        for (int i = 0; i < 4; ++i)
            items.push_back(
                color(i == 0 ? Qt::blue : Qt::red).frame(100, 50).id(QString::number(i)).tag(QStringLiteral("item%1").arg(i)));
        ScrollOptions options;
        options.viewAligned = true;
        options.contentMargin = 20;
        options.position = wanted;
        options.onPosition = [&](int item) {
            reported.push_back(item);
            wanted = item;
            self->invalidate();
        };
        return scrollView(Axis::Horizontal, hstack(17, items), options).frame(300, 50);
    });
    self = &host;
    host.setClock(&clock);
    auto leftOf = [&](int item) {
        host.layout(QSizeF(300, 50));
        return host.frames().value(QStringLiteral("item%1").arg(item)).left();
    };

    // Opens at the bound item, at the margin, without animating.
    EXPECT_DOUBLE_EQ(leftOf(1), 20);
    EXPECT_FALSE(host.isAnimating());

    // A scroll that stops nearer the next item (177: 14 from 191, 60 from 117)
    // rests on it and reports it; the write-back does not move the row again.
    ASSERT_TRUE(host.scroll({150, 25}, {60, 0}));
    EXPECT_DOUBLE_EQ(leftOf(1), 20 - 60);
    host.settleScrolls();
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_DOUBLE_EQ(leftOf(2), 254 - 191);

    // Back by 100 to 91: nearer 117 than 0.
    host.scroll({150, 25}, {-100, 0});
    host.settleScrolls();
    EXPECT_EQ(reported, (std::vector<int>{2, 1}));
    EXPECT_DOUBLE_EQ(leftOf(1), 20);

    // The owner moves the position: the row follows. Item 3 rests where item
    // 2 does (the limit); settling there keeps 3 instead of reporting 2.
    wanted = 3;
    host.invalidate();
    EXPECT_DOUBLE_EQ(leftOf(3), 371 - 191);
    host.settleScrolls();
    EXPECT_EQ(reported, (std::vector<int>{2, 1}));
    EXPECT_DOUBLE_EQ(leftOf(3), 180);

    // A change made with an animation moves the row there over time: half
    // way through a linear second, item 0 (blue) has come half of the 191 pt,
    // so it ends at 120 − 95.5 = 24.5, with white before item 1 at 41.5.
    clock.set(3);
    host.withAnimation(Animation::linear(1), [&] { wanted = 0; });
    EXPECT_DOUBLE_EQ(leftOf(0), 20);
    clock.set(3.5);
    const QImage halfway = renderHost(host, 1, Qt::white);
    EXPECT_EQ(halfway.pixelColor(23, 25), QColor(Qt::blue));
    EXPECT_EQ(halfway.pixelColor(26, 25), QColor(Qt::white));
    EXPECT_EQ(halfway.pixelColor(43, 25), QColor(Qt::red));
    clock.set(4.1);
    EXPECT_FALSE(host.isAnimating());
    EXPECT_EQ(reported, (std::vector<int>{2, 1}));
}
