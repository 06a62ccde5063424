#include "window/StageLayout.h"
#include "devices/DeviceCatalog.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char *name;
    int count;
    QSizeF tile;
    QSizeF canvas;
    bool comparison;
    double scale;
    int columns;
};

} // namespace

// The worked cases of the fit search, with figures computed by hand.
TEST(StageLayout, FitSearchFindsTheLargestScale)
{
    const FitCase cases[] = {
        // 936 / 430 = 2.1767 against (736 - 40) / 900 = 0.7733.
        {"one device", 1, {430, 900}, {1000, 800}, false, 696.0 / 900.0, 1},
        // One row: (1336 - 192) / 2000 = 0.572 against 758 / 860; two rows 0.3674.
        {"five in a row", 5, {400, 860}, {1400, 900}, true, 0.572, 5},
        // One row 0.745, two rows of two 1.007: capped to 1.
        {"two rows win and are capped", 4, {400, 860}, {1400, 2000}, true, 1.0, 2},
        // 3 x 140 + 2 x 48 > 136 for every row count.
        {"nothing fits", 3, {400, 860}, {200, 900}, true, 0.05, 3},
        // No items: one round, no columns, the height scale (836 - 40) / 1, capped.
        {"no items", 0, {1, 1}, {1000, 900}, false, 1.0, 1},
    };
    for (const FitCase &c : cases) {
        const StageLayout::Fit fit = StageLayout::fit(c.count, c.tile, c.canvas, StageLayout::reserve(c.comparison));
        EXPECT_NEAR(fit.scale, c.scale, 1e-9) << c.name;
        EXPECT_EQ(fit.columns, c.columns) << c.name;
    }
}

TEST(StageLayout, EqualCandidatesKeepTheSmallerRowCount)
{
    // Two 100-point tiles, available 148 x 228: one row gives
    // min((148 - 48) / 200, (228 - 40) / 100) = 0.5, two rows give
    // min(148 / 100, (228 - 48 - 80) / 200) = 0.5.
    const StageLayout::Fit fit = StageLayout::fit(2, {100, 100}, {148 + 64, 228 + 64}, StageLayout::reserve(false));
    EXPECT_DOUBLE_EQ(fit.scale, 0.5);
    EXPECT_EQ(fit.columns, 2) << "the earlier, one-row layout is kept";
}

TEST(StageLayout, ZeroSizesKeepNumbersFinite)
{
    // A tile that measures nothing counts as one point; no item gives 1 x 1.
    EXPECT_EQ(StageLayout::largest({}), QSizeF(1, 1));
    EXPECT_EQ(StageLayout::largest({QSizeF(0, 0)}), QSizeF(1, 1));
    EXPECT_EQ(StageLayout::largest({QSizeF(300, 0), QSizeF(200, 600)}), QSizeF(300, 600));
    EXPECT_EQ(StageLayout::largest({QSizeF(qQNaN(), 10)}), QSizeF(1, 10));
    const StageLayout::Fit zero = StageLayout::fit(2, {0, 0}, {1000, 800}, StageLayout::reserve(false));
    EXPECT_TRUE(std::isfinite(zero.scale));
    EXPECT_GE(zero.scale, 0.05);
    const StageLayout::Fit tiny = StageLayout::fit(1, {400, 800}, {0, 0}, StageLayout::reserve(false));
    EXPECT_EQ(tiny, (StageLayout::Fit{0.05, 1}));
    const StageLayout::Grid empty = StageLayout::grid(0, 1, {1, 1}, 1, StageLayout::reserve(false));
    EXPECT_TRUE(empty.tiles.isEmpty());
    EXPECT_EQ(empty.size, QSizeF(64, 64));
}

TEST(StageLayout, GridPlacesTilesRowByRow)
{
    // Five tiles in two columns at 0.5: columns 200 wide, device area 430,
    // boxes 430 + 78 tall in a comparison.
    const StageLayout::Grid g = StageLayout::grid(5, 2, {400, 860}, 0.5, StageLayout::reserve(true));
    EXPECT_DOUBLE_EQ(g.columnWidth, 200);
    EXPECT_DOUBLE_EQ(g.rowHeight, 430);
    ASSERT_EQ(g.tiles.size(), 5);
    EXPECT_EQ(g.tiles[0], QRectF(32, 32, 200, 508));
    EXPECT_EQ(g.tiles[1], QRectF(32 + 248, 32, 200, 508));
    EXPECT_EQ(g.tiles[4], QRectF(32, 32 + 2 * (508 + 48), 200, 508));
    EXPECT_EQ(g.size, QSizeF(2 * 200 + 48 + 64, 3 * 508 + 2 * 48 + 64));
    // A narrow device keeps the comparison's 140-point column.
    EXPECT_DOUBLE_EQ(StageLayout::grid(1, 1, {100, 200}, 0.5, StageLayout::reserve(true)).columnWidth, 140);
    // A smaller device stands on the row's bottom line, centred in its column.
    const QRectF device = StageLayout::deviceFrame(QRectF(0, 0, 200, 508), {300, 600}, 430, 0.5);
    EXPECT_EQ(device, QRectF(25, 130, 150, 300));
}

// The room below a row holds the device gap (10), the caption and its gap
// (4) in a comparison, and the badge; 78 and 40 stay the least.
TEST(StageLayout, RoomBelowTheDevicesFitsCaptionAndBadge)
{
    const struct {
        bool comparison;
        double captionLines, badge;
        double expected;
    } cases[] = {
        {true, 3 * 17, 26, 91},   // three lines of a wide font: 10 + 51 + 4 + 26
        {true, 3 * 16.4, 24, 88}, // rounded up, never cut by a fraction
        {true, 3 * 12, 20, 78},   // narrow fonts keep the fixed 78
        {false, 3 * 17, 26, 40},  // no caption: 10 + 26 fits in 40
        {false, 0, 34, 44},       // a tall badge alone
    };
    for (const auto &c : cases) {
        const StageLayout::Reserve r = StageLayout::reserve(c.comparison, c.captionLines, c.badge);
        EXPECT_DOUBLE_EQ(r.captionHeight, c.expected) << c.captionLines << " " << c.badge;
        EXPECT_DOUBLE_EQ(r.minimumColumn, c.comparison ? 140 : 0);
    }
    // The grid's boxes carry the larger room.
    const StageLayout::Grid g = StageLayout::grid(2, 2, {400, 860}, 0.5, StageLayout::reserve(true, 51, 26));
    EXPECT_EQ(g.tiles[0], QRectF(32, 32, 200, 430 + 91));
}

TEST(StageLayout, ScrollsAboveTheFitOrWhenNothingFits)
{
    const struct {
        double shown;
        double fit;
        QSizeF grid;
        QSizeF canvas;
        bool scrolls;
    } cases[] = {
        {1.0, 0.5, {1800, 1400}, {1000, 800}, true},   // zoomed in
        {0.5005, 0.5, {900, 700}, {1000, 800}, false}, // within the margin
        {0.3, 0.5, {500, 400}, {1000, 800}, false},    // zoomed out: centred, still
        {0.5, 0.5, {900, 700}, {1000, 800}, false},    // at the fit
        // Three 140-point columns on a 200-point canvas: the fit is 0.05 but
        // the row is wider than the canvas, so it scrolls.
        {0.05, 0.05, {580, 200}, {200, 900}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StageLayout::scrolls(c.shown, c.fit, c.grid, c.canvas), c.scrolls) << c.shown;
}

TEST(StageLayout, ThreeTilesOnATinyCanvasScrollAtTheFit)
{
    const QSizeF canvas(200, 900);
    const StageLayout::Fit fit = StageLayout::fit(3, {400, 860}, canvas, StageLayout::reserve(true));
    EXPECT_EQ(fit, (StageLayout::Fit{0.05, 3}));
    const StageLayout::Grid g = StageLayout::grid(3, fit.columns, {400, 860}, fit.scale, StageLayout::reserve(true));
    EXPECT_DOUBLE_EQ(g.columnWidth, 140);
    EXPECT_TRUE(StageLayout::scrolls(fit.scale, fit.scale, g.size, canvas));
    // The content is as wide as the grid, so the outer tiles are reachable.
    const StageLayout::Placement p = StageLayout::place(g.size, canvas, true);
    EXPECT_DOUBLE_EQ(p.content.width(), g.size.width());
    EXPECT_DOUBLE_EQ(p.gridOrigin.x(), 0);
    EXPECT_DOUBLE_EQ(p.content.height(), 900);
    EXPECT_GT(p.gridOrigin.y(), 0) << "centred where it is smaller";
}

TEST(StageLayout, StillGridIsCentredInTheCanvas)
{
    const StageLayout::Placement p = StageLayout::place({600, 400}, {1000, 800}, false);
    EXPECT_EQ(p.content, QSizeF(1000, 800));
    EXPECT_EQ(p.gridOrigin, QPointF(200, 200));
}

TEST(StageLayout, MeasuresTheDrawnDevice)
{
    const DeviceModel duo = DeviceCatalog::duoModel();
    const QSizeF open = StageLayout::measure({duo, DeviceOrientation::landscapeLeft, true}, true);
    EXPECT_NEAR(open.width(), 979.5657071339173, 1e-9);
    EXPECT_NEAR(open.height(), 701.0500625782228, 1e-9);
    EXPECT_EQ(StageLayout::measure({duo, DeviceOrientation::landscapeLeft, true}, false), QSizeF(951, 669));
    // A Mac is never exchanged.
    const DeviceModel mac = DeviceCatalog::macModel();
    EXPECT_EQ(StageLayout::measure({mac, DeviceOrientation::landscapeRight, false}, true),
              StageLayout::measure({mac, DeviceOrientation::portrait, false}, true));
}
