/*
 * Softens an image with sliding averages instead of a true Gaussian kernel. gaussianBlur takes
 * three odd widths from boxesForGauss and, for each, runs boxLine over all rows and then all
 * columns, so every pass works on the output of the one before. boxLine writes into a scratch line
 * that is copied back afterwards, because it still reads source pixels behind the one it is
 * writing.
 */
#include "kit/paint/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kit {
namespace {

// Box widths whose three successive passes approximate a Gaussian of `sigma`
// (the usual ideal-average-filter construction); cost is independent of sigma.
std::vector<int> boxesForGauss(double sigma, int n)
{
    const double wIdeal = std::sqrt(12 * sigma * sigma / n + 1);
    int wl = int(std::floor(wIdeal));
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    // Number of passes that use the smaller width, so the summed variance comes close to sigma
    // squared. For sigma 2 and n 3, wIdeal is 4.12, wl 3, wu 5 and mIdeal 1.5, which gives widths
    // 3, 3, 5.
    const double mIdeal = (12 * sigma * sigma - n * wl * wl - 4 * n * wl - 3 * n) / (-4 * wl - 4);
    const int m = int(std::round(mIdeal));
    std::vector<int> sizes;
    for (int i = 0; i < n; ++i)
        sizes.push_back(i < m ? wl : wu);
    return sizes;
}

// One box pass along a line of premultiplied pixels (every `stride`-th) into a
// packed line; outside the line is transparent.
void boxLine(const quint32 *src, int stride, quint32 *dst, int count, int radius)
{
    const int width = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        const quint32 p = src[index * stride];
        sum[0] += sign * int(p >> 24);
        sum[1] += sign * int((p >> 16) & 0xff);
        sum[2] += sign * int((p >> 8) & 0xff);
        sum[3] += sign * int(p & 0xff);
    };
    for (int k = -radius; k <= radius; ++k)
        add(k, 1);
    for (int i = 0; i < count; ++i) {
        // Adding half the width rounds to the nearest level instead of down.
        auto c = [&](int v) { return quint32(std::clamp((v + width / 2) / width, 0, 255)); };
        dst[i] = (c(sum[0]) << 24) | (c(sum[1]) << 16) | (c(sum[2]) << 8) | c(sum[3]);
        add(i - radius, -1);
        add(i + radius + 1, 1);
    }
}

} // namespace

void gaussianBlur(QImage &image, double sigma)
{
    if (sigma <= 0.1 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    const int stride = int(image.bytesPerLine() / 4);
    // bits() detaches the image, so copies sharing its pixels stay unblurred.
    auto *bits = reinterpret_cast<quint32 *>(image.bits());
    std::vector<quint32> line(size_t(std::max(w, h)));
    std::vector<quint32> column(static_cast<size_t>(h));
    for (int box : boxesForGauss(sigma, 3)) {
        const int radius = (box - 1) / 2;
        // A width of 1 changes nothing; sigma 0.5 yields 1, 1, 1.
        if (radius <= 0)
            continue;
        for (int y = 0; y < h; ++y) {
            quint32 *row = bits + y * stride;
            boxLine(row, 1, line.data(), w, radius);
            std::copy(line.begin(), line.begin() + w, row);
        }
        for (int x = 0; x < w; ++x) {
            boxLine(bits + x, stride, column.data(), h, radius);
            for (int y = 0; y < h; ++y)
                bits[x + y * stride] = column[size_t(y)];
        }
    }
}

} // namespace kit
