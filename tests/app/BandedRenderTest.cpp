/*
 * Checks that a page painted in horizontal bands and streamed into a PNG equals the same page
 * painted at once. The banded tests share one sample view: they register the fonts, lay the view
 * out in a Host and then render it, so the layout fixes the picture's size before any band is
 * painted. One test compares decoded pixels with renderHost; two compare file bytes with a run on
 * one painter and one encoder thread. The last test feeds PngStream by hand, without a view.
 */
#include "app/BandedRender.h"
#include "app/PngStream.h"
#include "kit/Kit.h"
#include "kit/Render.h"

#include "resources/Resources.h"

#include <QImage>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Text, antialiased shapes and a shadow that cross band borders at odd rows.
View samplePage()
{
    // The fractional sizes put edges between pixel rows. At the scale of 3 used below, the padding
    // of 9.5 becomes 28.5 pixels and the 37.3 high frame 111.9, so edge rows hold blended colours.
    return vstack(
               HAlign::Leading, 10,
               {
                   text(QStringLiteral("Bänder ohne Nähte: Text, Formen und Schatten über den Grenzen")).font(Font::system(15)),
                   fill(Shape::roundedRectangle(12, CornerStyle::Continuous), QColor(0, 122, 255))
                       .frame(150, 37.3)
                       .shadow(QColor(0, 0, 0, 90), 6, 0, 3),
                   fill(Shape::circle(), QColor(255, 149, 0)).frame(41.7, 41.7),
                   text(QStringLiteral("Zweite Zeile, grau")).font(Font::system(13)).foreground(QColor(60, 60, 67, 153)),
               })
        .padding(9.5);
}

QImage opaque(const QImage &image)
{
    // QImage's == also compares formats, and a decoded file need not have the painted picture's
    // format. RGB32 drops alpha, which loses nothing on an opaque white base.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(BandedRender, BandsGiveThePixelsOfOnePicture)
{
    ASSERT_TRUE(Resources::registerFonts());
    Host host(samplePage);
    layoutStill(host, Proposal{ProposedLength::definite(220), ProposedLength::unspecified()}, Environment());
    const QImage whole = renderHost(host, 3, Qt::white);
    // One row per band puts a border at each row; 7 rows at scale 3 end at 2 1/3 points, so
    // borders also fall inside a point.
    for (const int rows : {1, 7, 64, 512}) {
        SCOPED_TRACE(rows);
        const auto picture = BandedRender::renderPng(host, 3, Qt::white, {.bandRows = rows});
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size, whole.size());
        const QImage decoded = QImage::fromData(picture->png, "PNG");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_TRUE(opaque(decoded) == opaque(whole));
    }
}

// Painters on several threads hand the encoder the same rows in the same
// order: the file's bytes do not depend on how many paint (or encode).
TEST(BandedRender, SameBytesWhateverTheThreadCount)
{
    ASSERT_TRUE(Resources::registerFonts());
    Host host(samplePage);
    layoutStill(host, Proposal{ProposedLength::definite(220), ProposedLength::unspecified()}, Environment());
    for (const int rows : {3, 64}) {
        SCOPED_TRACE(rows);
        const auto one = BandedRender::renderPng(host, 3, Qt::white, {.bandRows = rows, .painters = 1, .encoderThreads = 1});
        ASSERT_TRUE(one);
        for (const int painters : {2, 3, 8}) {
            SCOPED_TRACE(painters);
            // Thread timing differs from run to run, so a wrong order may show only in some
            // rounds. The encoder's thread count stays at its default here, unlike in the
            // reference.
            for (int round = 0; round < 5; ++round) {
                const auto many = BandedRender::renderPng(host, 3, Qt::white, {.bandRows = rows, .painters = painters});
                ASSERT_TRUE(many);
                EXPECT_EQ(many->png, one->png);
            }
        }
    }
}

// Painters are tasks on Qt's global pool, which the raster engine also hands
// large fills to: however few threads it has, the render finishes (the
// calling thread paints what no painter takes) with the same bytes.
TEST(BandedRender, FinishesWithAPoolOfFewThreads)
{
    ASSERT_TRUE(Resources::registerFonts());
    Host host(samplePage);
    layoutStill(host, Proposal{ProposedLength::definite(220), ProposedLength::unspecified()}, Environment());
    const auto one = BandedRender::renderPng(host, 3, Qt::white, {.bandRows = 16, .painters = 1, .encoderThreads = 1});
    ASSERT_TRUE(one);
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    for (const int poolThreads : {1, 2, 3}) {
        SCOPED_TRACE(poolThreads);
        pool->setMaxThreadCount(poolThreads);
        const auto picture = BandedRender::renderPng(host, 3, Qt::white, {.bandRows = 16, .painters = 8});
        // The pool is shared by the whole process. Its size is restored before the assertion,
        // which leaves the test on failure and would otherwise keep the small pool for later
        // tests.
        pool->setMaxThreadCount(threads);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->png, one->png);
    }
}

TEST(PngStream, RefusesWhatDoesNotFitThePicture)
{
    QImage band(4, 2, QImage::Format_RGB32);
    band.fill(QColor(10, 20, 30));
    struct Case {
        const char *name;
        QSize picture;
        std::vector<QImage> bands;
    };
    // Two bands of 4 x 2 make four rows: one too many for a height of 3, two too few for 6.
    const Case cases[] = {
        {"a band of another width", {5, 4}, {band, band}},
        {"more rows than the picture", {4, 3}, {band, band}},
        {"rows missing at the end", {4, 6}, {band, band}},
        {"a format without four bytes per pixel", {4, 2}, {band.convertToFormat(QImage::Format_RGB888)}},
        {"an empty picture", {0, 2}, {band}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PngStream stream(c.picture.width(), c.picture.height());
        for (const QImage &b : c.bands)
            stream.addRows(b);
        // Missing rows can only show at the end, so the results of addRows are ignored and
        // finish() has to report the failure in each case.
        EXPECT_FALSE(stream.finish());
    }
    // The same bands where they fit: a picture whose rows come back in order.
    PngStream stream(4, 4);
    QImage second = band.copy();
    second.fill(QColor(200, 100, 0));
    ASSERT_TRUE(stream.addRows(band));
    ASSERT_TRUE(stream.addRows(second));
    const auto png = stream.finish();
    ASSERT_TRUE(png);
    const QImage decoded = QImage::fromData(*png, "PNG");
    ASSERT_EQ(decoded.size(), QSize(4, 4));
    // The last pixel of the first band and the first pixel of the second: swapped or shifted rows
    // would change them.
    EXPECT_EQ(decoded.pixel(3, 1), QColor(10, 20, 30).rgb());
    EXPECT_EQ(decoded.pixel(0, 2), QColor(200, 100, 0).rgb());
    EXPECT_FALSE(decoded.hasAlphaChannel());
}
