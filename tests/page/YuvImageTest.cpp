/*
 * Converts tiny one-colour YUV pictures to RGB and compares them with known colours, running each
 * colour through both separate and interleaved chroma. The helper fills the plane buffers and
 * describes them by pointer, stride and step, so both layouts go through the same toImage call.
 */
#include "page/YuvImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 4 x 2 picture of one colour, its chroma as separate planes or interleaved.
QImage convert(int y, int u, int v, bool interleaved, bool fullRange, bool bt709)
{
    // The planes are handed over as raw pointers; static storage keeps them alive after the
    // return, and the next call overwrites them.
    static std::vector<uchar> luma, cb, cr, uv;
    luma.assign(4 * 2, uchar(y));
    // Chroma has half the resolution both ways, so a 4 x 2 picture needs 2 x 1 samples of each.
    cb.assign(2, uchar(u));
    cr.assign(2, uchar(v));
    uv = {uchar(u), uchar(v), uchar(u), uchar(v)};
    YuvImage::Planes p;
    p.size = QSize(4, 2);
    p.y = luma.data();
    p.yStride = 4;
    p.u = interleaved ? uv.data() : cb.data();
    // Interleaved, v starts one byte after u in the same buffer, and a step of 2 skips the other
    // component.
    p.v = interleaved ? uv.data() + 1 : cr.data();
    p.uvStride = interleaved ? 4 : 2;
    p.uvStep = interleaved ? 2 : 1;
    p.fullRange = fullRange;
    p.bt709 = bt709;
    return YuvImage::toImage(p);
}

} // namespace

TEST(YuvImageTest, KnownColoursInEveryLayoutAndRange)
{
    const struct {
        const char *name;
        int y, u, v;
        bool fullRange, bt709;
        QColor expected;
    } cases[] = {
        {"video-range black", 16, 128, 128, false, false, QColor(0, 0, 0)},
        {"video-range white", 235, 128, 128, false, false, QColor(255, 255, 255)},
        {"full-range grey", 128, 128, 128, true, false, QColor(128, 128, 128)},
        {"BT.601 red", 81, 90, 240, false, false, QColor(255, 0, 0)},
        {"BT.601 navy of the demo clip", 51, 144, 119, false, false, QColor(0x1B, 0x2A, 0x4A)},
        {"BT.709 green", 173, 42, 26, false, true, QColor(0, 255, 0)},
        {"full-range BT.601 blue", 29, 255, 107, true, false, QColor(0, 0, 255)},
    };
    for (const auto &c : cases) {
        for (const bool interleaved : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (interleaved ? " interleaved" : " planar"));
            const QImage image = convert(c.y, c.u, c.v, interleaved, c.fullRange, c.bt709);
            ASSERT_EQ(image.size(), QSize(4, 2));
            // Opposite corners: (3, 1) reads the last luma byte and the second chroma sample, so a
            // wrong stride or step can show.
            for (const QPoint at : {QPoint(0, 0), QPoint(3, 1)}) {
                const QColor got = image.pixelColor(at);
                // Integer YUV only approximates these colours: BT.601 red has 1.164 * (81 - 16) +
                // 1.596 * (240 - 128), about 254.4, for its red channel.
                EXPECT_NEAR(got.red(), c.expected.red(), 3);
                EXPECT_NEAR(got.green(), c.expected.green(), 3);
                EXPECT_NEAR(got.blue(), c.expected.blue(), 3);
            }
        }
    }
    YuvImage::Planes none;
    EXPECT_TRUE(YuvImage::toImage(none).isNull());
}
