/*
 * Exercises the row steps of PNG encoding: turning pixels into samples, choosing a filter per row
 * and summing the filtered bytes. The filter tests build rows whose best filter is known in
 * advance, then check the choice, the filter byte written before the data and the blank flag.
 * absoluteSum serves there to confirm zeros and has its own test at the end.
 */
#include "png/PngRows.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <vector>

using PngRows::Filter;

namespace {

// Independent reference for the Paeth predictor: picks whichever of left (a), above (b) and upper
// left (c) is nearest to a + b - c, with ties going to a, then b. For 6, 12, 10 the estimate is 8,
// a and c are both 2 away, and a wins.
int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

} // namespace

// Rows built so that exactly one filter turns them into zeros: the adaptive
// choice must find it. Rows are RGB (3 bytes a pixel), 40 pixels.
TEST(PngRows, AdaptiveFilterPicksTheLeastSum)
{
    constexpr int bpp = 3;
    constexpr size_t bytes = 120;
    QRandomGenerator random(11);
    std::vector<uchar> prior(bytes);
    for (uchar &v : prior)
        v = uchar(random.bounded(256));

    struct Case {
        const char *name;
        Filter want;
        // Gets the row while it is being filled from the left, so it may read only positions below
        // i.
        std::function<uchar(const std::vector<uchar> &row, size_t i)> value;
    };
    // The ramp is the one row not reduced to zeros: each channel rises by 7 a pixel, so sub leaves
    // 0, 1, 2 and then 7 in every byte, still the smallest sum. Values past 255 wrap, which byte
    // differences absorb.
    const Case cases[] = {
        {"zeros stay unfiltered (ties go to none)", Filter::none, [](auto &, size_t) { return uchar(0); }},
        {"a ramp along the row", Filter::sub, [](auto &, size_t i) { return uchar(i / 3 * 7 + i % 3); }},
        {"the row above again", Filter::up, [&](auto &, size_t i) { return prior[i]; }},
        {"the mean of left and above", Filter::average,
         [&](auto &row, size_t i) { return uchar(((i < bpp ? 0 : row[i - bpp]) + prior[i]) / 2); }},
        {"the Paeth prediction", Filter::paeth,
         [&](auto &row, size_t i) {
             // The offset of 97 on the first pixel keeps this row apart from the one above.
             // Without it, left and upper left would be equal, the prediction would be the byte
             // above, and the whole row would copy prior, making up fit as well.
             return i < bpp ? uchar(prior[i] + 97) : uchar(paeth(row[i - bpp], prior[i], prior[i - bpp]));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uchar> row(bytes);
        for (size_t i = 0; i < bytes; ++i)
            row[i] = c.value(row, i);
        // Scratch has room for four rows, and out has one byte more than the row for the filter
        // type.
        std::vector<uchar> scratch(4 * bytes), out(bytes + 1);
        const PngRows::FilteredRow filtered =
            PngRows::filterAdaptive(prior.data(), row.data(), bytes, bpp, scratch.data(), out.data());
        EXPECT_EQ(int(filtered.filter), int(c.want));
        EXPECT_EQ(out[0], uchar(c.want));
        EXPECT_EQ(filtered.blank, PngRows::absoluteSum(out.data() + 1, bytes) == 0);

        // In place, over the row behind its filter byte: the same bytes.
        std::vector<uchar> inPlace(bytes + 1);
        // Input starts at byte 1 and output at byte 0, so each filtered byte lands on its own
        // source byte. Storing results from left to right too early would destroy the left
        // neighbour that later bytes still need.
        std::copy(row.begin(), row.end(), inPlace.begin() + 1);
        PngRows::filterAdaptive(prior.data(), inPlace.data() + 1, bytes, bpp, scratch.data(), inPlace.data());
        EXPECT_EQ(inPlace, out);
        // Sub is left out because the ramp keeps its 7s, and the first pixel is skipped because
        // the Paeth row keeps its 97s there.
        if (c.want != Filter::none && c.want != Filter::sub) {
            EXPECT_EQ(PngRows::absoluteSum(out.data() + 1 + bpp, bytes - bpp), 0u);
        }
    }
}

// A row equal to the one above is all zeros once filtered: up, or none
// when the row itself is zeros.
TEST(PngRows, RowLikeTheOneAboveFiltersToZeros)
{
    const std::vector<uchar> zeros(30, 0), plain = [] {
        std::vector<uchar> row(30);
        // Every pixel is 250, 17, 17, so sub would clear all but the first pixel and leave 6 + 17
        // + 17 = 40, while up leaves 0.
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = uchar(i % 3 == 0 ? 250 : 17);
        return row;
    }();
    for (const auto &[row, want] : {std::pair{zeros, Filter::none}, std::pair{plain, Filter::up}}) {
        // Prefilled with 0xaa so that a byte the filter fails to write can't pass for a zero.
        std::vector<uchar> scratch(4 * row.size()), out(row.size() + 1, 0xaa);
        const PngRows::FilteredRow filtered =
            PngRows::filterAdaptive(row.data(), row.data(), row.size(), 3, scratch.data(), out.data());
        EXPECT_EQ(int(filtered.filter), int(want));
        EXPECT_TRUE(filtered.blank);
        EXPECT_EQ(out[0], uchar(want));
        EXPECT_EQ(PngRows::absoluteSum(out.data() + 1, row.size()), 0u);
    }
}

// Rows of every width up to a few blocks of the vector loop and past them,
// each byte where a decoder expects it and nothing written beyond the row.
TEST(PngRows, ConvertsRowsToSamples)
{
    QRandomGenerator random(5);
    for (const auto channels : {PngRows::Channels::rgb, PngRows::Channels::rgba}) {
        for (int width = 1; width <= 40; ++width) {
            SCOPED_TRACE(width);
            auto pixels = std::vector<QRgb>(size_t(width));
            for (QRgb &p : pixels)
                p = random.generate();
            const int bpp = PngRows::bytesPerPixel(channels);
            // The 16 extra bytes act as a guard: a vector store running past the row would change
            // their 0x5a.
            std::vector<uchar> samples(size_t(width * bpp) + 16, 0x5a);
            PngRows::convert(reinterpret_cast<const uchar *>(pixels.data()), QImage::Format_ARGB32, width, channels,
                             samples.data());
            for (int x = 0; x < width; ++x) {
                const uchar *s = samples.data() + x * bpp;
                EXPECT_EQ(s[0], qRed(pixels[size_t(x)]));
                EXPECT_EQ(s[1], qGreen(pixels[size_t(x)]));
                EXPECT_EQ(s[2], qBlue(pixels[size_t(x)]));
                // With rgb the random alpha is dropped and the colours must still come through
                // unscaled, since ARGB32 is not premultiplied.
                if (bpp == 4) {
                    EXPECT_EQ(s[3], qAlpha(pixels[size_t(x)]));
                }
            }
            EXPECT_TRUE(std::all_of(samples.begin() + width * bpp, samples.end(), [](uchar v) { return v == 0x5a; }));
        }
    }
}

TEST(PngRows, AbsoluteSumReadsBytesAsSigned)
{
    const uchar bytes[] = {0, 1, 127, 128, 255, 200};
    // From 128 up a byte counts as its distance to 256: 128 gives 128, 255 gives 1 and 200 gives
    // 56, for a total of 313.
    EXPECT_EQ(PngRows::absoluteSum(bytes, sizeof bytes), 0u + 1 + 127 + 128 + 1 + 56);
}
