#include "png/PngRows.h"

#include <cstdlib>
#include <cstring>

namespace PngRows {

namespace {

inline uint8_t paethPredictor(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return uint8_t((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
}

} // namespace

bool acceptsFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

void convert(const uchar *pixels, QImage::Format format, int width, Channels channels, uchar *samples)
{
    if (channels == Channels::rgb) {
        // B, G, R, A → R, G, B
        for (int x = 0; x < width; ++x) {
            samples[3 * x] = pixels[4 * x + 2];
            samples[3 * x + 1] = pixels[4 * x + 1];
            samples[3 * x + 2] = pixels[4 * x];
        }
        return;
    }
    Q_ASSERT(format != QImage::Format_ARGB32_Premultiplied);
    const uchar opaque = format == QImage::Format_RGB32 ? 0xff : 0;
    for (int x = 0; x < width; ++x) {
        samples[4 * x] = pixels[4 * x + 2];
        samples[4 * x + 1] = pixels[4 * x + 1];
        samples[4 * x + 2] = pixels[4 * x];
        samples[4 * x + 3] = pixels[4 * x + 3] | opaque;
    }
}

void filterRow(Filter filter, const uchar *prior, const uchar *row, size_t bytes, int bpp, uchar *out)
{
    const size_t lead = std::min(size_t(bpp), bytes); // bytes with no pixel to their left
    switch (filter) {
    case Filter::none:
        std::memcpy(out, row, bytes);
        return;
    case Filter::sub:
        std::memcpy(out, row, lead);
        for (size_t i = lead; i < bytes; ++i)
            out[i] = uint8_t(row[i] - row[i - bpp]);
        return;
    case Filter::up:
        for (size_t i = 0; i < bytes; ++i)
            out[i] = uint8_t(row[i] - prior[i]);
        return;
    case Filter::average:
        for (size_t i = 0; i < lead; ++i)
            out[i] = uint8_t(row[i] - (prior[i] >> 1));
        for (size_t i = lead; i < bytes; ++i)
            out[i] = uint8_t(row[i] - ((unsigned(row[i - bpp]) + prior[i]) >> 1));
        return;
    case Filter::paeth:
        for (size_t i = 0; i < lead; ++i)
            out[i] = uint8_t(row[i] - prior[i]); // the predictor with a = c = 0 is b
        for (size_t i = lead; i < bytes; ++i)
            out[i] = uint8_t(row[i] - paethPredictor(row[i - bpp], prior[i], prior[i - bpp]));
        return;
    }
}

uint64_t absoluteSum(const uchar *bytes, size_t count)
{
    uint64_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const int v = int8_t(bytes[i]);
        sum += unsigned(v < 0 ? -v : v);
    }
    return sum;
}

Filter filterAdaptive(const uchar *prior, const uchar *row, size_t bytes, int bpp, uchar *scratch, uchar *out)
{
    // The unfiltered row is a candidate too; the other four go to scratch.
    Filter best = Filter::none;
    uint64_t bestSum = absoluteSum(row, bytes);
    const uchar *bestBytes = row;
    for (int f = 1; f <= 4; ++f) {
        uchar *candidate = scratch + size_t(f - 1) * bytes;
        filterRow(Filter(f), prior, row, bytes, bpp, candidate);
        const uint64_t sum = absoluteSum(candidate, bytes);
        if (sum < bestSum) {
            best = Filter(f);
            bestSum = sum;
            bestBytes = candidate;
        }
    }
    out[0] = uint8_t(best);
    std::memcpy(out + 1, bestBytes, bytes);
    return best;
}

} // namespace PngRows
