/*
 * Lays out a row of tiles wider than its page inside a horizontal strip and checks tile positions
 * by tag, then the pixels of a rendered picture. The layout must be the same for still and live
 * rendering, so the shared helper takes that mode as its argument. A separate test covers the text
 * size and still-rendering values kept in the environment.
 */
#include "page/HorizontalStrip.h"

#include "page/PageEnvironment.h"

#include "kit/Host.h"
#include "kit/Render.h"

#include <gtest/gtest.h>

namespace {

// Five 100 x 50 tiles 10 apart: a row 540 wide, shown in a 250-wide page.
kit::View row()
{
    std::vector<kit::View> tiles;
    for (int i = 0; i < 5; ++i)
        tiles.push_back(kit::color(QColor(Qt::gray)).frame(100, 50).tag(QStringLiteral("tile%1").arg(i)));
    return kit::hstack(10, tiles);
}

// Gives the frames by tag for a 250 x 400 page; they are returned by value and so outlive the
// local host.
QMap<QString, QRectF> layOut(bool still)
{
    kit::Host host([] { return kit::vstack(0, {horizontalStrip(row()).tag(QStringLiteral("strip")), kit::spacer()}); });
    kit::Environment env;
    PageEnvironment::setStaticRendering(env, still);
    host.setEnvironment(env);
    host.layout(QSizeF(250, 400));
    return host.frames();
}

} // namespace

TEST(HorizontalStripTest, TakesTheOfferedWidthAndStartsAtTheLeadingEdge)
{
    for (const bool still : {true, false}) {
        const QMap<QString, QRectF> frames = layOut(still);
        const QRectF strip = frames.value("strip");
        EXPECT_DOUBLE_EQ(strip.x(), 0) << "still " << still;
        // Also catches a missing tag, whose default rectangle would pass the check of x.
        EXPECT_DOUBLE_EQ(strip.width(), 250) << "still " << still;
        for (int i = 0; i < 5; ++i) {
            const QRectF tile = frames.value(QStringLiteral("tile%1").arg(i));
            // Tiles beyond the page keep their frames: the last one starts at 440, far past 250.
            EXPECT_DOUBLE_EQ(tile.x(), 110.0 * i) << "still " << still << " tile " << i;
            EXPECT_DOUBLE_EQ(tile.width(), 100) << "still " << still << " tile " << i;
        }
    }
}

TEST(PageEnvironmentTest, TextSizeDefaultsToLargeAndRoundTrips)
{
    kit::Environment env;
    EXPECT_EQ(PageEnvironment::iosTextSize(env), IOSTextSize(IOSTextSize::large));
    EXPECT_FALSE(PageEnvironment::staticRendering(env));
    for (const IOSTextSize &size : IOSTextSize::allCases()) {
        PageEnvironment::setIOSTextSize(env, size);
        EXPECT_EQ(PageEnvironment::iosTextSize(env), size);
    }
    // Written to the field directly, past the setter, to reach values that no IOSTextSize stands
    // for.
    env.textSize = kit::TextSize(99); // out of range: the nearest size
    EXPECT_EQ(PageEnvironment::iosTextSize(env), IOSTextSize(IOSTextSize::xxxLarge));
    env.textSize = kit::TextSize(-99);
    EXPECT_EQ(PageEnvironment::iosTextSize(env), IOSTextSize(IOSTextSize::xSmall));
}

TEST(HorizontalStripTest, StillRowIsCutAtTheEdgeOfItsSpace)
{
    // The strip gets 250 of a 400-wide picture; the tiles beyond 250 must not show.
    const kit::View page =
        horizontalStrip(row()).frame(250, 50, kit::Alignment::topLeading()).frame(400, 50, kit::Alignment::topLeading());
    // At scale 1 a pixel is a point, and the black ground shows wherever nothing is drawn.
    const QImage picture = kit::renderView(page, kit::Proposal::of(400, 50), 1, kit::Environment{}, Qt::black);
    EXPECT_EQ(picture.pixel(50, 25), QColor(Qt::gray).rgb());  // first tile
    EXPECT_EQ(picture.pixel(240, 25), QColor(Qt::gray).rgb()); // third tile, inside
    // The third tile spans 220 to 320, so without the cut this pixel would be gray.
    EXPECT_EQ(picture.pixel(300, 25), qRgb(0, 0, 0));          // third tile again, beyond the edge
}
