#include "png/PngRows.h"

#include <algorithm>
#include <cstring>
#include <immintrin.h>

namespace PngRows {

namespace {

// |v| of a byte read as signed: 0..128, which still fits a byte, so sums
// vectorise over byte lanes.
inline uint8_t absSigned(uint8_t v)
{
    return v < 128 ? v : uint8_t(256 - v);
}

// Branch-free in 16-bit lanes: |p - a| = |b - c|, |p - b| = |a - c| and
// |p - c| = |a + b - 2c|, with p = a + b - c.
inline uint8_t paethPredictor(int16_t a, int16_t b, int16_t c)
{
    const int16_t pa = int16_t(b > c ? b - c : c - b);
    const int16_t pb = int16_t(a > c ? a - c : c - a);
    const int16_t pcs = int16_t(a + b - 2 * c);
    const int16_t pc = int16_t(pcs < 0 ? -pcs : pcs);
    const int16_t bc = pb <= pc ? b : c;
    return uint8_t((pa <= pb && pa <= pc) ? a : bc);
}

// Filters one row and sums it in the same pass (one read of the row instead
// of two). `lead` bytes have no pixel to their left.
template <Filter F>
[[gnu::always_inline]] inline uint64_t filterAndSum(const uchar *prior, const uchar *row, size_t bytes, size_t lead, int bpp,
                                                    uchar *out)
{
    uint64_t sum = 0;
    for (size_t i = 0; i < lead; ++i) {
        uint8_t v;
        if constexpr (F == Filter::sub)
            v = row[i];
        else if constexpr (F == Filter::up || F == Filter::paeth)
            v = uint8_t(row[i] - prior[i]);
        else
            v = uint8_t(row[i] - (prior[i] >> 1));
        out[i] = v;
        sum += absSigned(v);
    }
    // In blocks whose byte-lane sums cannot overflow 32 bits.
    for (size_t start = lead; start < bytes; start += 1u << 20) {
        const size_t end = std::min(bytes, start + (1u << 20));
        uint32_t part = 0;
        for (size_t i = start; i < end; ++i) {
            uint8_t v;
            if constexpr (F == Filter::sub)
                v = uint8_t(row[i] - row[i - bpp]);
            else if constexpr (F == Filter::up)
                v = uint8_t(row[i] - prior[i]);
            else if constexpr (F == Filter::average)
                v = uint8_t(row[i] - ((unsigned(row[i - bpp]) + prior[i]) >> 1));
            else
                v = uint8_t(row[i] - paethPredictor(row[i - bpp], prior[i], prior[i - bpp]));
            out[i] = v;
            part += absSigned(v);
        }
        sum += part;
    }
    return sum;
}

} // namespace

bool acceptsFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

namespace {

// B, G, R, A → R, G, B four pixels at a time: each 16 bytes in give 12 out,
// stored as 16 (the last four are written over by the next store), so the
// loop stops while two pixels' room is left and the caller ends the row.
__attribute__((target("ssse3"))) int bgraToRgbShuffled(const uchar *pixels, int width, uchar *samples)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= width; x += 4) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + 4 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(samples + 3 * x), _mm_shuffle_epi8(in, order));
    }
    return x;
}

const bool hasShuffle = __builtin_cpu_supports("ssse3");

} // namespace

void convert(const uchar *pixels, QImage::Format format, int width, Channels channels, uchar *samples)
{
    if (channels == Channels::rgb) {
        // B, G, R, A → R, G, B
        for (int x = hasShuffle ? bgraToRgbShuffled(pixels, width, samples) : 0; x < width; ++x) {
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

[[gnu::always_inline]] inline uint64_t sumOf(const uchar *bytes, size_t count)
{
    uint64_t sum = 0;
    for (size_t start = 0; start < count; start += 1u << 20) {
        const size_t end = std::min(count, start + (1u << 20));
        uint32_t part = 0;
        for (size_t i = start; i < end; ++i)
            part += absSigned(bytes[i]);
        sum += part;
    }
    return sum;
}

uint64_t absoluteSum(const uchar *bytes, size_t count)
{
    return sumOf(bytes, count);
}

namespace {

// The filter trials, built twice below: for AVX2 where the processor has it
// (twice the lanes), and for the baseline.
[[gnu::always_inline]] inline FilteredRow filterTrials(const uchar *prior, const uchar *row, size_t bytes, int bpp,
                                                       uchar *scratch, uchar *out)
{
    if (std::memcmp(row, prior, bytes) == 0) {
        // Up leaves only zeros, the least sum there is. Sub and none reach it
        // too only on a row of zeros (sub keeps the first pixel as it is),
        // and none comes first.
        const bool zeros = std::all_of(row, row + bytes, [](uchar v) { return v == 0; });
        const Filter filter = zeros ? Filter::none : Filter::up;
        out[0] = uint8_t(filter);
        std::memset(out + 1, 0, bytes);
        return {filter, true};
    }
    // The unfiltered row is a candidate too; the other four go to scratch.
    const size_t lead = std::min(size_t(bpp), bytes);
    const uint64_t sums[] = {
        sumOf(row, bytes),
        filterAndSum<Filter::sub>(prior, row, bytes, lead, bpp, scratch),
        filterAndSum<Filter::up>(prior, row, bytes, lead, bpp, scratch + bytes),
        filterAndSum<Filter::average>(prior, row, bytes, lead, bpp, scratch + 2 * bytes),
        filterAndSum<Filter::paeth>(prior, row, bytes, lead, bpp, scratch + 3 * bytes),
    };
    int best = 0;
    for (int f = 1; f <= 4; ++f) {
        if (sums[f] < sums[best])
            best = f;
    }
    out[0] = uint8_t(best);
    if (best != 0 || out + 1 != row)
        std::memcpy(out + 1, best == 0 ? row : scratch + size_t(best - 1) * bytes, bytes);
    return {Filter(best), sums[best] == 0};
}

__attribute__((target("avx2"))) FilteredRow filterWide(const uchar *prior, const uchar *row, size_t bytes, int bpp,
                                                       uchar *scratch, uchar *out)
{
    return filterTrials(prior, row, bytes, bpp, scratch, out);
}

FilteredRow filterBaseline(const uchar *prior, const uchar *row, size_t bytes, int bpp, uchar *scratch, uchar *out)
{
    return filterTrials(prior, row, bytes, bpp, scratch, out);
}

// Chosen when the program starts, by plain code rather than the loader's
// resolver functions, which run before sanitizer runtimes are ready.
const bool hasWideLanes = __builtin_cpu_supports("avx2");

} // namespace

FilteredRow filterAdaptive(const uchar *prior, const uchar *row, size_t bytes, int bpp, uchar *scratch, uchar *out)
{
    return hasWideLanes ? filterWide(prior, row, bytes, bpp, scratch, out) : filterBaseline(prior, row, bytes, bpp, scratch, out);
}

} // namespace PngRows
