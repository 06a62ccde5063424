/*
 * Converts YUV planes to RGB with integer arithmetic, one pixel at a time. The coefficients and
 * scales are chosen once per picture from its matrix and range, then applied in the loop with
 * rounding and clamping.
 */
#include "page/YuvImage.h"

#include <algorithm>

namespace YuvImage {

namespace {

uchar clamp(int value)
{
    return uchar(std::clamp(value, 0, 255));
}

} // namespace

QImage toImage(const Planes &p)
{
    if (p.size.isEmpty() || !p.y || !p.u || !p.v)
        return {};
    // Fixed-point coefficients (times 256) of the inverse matrices.
    const int rv = p.bt709 ? 403 : 359;
    const int gu = p.bt709 ? 48 : 88;
    const int gv = p.bt709 ? 120 : 183;
    // Video range luma 235 gives (219 * 298 + 128) >> 8 = 255, and luma 16 gives 0.
    const int bu = p.bt709 ? 475 : 454;
    // Video range: luma 16..235 and chroma 16..240 stretched to full range.
    const int yScale = p.fullRange ? 256 : 298;
    const int yOffset = p.fullRange ? 0 : 16;
    const int cScale = p.fullRange ? 256 : 292;
    QImage image(p.size, QImage::Format_RGB32);
    for (int row = 0; row < p.size.height(); ++row) {
        const uchar *y = p.y + qsizetype(row) * p.yStride;
        // One chroma sample serves a block of 2 by 2 pixels, so rows 0 and 1 both read chroma row
        // 0.
        const uchar *u = p.u + qsizetype(row / 2) * p.uvStride;
        const uchar *v = p.v + qsizetype(row / 2) * p.uvStride;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int col = 0; col < p.size.width(); ++col) {
            const int luma = (int(y[col]) - yOffset) * yScale;
            const int cb = (int(u[(col / 2) * p.uvStep]) - 128) * cScale / 256;
            const int cr = (int(v[(col / 2) * p.uvStep]) - 128) * cScale / 256;
            // Luma still carries the factor 256, as do the coefficients; adding 128 rounds the
            // shift. Bright saturated input can exceed 255, hence the clamp.
            out[col] = qRgb(clamp((luma + rv * cr + 128) >> 8), clamp((luma - gu * cb - gv * cr + 128) >> 8),
                            clamp((luma + bu * cb + 128) >> 8));
        }
    }
    return image;
}

} // namespace YuvImage
