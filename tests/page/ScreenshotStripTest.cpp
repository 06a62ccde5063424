/*
 * Checks a row of media tiles: the size of a tile, the order in which videos and screenshots are
 * numbered, and how tiles react to taps and hovering. The static functions are tested with plain
 * numbers, the view through a host with the tiles found by their tag. The indices reported by taps
 * and those from screenshotIndex follow one numbering, with videos before screenshots.
 */
#include "page/ScreenshotStrip.h"

#include "WidgetFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using WidgetFixture::artwork;

TEST(ScreenshotStripTest, TileSizes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The width comes from the layout and the shape, the height from the ratio. On a narrow page a
    // portrait tile takes 65 % of the content, 353 × 0.65 = 229.45, and a landscape one all of it.
    // On a wide page two landscape tiles share the row, (600 - 12) / 2 = 294, or three portrait
    // ones, (600 - 2 × 12) / 3 = 192.
    const struct {
        const char *name;
        qint64 w, h;
        double contentWidth, spacing;
        bool wide;
        double width, height;
    } cases[] = {
        {"portrait phone shot", 1290, 2796, 353, 12, false, 229.45, 497.32},
        {"landscape on a wide page", 2732, 2048, 600, 12, true, 294, 220.39},
        {"portrait on a wide page", 1290, 2796, 600, 12, true, 192, 416.15},
        {"landscape on a phone", 2796, 1290, 353, 12, false, 353, 162.86},
        {"square counts as portrait", 1000, 1000, 353, 12, false, 229.45, 229.45},
        // No usable size: a square portrait tile instead of a division by zero.
        {"zero width", 0, 2796, 353, 12, false, 229.45, 229.45},
        {"zero height", 1290, 0, 353, 12, false, 229.45, 229.45},
        {"negative size", -4, -3, 600, 12, true, 192, 192},
        {"content width not a number", 1290, 2796, nan, 12, false, 0, 0},
        // Absurd store sizes are laid out at 10:1 and 1:10 at most.
        {"1 x 10^12 portrait", 1, 1'000'000'000'000, 353, 12, false, 229.45, 2294.5},
        {"10^12 x 1 landscape", 1'000'000'000'000, 1, 353, 12, false, 353, 35.3},
    };
    for (const auto &c : cases) {
        const QSizeF size = ScreenshotStrip::tileSize(c.w, c.h, c.contentWidth, c.spacing, c.wide);
        EXPECT_NEAR(size.width(), c.width, 0.01) << c.name;
        EXPECT_NEAR(size.height(), c.height, 0.01) << c.name;
    }
}

TEST(ScreenshotStripTest, CornerFactorAndMediaOrder)
{
    EXPECT_DOUBLE_EQ(ScreenshotStrip::cornerFactor(WidgetFixture::choice(DeviceFamily::iPhone)), 0.1279);
    // The family alone does not settle the factor: the same family built with other arguments gets
    // 0.04.
    EXPECT_DOUBLE_EQ(ScreenshotStrip::cornerFactor(WidgetFixture::choice(DeviceFamily::iPhone, false, std::nullopt)), 0.04);

    MediaChoice c = WidgetFixture::choice(DeviceFamily::iPhone);
    // Both screenshots have the same size, so the third argument is what sets them apart when the
    // order is checked.
    c.screenshots = {artwork(1, 2, "s0"), artwork(1, 2, "s1")};
    c.videos = {WidgetFixture::video(3, 4)};
    const QList<Artwork> items = ScreenshotStrip::mediaArtworks(c);
    ASSERT_EQ(items.size(), 3);
    // A video is represented by its preview frame.
    EXPECT_EQ(items[0], c.videos[0].previewFrame);
    EXPECT_EQ(items[1], c.screenshots[0]);
    // The number of videos is added to the screenshot's own index: 1 + 1 = 2.
    EXPECT_EQ(ScreenshotStrip::screenshotIndex(c, 1), 2);
}

TEST(ScreenshotStripTest, TapsReportMediaIndicesVideosFirst)
{
    MediaChoice c = WidgetFixture::choice(DeviceFamily::iPhone);
    // Videos without a playable address still get their tile.
    c.videos = {WidgetFixture::video(1290, 2796, std::nullopt),
                WidgetFixture::video(1290, 2796, QStringLiteral("file:///etc/passwd"))};
    c.screenshots = {artwork(1290, 2796), artwork(1290, 2796), artwork(2796, 1290)};
    QList<int> selected;
    // The five tiles end at about 1339 pt (20 + 4 × 229.45 + 353 + 4 × 12), so a width of 3000
    // keeps them all within reach of a tap without scrolling.
    const auto laid = WidgetFixture::layOut(
        [c, &selected] {
            return ScreenshotStrip{c, 353, 20, [&selected](int i) { selected.append(i); }, 12}.view();
        },
        QSizeF(3000, 1000));
    const QList<QRectF> tiles = laid.all("strip.tile");
    ASSERT_EQ(tiles.size(), 5);
    EXPECT_DOUBLE_EQ(tiles[0].left(), 20);
    for (int i = 0; i < tiles.size(); ++i) {
        // Tiles sit side by side 12 apart, aligned at their tops.
        EXPECT_DOUBLE_EQ(tiles[i].top(), tiles[0].top());
        if (i > 0) {
            EXPECT_NEAR(tiles[i].left() - tiles[i - 1].right(), 12, 1e-9);
        }
        // A cut-off corner still belongs to the tile.
        EXPECT_TRUE(laid.host->tap(tiles[i].topLeft() + QPointF(0.5, 0.5)));
    }
    EXPECT_EQ(selected, (QList<int>{0, 1, 2, 3, 4}));
    // The last screenshot is the landscape one and fills the content width.
    EXPECT_NEAR(tiles[4].width(), 353, 1e-9);

    laid.host->hover(tiles[2].center());
    EXPECT_EQ(laid.host->cursor(), Qt::PointingHandCursor);
}

TEST(ScreenshotStripTest, WithoutActionOrMediaNothingReacts)
{
    MediaChoice c = WidgetFixture::choice(DeviceFamily::iPhone);
    c.screenshots = {artwork(1290, 2796)};
    const auto inert = WidgetFixture::layOut([c] { return ScreenshotStrip{c, 353, 20, {}, 12}.view(); }, QSizeF(393, 800));
    const QRectF tile = inert.frame("strip.tile");
    // Without this the checks below would also pass if there were no tile at all.
    ASSERT_FALSE(tile.isEmpty());
    EXPECT_FALSE(inert.host->tap(tile.center()));
    inert.host->hover(tile.center());
    EXPECT_EQ(inert.host->cursor(), Qt::ArrowCursor);

    const MediaChoice none = WidgetFixture::choice(DeviceFamily::iPhone);
    // An action is given this time, so the lack of tiles can only come from the lack of media.
    const auto empty = WidgetFixture::layOut(
        [none] {
            return ScreenshotStrip{none, 353, 20, [](int) {}, 12}.view();
        },
        QSizeF(393, 800));
    EXPECT_TRUE(empty.all("strip.tile").isEmpty());
}
