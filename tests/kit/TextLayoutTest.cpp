#include "kit/text/TextLayout.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Every character 5 points wide at size 10; lines 10 points high.
const FixedAdvanceTextEngine kFixed(0.5);

QStringList linesOf(const TextLayoutResult &r)
{
    QStringList out;
    for (const TextLine &l : r.lines)
        out.append(l.text());
    return out;
}

TextParams params(std::optional<int> lineLimit = std::nullopt)
{
    TextParams p;
    p.font = Font::system(10);
    p.lineLimit = lineLimit;
    return p;
}

} // namespace

TEST(TextLayout, BreaksTruncatesAndShrinks)
{
    struct Case {
        const char *name;
        QString text;
        TextParams params;
        ProposedLength width, height;
        QStringList lines;
        QSizeF size;
        bool truncated;
    };
    const ProposedLength none = ProposedLength::unspecified();
    auto w = [](double v) { return ProposedLength::definite(v); };
    TextParams spaced = params();
    spaced.lineSpacing = 3;
    TextParams upper = params();
    upper.uppercase = true;
    TextParams kerned = params();
    kerned.kerning = 1;
    TextParams shrinking = params(1);
    shrinking.minimumScale = 0.5;
    const std::vector<Case> cases = {
        {"ideal width keeps one line", "one two three", params(), none, none, {"one two three"}, {65, 10}, false},
        // 40 points hold 8 characters: "one two" is 7.
        {"wraps at the proposed width", "one two three", params(), w(40), none, {"one two", "three"}, {35, 20}, false},
        {"line feeds always break", "one\ntwo", params(), none, none, {"one", "two"}, {15, 20}, false},
        {"a long word breaks between characters", "abcdefghij", params(), w(30), none, {"abcdef", "ghij"}, {30, 20}, false},
        // Two lines allowed: the second is cut between characters where "…" still fits.
        {"line limit ends with an ellipsis",
         "one two three four",
         params(2),
         w(40),
         none,
         {"one two", "three f…"},
         {40, 20},
         true},
        {"fewer lines when offered less height",
         "one two three four",
         params(),
         w(40),
         w(25),
         {"one two", "three f…"},
         {40, 20},
         true},
        {"no blank before the ellipsis", "one two three four", params(2), w(35), none, {"one two", "three…"}, {35, 20}, true},
        {"at least one line in no height", "one two three four", params(), w(40), w(3), {"one two…"}, {40, 10}, true},
        {"line spacing between lines only", "one two three", spaced, w(40), none, {"one two", "three"}, {35, 23}, false},
        {"upper-casing", "Mehr", upper, none, none, {"MEHR"}, {20, 10}, false},
        {"kerning adds after every character", "abc", kerned, none, none, {"abc"}, {18, 10}, false},
        // 10 characters need 50 points; 40 points fit at scale 0.8.
        {"minimum scale factor shrinks before truncating", "abcdefghij", shrinking, w(40), none, {"abcdefghij"}, {40, 8}, false},
        {"empty text has no size", "", params(), w(40), none, {}, {0, 0}, false},
    };
    for (const Case &c : cases) {
        const TextLayoutResult r = layoutText(kFixed, {TextRun{c.text, std::nullopt, std::nullopt}}, c.params, c.width, c.height);
        EXPECT_EQ(linesOf(r), c.lines) << c.name;
        EXPECT_NEAR(r.size.width(), c.size.width(), 1e-6) << c.name;
        EXPECT_NEAR(r.size.height(), c.size.height(), 1e-6) << c.name;
        EXPECT_EQ(r.truncated, c.truncated) << c.name;
    }
}

// "Gezeitenka|lender": a text that may shrink used to count a word broken
// between its characters as fitting, and broke the word at full size.
TEST(TextLayout, ShrinksRatherThanBreakingAWord)
{
    struct Case {
        const char *name;
        QString text;
        double minimumScale;
        double width;
        QStringList lines;
        double scale;
        bool brokeInsideWord;
    };
    // 16 characters of 5 points: the word is 80 points wide at full size.
    const std::vector<Case> cases = {
        // 60 points hold it from 0.75 down; the 2 % steps reach 0.74 first.
        {"a word wider than the line shrinks whole", "Der Gezeitenkalender", 0.5, 60, {"Der", "Gezeitenkalender"}, 0.74, false},
        // Half size needs 40 points: at the floor it still breaks, 12 characters of 2.5.
        {"at the floor a word still too wide breaks", "Gezeitenkalender", 0.5, 30, {"Gezeitenkale", "nder"}, 0.5, true},
        {"without a minimum scale it breaks as before", "Gezeitenkalender", 1, 60, {"Gezeitenkale", "nder"}, 1, true},
        // Wrapping between words is no reason to shrink.
        {"breaks between words keep the full size", "Der Kalender", 0.5, 40, {"Der", "Kalender"}, 1, false},
    };
    for (const Case &c : cases) {
        TextParams p = params();
        p.minimumScale = c.minimumScale;
        const TextLayoutResult r = layoutText(kFixed, {TextRun{c.text, std::nullopt, std::nullopt}}, p,
                                              ProposedLength::definite(c.width), ProposedLength::unspecified());
        EXPECT_EQ(linesOf(r), c.lines) << c.name;
        EXPECT_NEAR(r.scale, c.scale, 1e-9) << c.name;
        EXPECT_EQ(r.brokeInsideWord, c.brokeInsideWord) << c.name;
        EXPECT_FALSE(r.truncated) << c.name;
        EXPECT_LE(r.size.width(), c.width + 1e-6) << c.name;
    }
}

TEST(TextLayout, RunsKeepTheirFontsAndPositions)
{
    const std::vector<TextRun> runs = {{QStringLiteral("ab "), Font::system(20), QColor(Qt::red)},
                                       {QStringLiteral("cd"), std::nullopt, QColor(Qt::blue)}};
    const TextLayoutResult r = layoutText(kFixed, runs, params(), ProposedLength::unspecified(), ProposedLength::unspecified());
    ASSERT_EQ(r.lines.size(), 1u);
    ASSERT_EQ(r.lines[0].pieces.size(), 2u);
    // "ab " at 10 points a character, then "cd" at 5.
    EXPECT_DOUBLE_EQ(r.lines[0].pieces[1].x, 30);
    EXPECT_DOUBLE_EQ(r.size.width(), 40);
    // The tallest run sets the line: ascent 16 at size 20.
    EXPECT_DOUBLE_EQ(r.firstBaseline(), 16);
}

TEST(TextLayout, InterBreaksTheSameWayAtEveryScale)
{
    ASSERT_TRUE(Resources::registerFonts());
    const TextEngine &inter = interTextEngine();
    const QString paragraph =
        QStringLiteral("Vitrolan zeigt die Produktseite einer App so, wie der Store sie zeigt: mit Titel, Untertitel, "
                       "Bildschirmfotos, Bewertungen und allen Angaben zum Datenschutz.");
    TextParams p;
    p.font = Font::system(15);
    p.lineSpacing = 0.15 * 15;
    const TextLayoutResult one = layoutText(inter, {TextRun{paragraph, std::nullopt, std::nullopt}}, p,
                                            ProposedLength::definite(300), ProposedLength::unspecified());
    // The same paragraph three times as large in three times the width: the same lines.
    TextParams big = p;
    big.font = Font::system(45);
    big.lineSpacing = 3 * p.lineSpacing;
    const TextLayoutResult three = layoutText(inter, {TextRun{paragraph, std::nullopt, std::nullopt}}, big,
                                              ProposedLength::definite(900), ProposedLength::unspecified());
    ASSERT_GT(one.lines.size(), 2u);
    EXPECT_EQ(linesOf(one), linesOf(three));
    EXPECT_NEAR(three.size.height(), 3 * one.size.height(), 1e-6 * three.size.height());
    for (size_t i = 0; i < one.lines.size(); ++i)
        EXPECT_NEAR(three.lines[i].width, 3 * one.lines[i].width, 1e-6 * three.lines[i].width) << i;
    // Unhinted design metrics: Inter's ascent scales exactly with the size.
    EXPECT_NEAR(inter.metrics(Font::system(45)).ascent, 3 * inter.metrics(Font::system(15)).ascent, 1e-6);
}
