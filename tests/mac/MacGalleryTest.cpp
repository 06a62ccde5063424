#include "mac/MacGallery.h"

#include "MacFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace MacFixture;

TEST(MacGallery, BoxFitsEachItemIntoTheArea)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *name;
        QSizeF area;
        double w, h;
        QSizeF box;
    } cases[] = {
        // 1060 × 800 leaves 920 × 680: a 16:10 screenshot is held by the width…
        {"landscape in the Mac page area", {1060, 800}, 2880, 1800, {920, 575}},
        // …a tall one by the height.
        {"portrait", {1060, 800}, 1000, 2000, {340, 680}},
        {"square", {1060, 800}, 500, 500, {680, 680}},
        {"landscape in a tall area", {600, 2000}, 1920, 1080, {460, 258.75}},
        // No usable pixel size: the Mac screenshot's 16:10.
        {"width 0", {1060, 800}, 0, 1800, {920, 575}},
        {"height 0", {1060, 800}, 2880, 0, {920, 575}},
        {"negative width", {1060, 800}, -5, 1800, {920, 575}},
        {"infinite height", {1060, 800}, 2880, inf, {920, 575}},
        {"not a number", {1060, 800}, nan, 1800, {920, 575}},
        // An area smaller than the margins gives an empty box, never a negative one.
        {"area too small", {100, 100}, 2880, 1800, {0, 0}},
    };
    for (const auto &c : cases) {
        const QSizeF box = MacGallery::box(c.area, c.w, c.h);
        EXPECT_DOUBLE_EQ(box.width(), c.box.width()) << c.name;
        EXPECT_DOUBLE_EQ(box.height(), c.box.height()) << c.name;
    }
}

TEST(MacGallery, StepsStayWithinTheItems)
{
    const struct {
        int current, delta, count, result;
    } steps[] = {
        {0, -1, 3, 0}, {0, +1, 3, 1}, {2, +1, 3, 2}, {1, -1, 3, 0}, {0, +1, 1, 0}, {0, -1, 1, 0}, // one item: both ways stay
        {0, +1, 0, 0}, {4, -1, 0, 4},                                                             // no items: nothing moves
    };
    for (const auto &s : steps)
        EXPECT_EQ(MacGallery::stepped(s.current, s.delta, s.count), s.result) << s.current << " " << s.delta << " of " << s.count;

    // The index is clamped at every drawing; no items means no index at all.
    EXPECT_EQ(MacGallery::clamped(7, 3), 2);
    EXPECT_EQ(MacGallery::clamped(-2, 3), 0);
    EXPECT_EQ(MacGallery::clamped(1, 3), 1);
    EXPECT_EQ(MacGallery::clamped(0, 0), std::nullopt);
}

TEST(MacGallery, DrawsTheClampedItemAndHidesArrowsAtTheEnds)
{
    // Opened past the end (the media shrank): the last item, its right arrow hidden.
    const auto build = [](MediaChoice choice, int start) {
        return layOut([choice, start] { return MacGallery{choice, start, {}, QSizeF(1060, 800)}.view(); }, true);
    };
    MediaChoice two = macChoice(0, 0);
    two.screenshots = {artwork(2880, 1800), artwork(1000, 1000)};
    Laid past = build(two, 9);
    ASSERT_TRUE(past.has("mac.gallery.box"));
    EXPECT_EQ(past.frame("mac.gallery.box").size(), QSizeF(680, 680));
    // A tap on the hidden right arrow does not step; the left one does.
    past.tap("mac.gallery.next");
    EXPECT_EQ(past.frame("mac.gallery.box").size(), QSizeF(680, 680));
    past.tap("mac.gallery.previous");
    EXPECT_EQ(past.frame("mac.gallery.box").size(), QSizeF(920, 575));

    // Without media the gallery draws nothing, and keys step nothing.
    Laid none = build(macChoice(0, 0), 0);
    EXPECT_FALSE(none.has("mac.gallery"));
    EXPECT_FALSE(none.host->key(Qt::Key_Right));
}
