#include "kit/Render.h"
#include "kit/View.h"
#include "kit/text/TextLayout.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

const QString kFlag = QString::fromUtf8("\U0001F1E9\U0001F1EA");                         // DE
const QString kFamily = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // ZWJ sequence
const QString kSmile = QString::fromUtf8("\U0001F600");
const QString kCjk = QString::fromUtf8("日本語");

QImage draw(const QString &s, double scale)
{
    const View v = text(s).font(Font::system(20)).foreground(QColor(Qt::black));
    return renderView(v, Proposal::unspecified(), scale, Environment(), Qt::transparent);
}

// Pixels with ink, and those of them that are clearly coloured (not grey).
struct Ink {
    int ink = 0;
    int coloured = 0;
    int right = -1; // last column with ink
};

Ink inkOf(const QImage &image)
{
    Ink r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() <= 64)
                continue;
            ++r.ink;
            r.right = std::max(r.right, x);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80)
                ++r.coloured;
        }
    }
    return r;
}

QStringList linesOf(const TextLayoutResult &r)
{
    QStringList out;
    for (const TextLine &l : r.lines)
        out.append(l.text());
    return out;
}

} // namespace

TEST(FontFallback, EmojiSequencesAndIdeographsMeasureAsWholeGlyphs)
{
    ASSERT_TRUE(Resources::registerFonts());
    const TextEngine &engine = interTextEngine();
    const Font font = Font::system(20);
    const double emoji = engine.advance(kSmile, font, 0);
    EXPECT_GT(emoji, 0.5 * 20);
    // A flag is one glyph from its two regional indicators, a family one glyph
    // from its ZWJ sequence: each is as wide as any single emoji.
    EXPECT_NEAR(engine.advance(kFlag, font, 0), emoji, 1e-9);
    EXPECT_NEAR(engine.advance(kFamily, font, 0), emoji, 1e-9);
    std::vector<double> units(size_t(kFlag.size()));
    engine.unitAdvances(kFlag, font, 0, units.data());
    EXPECT_NEAR(units[0], emoji, 1e-9);
    for (size_t i = 1; i < units.size(); ++i)
        EXPECT_EQ(units[i], 0) << i;
    // Ideographs are full-width: about one em each, additive.
    const double cjk = engine.advance(kCjk, font, 0);
    EXPECT_GT(cjk, 3 * 0.8 * 20);
    EXPECT_LT(cjk, 3 * 1.2 * 20);
    EXPECT_NEAR(cjk, 3 * engine.advance(kCjk.left(1), font, 0), 1e-9);
    // Kerning follows every cluster, not every code unit.
    EXPECT_NEAR(engine.advance(QString(kFlag + kCjk), font, 2), emoji + cjk + 4 * 2, 1e-9);
}

TEST(FontFallback, FlagsDrawInColourAndIdeographsDrawTheirOwnShapes)
{
    ASSERT_TRUE(Resources::registerFonts());
    for (double scale : {1.0, 3.0}) {
        const Ink flag = inkOf(draw(kFlag, scale));
        // Black text colour: only the emoji's own colours can be coloured.
        EXPECT_GT(flag.coloured, int(100 * scale * scale)) << scale;
        const QImage day = draw(kCjk.left(1), scale), book = draw(kCjk.mid(1, 1), scale);
        EXPECT_GT(inkOf(day).ink, int(20 * scale * scale)) << scale;
        EXPECT_GT(inkOf(book).ink, int(20 * scale * scale)) << scale;
        // The missing-glyph box would look the same for every character.
        EXPECT_NE(day, book) << scale;
    }
    // Drawing ends where measuring does: the flag after Latin and CJK text ends
    // within its last fifth of an em of the measured width.
    const QString mixed = QStringLiteral("ab ") + kCjk + kFlag;
    const double width = interTextEngine().advance(mixed, Font::system(20), 0);
    const Ink ink = inkOf(draw(mixed, 2));
    EXPECT_GT(ink.right, 2 * (width - 0.2 * 20));
    EXPECT_LE(ink.right, 2 * width);
}

TEST(FontFallback, MixedTextBreaksTheSameWayAtEveryScale)
{
    ASSERT_TRUE(Resources::registerFonts());
    const TextEngine &inter = interTextEngine();
    const QString paragraph = QStringLiteral("Grüße aus ") + kFlag + QStringLiteral(" Berlin und ") + kCjk
                              + QString::fromUtf8("のテキスト مرحبا بالعالم ") + kFamily + QStringLiteral(" Familie ") + kSmile
                              + QStringLiteral(" und noch mehr Wörter zum Umbrechen");
    TextParams p;
    p.font = Font::system(15);
    const TextLayoutResult one = layoutText(inter, {TextRun{paragraph, std::nullopt, std::nullopt}}, p,
                                            ProposedLength::definite(160), ProposedLength::unspecified());
    TextParams big = p;
    big.font = Font::system(45);
    const TextLayoutResult three = layoutText(inter, {TextRun{paragraph, std::nullopt, std::nullopt}}, big,
                                              ProposedLength::definite(480), ProposedLength::unspecified());
    ASSERT_GT(one.lines.size(), 2u);
    EXPECT_EQ(linesOf(one), linesOf(three));
    for (size_t i = 0; i < one.lines.size(); ++i)
        EXPECT_NEAR(three.lines[i].width, 3 * one.lines[i].width, 1e-6 * three.lines[i].width) << i;

    // A row of flags wider than the line breaks between flags, never inside one.
    const QString flags = kFlag + QString::fromUtf8("\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5");
    const double oneFlag = inter.advance(kFlag, p.font, 0);
    const TextLayoutResult narrow = layoutText(inter, {TextRun{flags, std::nullopt, std::nullopt}}, p,
                                               ProposedLength::definite(1.5 * oneFlag), ProposedLength::unspecified());
    ASSERT_EQ(narrow.lines.size(), 3u);
    for (const TextLine &line : narrow.lines)
        EXPECT_EQ(line.text().size(), 4) << line.text().toStdString();
}
