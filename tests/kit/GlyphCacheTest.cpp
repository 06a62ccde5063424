#include "kit/text/GlyphCache.h"
#include "kit/Fill.h"
#include "kit/Kit.h"
#include "kit/text/GlyphBlit.h"
#include "kit/text/TextEngine.h"

#include "resources/Resources.h"

#include "PixelCompare.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

struct Sample {
    const char *name;
    Font font;
    QColor color;
    double scale;
    QColor background;
    QRectF clip;         // empty: none
    QColor stripes = {}; // when valid: stripes of it across the background, cutting through glyphs
};

// Draws two lines (one at a quarter-pixel-odd x) with the text engine; through
// the glyph cache when `cached`, else through Qt's own glyph drawing.
QImage draw(const Sample &s, bool cached)
{
    QImage image(int(220 * s.scale), int(60 * s.scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(s.background);
    QPainter painter(&image);
    if (s.stripes.isValid()) {
        for (int x = 0; x < image.width(); x += 7)
            painter.fillRect(QRect(x, 0, 3, image.height()), s.stripes);
        painter.fillRect(QRect(0, image.height() / 3, image.width(), 5), s.stripes);
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    std::optional<DirectTextScope> scope;
    if (cached)
        scope.emplace(painter);
    painter.scale(s.scale, s.scale);
    if (!s.clip.isEmpty())
        painter.setClipRect(s.clip);
    const TextEngine &engine = interTextEngine();
    engine.draw(painter, QPointF(4, 22), u"Größe 17 MB · Äpfel", s.font, 0, s.color);
    engine.draw(painter, QPointF(7.37, 48), u"fiery waves, quick jumps", s.font, 0.13, s.color);
    return image;
}

// Bounding box of the pixels that differ from the background.
QRect inkBox(const QImage &image, QColor background)
{
    const QRgb bg = background.rgba();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != bg)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class GlyphCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::registerFonts(); }
};

TEST_F(GlyphCacheTest, CachedTextMatchesQtDrawing)
{
    ASSERT_TRUE(GlyphBlit::available());
    const Sample samples[] = {
        {"black 15 at 2x on white", Font::system(15), QColor(0, 0, 0), 2, Qt::white, {}},
        {"blue semibold 15 at 1x", Font::system(15, Weight::Semibold), QColor(0, 122, 255), 1, Qt::white, {}},
        {"bold 22 at 2x on grey", Font::system(22, Weight::Bold), QColor(20, 20, 20), 2, QColor(242, 242, 247), {}},
        {"white 11 at 3x on blue", Font::system(11), Qt::white, 3, QColor(0, 122, 255), {}},
        {"see-through grey 15 at 2x", Font::system(15), rgb(60, 60, 67, 0.6), 2, Qt::white, {}},
        {"black 15 at 2x on a transparent layer", Font::system(15), QColor(0, 0, 0), 2, Qt::transparent, {}},
        {"clipped to a fractional rectangle", Font::system(17), QColor(200, 30, 30), 2, Qt::white,
         QRectF(10.3, 12.75, 120.4, 30.2)},
        {"stripes through the glyphs", Font::system(15), QColor(0, 0, 0), 2, Qt::white, {}, QColor(242, 242, 247)},
        {"see-through grey over stripes", Font::system(17), rgb(60, 60, 67, 0.6), 3, Qt::white, {}, QColor(242, 242, 247)},
        {"white over blue stripes", Font::system(13), Qt::white, 2, QColor(0, 0, 0), {}, QColor(0, 122, 255)},
    };
    for (const Sample &s : samples) {
        SCOPED_TRACE(s.name);
        const QImage qt = draw(s, false);
        const QImage own = draw(s, true);
        // Edge pixels within one level (fixed-point rounding in linear space).
        EXPECT_LE(maxDifference(qt, own), 1);
        if (s.stripes.isValid())
            continue; // the stripes themselves differ from the background
        const QRect a = inkBox(qt, s.background), b = inkBox(own, s.background);
        ASSERT_FALSE(a.isEmpty());
        EXPECT_EQ(a, b);
    }
}

TEST_F(GlyphCacheTest, ColoursAndSizesKeepTheirOwnGlyphs)
{
    // One image through a warm cache: the same word in other colours and sizes
    // must not pick up masks or colours of the ones drawn before it.
    auto page = [](bool cached) {
        QImage image(400, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        std::optional<DirectTextScope> scope;
        if (cached)
            scope.emplace(painter);
        painter.scale(2, 2);
        const TextEngine &engine = interTextEngine();
        engine.draw(painter, QPointF(4, 20), u"Laden", Font::system(15), 0, QColor(255, 0, 0));
        engine.draw(painter, QPointF(4, 40), u"Laden", Font::system(15), 0, QColor(0, 0, 255));
        engine.draw(painter, QPointF(4, 64), u"Laden", Font::system(19), 0, QColor(255, 0, 0));
        engine.draw(painter, QPointF(90, 20), u"Laden", Font::system(15, Weight::Bold), 0, QColor(0, 0, 255));
        return image;
    };
    const QImage qt = page(false);
    GlyphCache::instance().clear();
    const QImage cold = page(true);
    const QImage warm = page(true);
    EXPECT_LE(maxDifference(qt, cold), 1);
    EXPECT_LE(maxDifference(qt, warm), 1);
    // Three sizes or weights of five letters (one repeated), each at up to four phases.
    EXPECT_GT(GlyphCache::instance().entries(), 3 * 4);
    EXPECT_LE(GlyphCache::instance().bytes(), GlyphCache::kByteBound);
}

TEST_F(GlyphCacheTest, CachedSymbolsMatchQtDrawing)
{
    ASSERT_TRUE(GlyphBlit::available(GlyphSource::Symbols));
    // A row of symbols at fractional places; painted by the kit through the
    // glyph cache, and through Qt when the painter arrives with a clip.
    const auto row = [] {
        std::vector<View> symbols;
        int i = 0;
        for (const char *name : {"star.fill", "star", "chevron.right", "play.fill", "square.and.arrow.up", "hand.raised.fill"})
            symbols.push_back(symbol(QString::fromLatin1(name)).font(Font::system(11 + 3.3 * i++)));
        return hstack(5.7, symbols).foreground(rgb(60, 60, 67, 0.6)).padding(3.3).background(QColor(242, 242, 247));
    };
    for (const double scale : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        Host host(row);
        host.layout(QSizeF(300, 40));
        const auto paint = [&](bool cached) {
            QImage image(int(300 * scale), int(40 * scale), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            if (!cached)
                painter.setClipRect(image.rect());
            painter.scale(scale, scale);
            host.paint(painter, QRectF(0, 0, 300, 40));
            return image;
        };
        const QImage qt = paint(false), own = paint(true);
        EXPECT_LE(maxDifference(qt, own), 1);
        EXPECT_EQ(inkBox(qt, QColor(242, 242, 247)), inkBox(own, QColor(242, 242, 247)));
    }
}

TEST_F(GlyphCacheTest, LeavesToQtWhatItCannotReproduce)
{
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Font font = Font::system(15);
    const QVector<quint32> glyphs{40, 41};
    const QVector<double> xs{0, 9};
    // A painter nobody vouched for (its clips are unknown).
    EXPECT_FALSE(GlyphBlit::draw(painter, QPointF(4, 20), font, glyphs, xs, QColor(Qt::black)));
    const DirectTextScope scope(painter);
    EXPECT_TRUE(GlyphBlit::draw(painter, QPointF(4, 20), font, glyphs, xs, QColor(Qt::black)));
    EXPECT_FALSE(GlyphBlit::draw(painter, QPointF(4, 20), font, glyphs, xs, QBrush(QLinearGradient(0, 0, 10, 0))));
    {
        const PathClipNote rounded;
        EXPECT_FALSE(GlyphBlit::draw(painter, QPointF(4, 20), font, glyphs, xs, QColor(Qt::black)));
    }
    painter.setOpacity(0.5);
    EXPECT_FALSE(GlyphBlit::draw(painter, QPointF(4, 20), font, glyphs, xs, QColor(Qt::black)));
    painter.setOpacity(1);
    painter.rotate(10);
    EXPECT_FALSE(GlyphBlit::draw(painter, QPointF(4, 20), font, glyphs, xs, QColor(Qt::black)));
    painter.resetTransform();
    // Glyphs Qt fills as paths (above 64 device pixels).
    EXPECT_FALSE(GlyphBlit::draw(painter, QPointF(4, 20), Font::system(70), glyphs, xs, QColor(Qt::black)));
}

} // namespace
