#include "app/BandImage.h"
#include "page/ImageBuffers.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(BandImage, PaintsLikeAnImageOfItsOwn)
{
    // An odd width and a height that does not fill whole huge pages.
    for (const QSize size : {QSize(1, 1), QSize(1320, 512), QSize(777, 3)}) {
        SCOPED_TRACE(size.width());
        QImage band = BandImage::allocate(size.width(), size.height());
        ASSERT_FALSE(band.isNull());
        EXPECT_EQ(band.size(), size);
        EXPECT_EQ(band.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(band.bytesPerLine(), size.width() * 4);
        // A band of a huge page or more starts on one, and writing keeps it there.
        if (qsizetype(size.width()) * 4 * size.height() >= ImageBuffers::hugePageBytes) {
            EXPECT_EQ(quintptr(band.bits()) % quintptr(ImageBuffers::hugePageBytes), 0u);
        }
        QImage own(size, QImage::Format_ARGB32_Premultiplied);
        for (QImage *image : {&band, &own}) {
            image->fill(QColor(10, 20, 30));
            QPainter painter(image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(200, 100, 0, 128));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QRectF(-0.5, 0.25, size.width() * 0.7, size.height() * 0.9));
        }
        // Copies share the memory, which lives until the last one goes
        // (a use after free shows under the sanitizers).
        const QImage copy = band;
        band = QImage();
        EXPECT_TRUE(copy == own);
    }
}

TEST(BandImage, NullForSizesItCannotHold)
{
    for (const QSize size : {QSize(0, 10), QSize(10, 0), QSize(-4, 10), QSize(1 << 30, 2)})
        EXPECT_TRUE(BandImage::allocate(size.width(), size.height()).isNull()) << size.width() << "x" << size.height();
}
