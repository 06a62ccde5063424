#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/View.h"
#include "kit/paint/CapCache.h"
#include "kit/text/GlyphCache.h"

#include "resources/Resources.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace kit;

namespace {

// A picture with stripes and a circle, so scaling and clipping show.
QImage artwork()
{
    QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(30, 90, 160));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int x = 0; x < 120; x += 16)
        painter.fillRect(x, 0, 7, 80, QColor(250, 200, 40));
    painter.setBrush(QColor(220, 40, 60));
    painter.drawEllipse(QPointF(60, 40), 28, 28);
    return image;
}

// Everything painting reads from shared caches: text of several weights,
// sizes and colours (small glyphs from the glyph cache, a large title through
// Qt's own glyph drawing), symbols, an image under a rounded clip, banded
// rounded shapes from the corner cache, a gradient and a blurred shadow.
View busyPage()
{
    const QImage picture = artwork();
    std::vector<View> rows;
    rows.push_back(text(QStringLiteral("Große Überschrift")).font(Font::system(34, Weight::Bold)));
    for (int i = 0; i < 8; ++i) {
        const QColor ink = i % 3 == 0 ? QColor(Qt::black) : i % 3 == 1 ? QColor(0, 122, 255) : QColor(60, 60, 67, 153);
        const Weight weight = i % 2 ? Weight::Semibold : Weight::Regular;
        rows.push_back(
            hstack(VAlign::Center, 12,
                   {
                       image(picture, ContentMode::Fill)
                           .frame(64, 44)
                           .clipShape(Shape::roundedRectangle(10, CornerStyle::Continuous)),
                       vstack(HAlign::Leading, 3,
                              {
                                  text(QStringLiteral("Zeile %1: Fotos, Karten & Alben – schnell geteilt").arg(i))
                                      .font(Font::system(13 + i % 4, weight))
                                      .foreground(ink)
                                      .lineLimit(2),
                                  hstack(2, {symbol(QStringLiteral("star.fill")),
                                             symbol(QStringLiteral("star.leadinghalf.filled")), symbol(QStringLiteral("star"))})
                                      .font(Font::system(11))
                                      .foreground(ink),
                              }),
                       text(QStringLiteral("Laden"))
                           .font(Font::system(15, Weight::Semibold))
                           .foreground(QColor(Qt::white))
                           .padding(Edge::Horizontal, 14)
                           .padding(Edge::Vertical, 6)
                           .background(fill(Shape::capsule(CornerStyle::Continuous), QColor(0, 122, 255))),
                   })
                .padding(12)
                .background(fill(Shape::roundedRectangle(14 + i, CornerStyle::Continuous), QColor(242, 242, 247))
                                .shadow(QColor(0, 0, 0, 60), 8, 0, 3)));
    }
    rows.push_back(fill(Shape::roundedRectangle(22, CornerStyle::Continuous),
                        Fill::linear({{0, QColor(255, 149, 0)}, {1, QColor(255, 59, 48)}}, UnitPoint::top(), UnitPoint::bottom()))
                       .frame(300, 90));
    return vstack(HAlign::Leading, 14, rows).padding(16).background(Fill(QColor(Qt::white)));
}

} // namespace

// Bands of one laid-out host painted on several threads at once, with cold
// caches (so the painters render and insert glyphs and caps side by side)
// and a thread that empties the caches meanwhile, give the pixels of the same
// bands painted one after the other on one thread.
TEST(ConcurrentPaint, BandsFromSeveralThreadsMatchOnePainter)
{
    ASSERT_TRUE(Resources::registerFonts());
    Host host(busyPage);
    layoutStill(host, Proposal{ProposedLength::definite(393), ProposedLength::unspecified()}, Environment());
    constexpr double kScale = 3;
    constexpr int kBandRows = 61; // odd, so bands cut through glyphs and corners
    const QSize size = pictureSize(host, kScale);
    const int bands = (size.height() + kBandRows - 1) / kBandRows;
    ASSERT_GT(bands, 8);
    const auto paintOne = [&](int band) {
        const int top = band * kBandRows;
        QImage image(size.width(), std::min(kBandRows, size.height() - top), QImage::Format_ARGB32_Premultiplied);
        paintBand(host, image, top, kScale, Qt::white);
        return image;
    };
    std::vector<QImage> reference;
    for (int band = 0; band < bands; ++band)
        reference.push_back(paintOne(band));

    constexpr int kPainters = 6;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        GlyphCache::instance().clear();
        CapCache::instance().clear();
        std::vector<QImage> painted(reference.size());
        std::atomic<int> next = 0;
        std::atomic<bool> done = false;
        // Emptying the caches while others read them must not pull masks or
        // caps from under their feet.
        std::thread emptier([&] {
            while (!done) {
                GlyphCache::instance().clear();
                CapCache::instance().clear();
                std::this_thread::yield();
            }
        });
        std::vector<std::thread> painters;
        for (int p = 0; p < kPainters; ++p) {
            painters.emplace_back([&] {
                for (int band = next++; band < bands; band = next++)
                    painted[size_t(band)] = paintOne(band);
            });
        }
        for (std::thread &t : painters)
            t.join();
        done = true;
        emptier.join();
        for (int band = 0; band < bands; ++band)
            ASSERT_TRUE(painted[size_t(band)] == reference[size_t(band)]) << "band " << band;
    }
}
