#pragma once

#include <QImage>
#include <QSize>

// Turns a decoded video picture in 4:2:0 YUV (three planes, or the chroma
// interleaved in one) into an RGB image on the processor. The players' own
// conversion draws through the graphics stack of a display platform, which
// stalls the decoder while it waits for it; this one never leaves the CPU.
namespace YuvImage {

struct Planes {
    QSize size; // luma samples
    const uchar *y = nullptr;
    int yStride = 0;
    const uchar *u = nullptr; // Cb
    const uchar *v = nullptr; // Cr
    int uvStride = 0;
    int uvStep = 1;         // 2 where Cb and Cr interleave (NV12, NV21)
    bool fullRange = false; // 0..255 instead of the video range 16..235
    bool bt709 = false;     // else BT.601
};

// An RGB32 image of `planes.size`; null for an empty size or missing planes.
QImage toImage(const Planes &planes);

} // namespace YuvImage
