#include "png/ParallelPngEncoder.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace {

using Channels = PngRows::Channels;

// Smooth gradients (which favour the predicting filters), a noisy stripe
// (which favours none) and, for translucent pictures, every kind of alpha
// including fully transparent and opaque.
QImage samplePicture(QSize size, Channels channels, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool noisy = (x / 7 + y / 5) % 4 == 0;
            const int r = noisy ? int(random.bounded(256)) : (x * 3 + y) & 0xff;
            const int g = noisy ? int(random.bounded(256)) : (y * 2) & 0xff;
            const int b = noisy ? int(random.bounded(256)) : (x + y * 5) & 0xff;
            int a = 255;
            if (channels == Channels::rgba)
                a = (x + y) % 9 == 0 ? 0 : (x + y) % 9 == 1 ? 255 : int(random.bounded(256));
            image.setPixel(x, y, qRgba(r, g, b, a));
        }
    }
    // Painted pictures come premultiplied.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A page-like picture: stretches of plain rows (white, black, a colour and,
// when translucent, clear) of many lengths between rows of content, some
// across group borders, so the encoder switches between its ways of
// deflating inside groups and at their edges.
QImage stretchedPicture(QSize size, Channels channels, quint32 seed)
{
    QImage image = samplePicture(size, channels, seed);
    const QRgb plain[] = {qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255), qRgba(40, 90, 200, 255),
                          channels == Channels::rgba ? qRgba(0, 0, 0, 0) : qRgba(250, 250, 250, 255)};
    const int lengths[] = {1, 3, 4, 5, 12, 40, 2, 70};
    int y = 2;
    for (int i = 0; y < size.height(); ++i) {
        const int rows = std::min(lengths[i % std::size(lengths)], size.height() - y);
        for (int r = 0; r < rows; ++r)
            std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y + r)), size.width(), qPremultiply(plain[i % 4]));
        y += rows + 3 + i % 5;
    }
    return image;
}

// What a decoder should give back: straight ARGB, or RGB for opaque files.
QImage expected(const QImage &picture, Channels channels)
{
    return picture.convertToFormat(channels == Channels::rgba ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QByteArray encode(const QImage &picture, int bandRows, ParallelPngEncoder::Options options)
{
    QByteArray out;
    ParallelPngEncoder encoder(
        picture.width(), picture.height(),
        [&out](const unsigned char *data, size_t size) {
            out.append(reinterpret_cast<const char *>(data), qsizetype(size));
            return true;
        },
        options);
    for (int top = 0; top < picture.height(); top += bandRows) {
        const QImage band = picture.copy(0, top, picture.width(), std::min(bandRows, picture.height() - top));
        if (!encoder.addRows(band))
            return {};
    }
    return encoder.finish() ? out : QByteArray();
}

QImage decodeWithLibpng(const QByteArray &png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.constData(), size_t(png.size())))
        return {};
    // B, G, R, A in memory: QImage's ARGB32 on this machine.
    image.format = PNG_FORMAT_BGRA;
    QImage out(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (!png_image_finish_read(&image, nullptr, out.bits(), out.bytesPerLine(), nullptr)) {
        png_image_free(&image);
        return {};
    }
    return out;
}

} // namespace

// Every shape of picture the group splitting has edges for, read back by two
// unrelated decoders.
TEST(ParallelPngEncoder, DecodersReadBackEveryPicture)
{
    struct Case {
        const char *name;
        QSize size;
        int groupRows; // 0: the default
        int bandRows;
        int threads;
        bool stretches = false; // plain stretches between content rows
    };
    const Case cases[] = {
        {"one pixel", {1, 1}, 0, 1, 4},
        {"one row", {37, 1}, 0, 1, 4},
        {"two rows in two groups", {37, 2}, 1, 1, 4},
        {"two rows in one band", {5, 2}, 0, 2, 2},
        {"a width of one, groups of four, 37 rows", {1, 37}, 4, 5, 3},
        {"height not a multiple of the group", {33, 50}, 7, 16, 3},
        {"bands across groups", {64, 101}, 10, 9, 8},
        {"one thread", {64, 101}, 10, 64, 1},
        {"default groups, several of them", {300, 700}, 0, 128, 8},
        {"plain stretches, wide rows", {1500, 400}, 0, 64, 4, true},
        {"plain stretches, one group", {1500, 60}, 400, 60, 2, true},
        {"plain stretches, narrow rows", {7, 300}, 0, 50, 3, true},
    };
    for (const Channels channels : {Channels::rgb, Channels::rgba}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (channels == Channels::rgba ? ", translucent" : ", opaque"));
            const quint32 seed = quint32(c.size.width() * 1000 + c.size.height());
            const QImage picture = c.stretches ? stretchedPicture(c.size, channels, seed) : samplePicture(c.size, channels, seed);
            const QByteArray png =
                encode(picture, c.bandRows, {.channels = channels, .threads = c.threads, .groupRows = c.groupRows});
            ASSERT_FALSE(png.isEmpty());
            const QImage want = expected(picture, channels);

            const QImage byQt = QImage::fromData(png, "PNG");
            ASSERT_FALSE(byQt.isNull());
            EXPECT_EQ(byQt.hasAlphaChannel(), channels == Channels::rgba);
            EXPECT_TRUE(byQt.convertToFormat(want.format()) == want);

            const QImage byLibpng = decodeWithLibpng(png);
            ASSERT_FALSE(byLibpng.isNull());
            EXPECT_TRUE(byLibpng.convertToFormat(want.format()) == want);
        }
    }
}

// The groups are fixed by the picture, not by the threads: any number of
// workers, finishing in any order, must write the same bytes.
TEST(ParallelPngEncoder, OutputDoesNotDependOnTheThreads)
{
    for (const QImage &picture : {samplePicture({90, 333}, Channels::rgb, 7), stretchedPicture({1200, 333}, Channels::rgb, 7)}) {
        const QByteArray one = encode(picture, 50, {.threads = 1, .groupRows = 60});
        ASSERT_FALSE(one.isEmpty());
        for (const int threads : {2, 3, 8, 16})
            EXPECT_EQ(encode(picture, 50, {.threads = threads, .groupRows = 60}), one) << threads << " threads";
    }
}

TEST(ParallelPngEncoder, FailsOnWhatItCannotTake)
{
    const QImage picture = samplePicture({16, 40}, Channels::rgb, 3);

    // A sink that stops keeping bytes part way through the rows.
    size_t kept = 0;
    ParallelPngEncoder full(16, 40, [&kept](const unsigned char *, size_t size) { return (kept += size) < 200; },
                            {.threads = 4, .groupRows = 4});
    full.addRows(picture);
    EXPECT_FALSE(full.finish());

    const auto discard = [](const unsigned char *, size_t) { return true; };
    ParallelPngEncoder wrongFormat(16, 40, discard, {});
    EXPECT_FALSE(wrongFormat.addRows(picture.convertToFormat(QImage::Format_RGB888)));
    EXPECT_FALSE(wrongFormat.finish());

    ParallelPngEncoder tooMany(16, 39, discard, {});
    EXPECT_FALSE(tooMany.addRows(picture));
    EXPECT_FALSE(tooMany.finish());

    ParallelPngEncoder missing(16, 41, discard, {.groupRows = 4});
    EXPECT_TRUE(missing.addRows(picture));
    EXPECT_FALSE(missing.finish());

    ParallelPngEncoder empty(0, 4, discard, {});
    EXPECT_FALSE(empty.finish());

    // Abandoned with groups in flight: waits for them and writes no more.
    ParallelPngEncoder abandoned(16, 80, discard, {.threads = 4, .groupRows = 2});
    EXPECT_TRUE(abandoned.addRows(picture));
}

// Encoders on the process's shared pool: one abandoned with groups still
// queued lets them end on their own, and the pool goes on serving the next.
TEST(ParallelPngEncoder, SharedPoolOutlivesAnAbandonedEncoder)
{
    const QImage picture = samplePicture({200, 300}, Channels::rgb, 9);
    {
        size_t written = 0;
        auto abandoned = std::make_unique<ParallelPngEncoder>(
            200, 600, [&written](const unsigned char *, size_t size) { return (written += size) > 0; },
            ParallelPngEncoder::Options{.groupRows = 3});
        EXPECT_TRUE(abandoned->addRows(picture));
        abandoned.reset();
        written = 0;
        // Nothing reaches the sink of an encoder that is gone.
        const QByteArray next = encode(picture, 64, {.groupRows = 5});
        EXPECT_EQ(written, 0u);
        EXPECT_EQ(next, encode(picture, 64, {.threads = 1, .groupRows = 5}));
    }
}
