#include "page/ImageBuffers.h"
#include "page/ImageCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

namespace {

constexpr qsizetype MiB = 1024 * 1024;

// A picture with detail in every line, so a decoder that skipped or repeated
// lines, or left memory as it was, shows.
QImage detailed(QSize size, QImage::Format format)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba((x * 7 + y) & 0xff, (y * 3) & 0xff, (x ^ y) & 0xff, 64 + ((x + y) & 0x7f));
    }
    return image.convertToFormat(format);
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// What the cache stored before its decoder used these buffers: Qt's reader
// into memory of its own, then the cache's drawing format.
QImage readerDecoded(const QByteArray &bytes)
{
    QImage image = QImage::fromData(bytes);
    if (!image.isNull() && image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

// A GIF whose screen is `side` pixels square and whose only frame is one
// white pixel at its corner.
QByteArray onePixelGif(int side)
{
    QByteArray bytes("GIF89a");
    bytes += char(side & 0xff);
    bytes += char(side >> 8);
    bytes += char(side & 0xff);
    bytes += char(side >> 8);
    const char rest[] = {'\x80', 0, 0,    '\xff', '\xff', '\xff', 0, 0, 0,    // two colours
                         0x2c,   0, 0,    0,      0,      1,      0, 1, 0, 0, // a 1 x 1 frame at 0, 0
                         2,      2, 0x44, 1,      0,      0x3b};
    bytes.append(rest, sizeof rest);
    return bytes;
}

// CRC-32 of PNG chunks (bit by bit: a test needs one).
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool inHugePageBlock(const QImage &image)
{
    return reinterpret_cast<std::uintptr_t>(image.constBits()) % std::uintptr_t(ImageBuffers::hugePageBytes) == 0;
}

} // namespace

TEST(ImageBuffersTest, BlocksAreWholePagesFromOneHugePageOn)
{
    const struct {
        qsizetype pixelBytes;
        qsizetype pageBytes;
        qsizetype block;
    } cases[] = {
        {0, 4096, 0},
        {1, 4096, 0},
        {2 * MiB - 1, 4096, 0}, // an icon: the ordinary allocator's
        {2 * MiB, 4096, 2 * MiB},
        {2 * MiB + 1, 4096, 2 * MiB + 4096},
        {780 * 1695 * 4, 4096, 5292032},  // a phone screenshot: 5 288 400 bytes
        {780 * 1695 * 4, 65536, 5308416}, // on a system of 64 KiB pages
        {1535 * 600 * 4, 4096, 3686400},  // a banner: a whole number of pages already
        {4 * MiB, 0, 0},                  // no page size known
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageBuffers::blockBytes(c.pixelBytes, c.pageBytes), c.block) << c.pixelBytes << " " << c.pageBytes;
}

// Every format the store serves, decoded into these buffers, gives exactly
// the pixels Qt's reader gives on its own; the large JPEG and PNG pictures
// really are decoded into huge-page blocks.
TEST(ImageBuffersTest, DecodesToTheReadersOwnPixels)
{
    const QSize shot(780, 1695);
    const struct {
        const char *name;
        QByteArray bytes;
        bool intoBlock;
    } cases[] = {
        {"colour JPEG", encoded(detailed(shot, QImage::Format_RGB32), "jpg", 88), true},
        {"grey JPEG", encoded(detailed(QSize(1600, 1400), QImage::Format_Grayscale8), "jpg"), false}, // RGB32 after
        {"opaque PNG", encoded(detailed(shot, QImage::Format_RGB32), "png"), true},
        {"translucent PNG", encoded(detailed(shot, QImage::Format_ARGB32), "png"), false}, // premultiplied after
        {"palette PNG",
         encoded(detailed(QSize(2400, 1000), QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8), "png"), false},
        {"16-bit PNG", encoded(detailed(shot, QImage::Format_RGBA64), "png"), false},
        {"small JPEG icon", encoded(detailed(QSize(192, 192), QImage::Format_RGB32), "jpg"), false},
        // Its reader names no size or format ahead: the reader's own memory.
        {"GIF with one pixel on 2048 x 2048", onePixelGif(2048), false},
        {"cut-off JPEG", encoded(detailed(shot, QImage::Format_RGB32), "jpg").left(20000), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QImage expected = readerDecoded(c.bytes);
        ASSERT_FALSE(expected.isNull());
        // Twice: the second decode may get the first one's released memory.
        for (int round = 0; round < 2; ++round) {
            const QImage decoded = ImageCache::decode(c.bytes);
            EXPECT_EQ(decoded.format(), expected.format());
            EXPECT_TRUE(decoded == expected);
            if (c.intoBlock) {
                EXPECT_TRUE(inHugePageBlock(decoded));
            }
        }
    }
}

TEST(ImageBuffersTest, NoImageAndPicturesPastTheReadersLimitStayNull)
{
    EXPECT_TRUE(ImageCache::decode(QByteArray()).isNull());
    EXPECT_TRUE(ImageCache::decode("not an image").isNull());
    // A valid PNG whose header names 40000 x 40000 pixels (6 GB): refused
    // from the header alone.
    QByteArray huge = encoded(QImage(1, 1, QImage::Format_RGB32), "png");
    const char side[] = {0x00, 0x00, '\x9c', 0x40};
    huge.replace(16, 4, side, 4);
    huge.replace(20, 4, side, 4);
    const quint32 crc = crc32(huge.mid(12, 17)); // "IHDR" and its 13 bytes
    const char crcBytes[] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    huge.replace(29, 4, crcBytes, 4);
    QBuffer header(&huge);
    header.open(QIODevice::ReadOnly);
    ASSERT_EQ(QImageReader(&header).size(), QSize(40000, 40000));
    EXPECT_TRUE(ImageCache::decode(huge).isNull());
}

// Released memory serves the next picture of its block size, and only once
// nothing shows the old picture any more; what is kept stays within the bound.
TEST(ImageBuffersTest, ReleasedMemoryServesTheNextPictureOfItsSize)
{
    // A size no other test uses: 24 000 000 bytes, 5860 pages.
    const QSize size(2000, 3000);
    ASSERT_EQ(ImageBuffers::blockBytes(qsizetype(size.width()) * size.height() * 4, 4096), 5860 * 4096);
    const qsizetype block = ImageBuffers::blockBytes(qsizetype(size.width()) * size.height() * 4, sysconf(_SC_PAGESIZE));
    const qsizetype keptBefore = ImageBuffers::keptBytes();

    QImage first = ImageBuffers::allocate(size, QImage::Format_RGB32);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), size);
    EXPECT_EQ(first.bytesPerLine(), size.width() * 4);
    EXPECT_TRUE(inHugePageBlock(first));
    const uchar *memory = first.constBits();
    first.fill(Qt::red);

    // A copy still shows it: a second picture gets memory of its own.
    QImage copy = first;
    first = QImage();
    const QImage second = ImageBuffers::allocate(size, QImage::Format_RGB32);
    EXPECT_NE(second.constBits(), memory);
    EXPECT_EQ(copy.pixel(1999, 2999), qRgb(255, 0, 0));

    // Released, it is kept and handed to the next picture of that block size.
    copy = QImage();
    EXPECT_EQ(ImageBuffers::keptBytes(), keptBefore + block);
    const QImage otherSize = ImageBuffers::allocate(QSize(2000, 2999), QImage::Format_RGB32);
    EXPECT_NE(otherSize.constBits(), memory);
    const QImage third = ImageBuffers::allocate(QSize(3000, 2000), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(third.constBits(), memory) << "the same bytes in another shape";
    EXPECT_EQ(ImageBuffers::keptBytes(), keptBefore);

    // Small pictures are not served here.
    EXPECT_TRUE(ImageBuffers::allocate(QSize(192, 192), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(ImageBuffers::allocate(QSize(0, 100), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(ImageBuffers::allocate(size, QImage::Format_Invalid).isNull());

    // Releasing more than the bound keeps no more than the bound.
    {
        std::vector<QImage> many;
        for (int i = 0; i < 5; ++i)
            many.push_back(ImageBuffers::allocate(size, QImage::Format_RGB32));
    }
    EXPECT_LE(ImageBuffers::keptBytes(), ImageBuffers::keptBytesBound);
}

// A render about to end gives the kept memory back; pictures still shown keep
// theirs, and memory released later is kept again.
TEST(ImageBuffersTest, ReleasingTheKeptMemoryLeavesShownPicturesAlone)
{
    const QSize size(2000, 3001); // a block size no other test uses
    QImage shown = ImageBuffers::allocate(size, QImage::Format_RGB32);
    QImage released = ImageBuffers::allocate(size, QImage::Format_RGB32);
    ASSERT_FALSE(shown.isNull());
    ASSERT_FALSE(released.isNull());
    shown.fill(Qt::blue);
    released = QImage();
    ASSERT_GT(ImageBuffers::keptBytes(), 0);

    ImageBuffers::releaseKept();
    EXPECT_EQ(ImageBuffers::keptBytes(), 0);
    EXPECT_EQ(shown.pixel(1999, 3000), qRgb(0, 0, 255));
    // Nothing kept to hand out: new memory, not the shown picture's.
    const QImage next = ImageBuffers::allocate(size, QImage::Format_RGB32);
    ASSERT_FALSE(next.isNull());
    EXPECT_NE(next.constBits(), shown.constBits());

    const qsizetype block = ImageBuffers::blockBytes(qsizetype(size.width()) * size.height() * 4, sysconf(_SC_PAGESIZE));
    shown = QImage();
    EXPECT_EQ(ImageBuffers::keptBytes(), block);
    ImageBuffers::releaseKept();
    EXPECT_EQ(ImageBuffers::keptBytes(), 0);
}
