/*
 * Checks how ratings are drawn: the stars, the histogram and the pair of buttons under them. Pure
 * functions (the symbol of a star, the filled lengths, the scale shared by two labels) are tested
 * with tables. The widgets are laid out by WidgetFixture, and their frames are then looked up by
 * tag or by walking the placed tree, so the tags are part of what these tests rely on.
 */
#include "page/PageEnvironment.h"
#include "page/PillButton.h"
#include "page/RatingHistogram.h"
#include "page/RatingsSection.h"
#include "page/Stars.h"

#include "WidgetFixture.h"
#include "kit/text/TextNode.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(RatingWidgetsTest, StarThresholds)
{
    // F full, H half, E empty, left to right.
    const struct {
        // A star at index i is judged by value - i: from 0.75 it is full, from 0.25 half, below
        // that empty. For 3.7 the first three stars have 1.7 or more and are full, the fourth has
        // 0.7 and is half, the fifth has -0.3 and is empty.
        double value;
        const char *stars;
    } cases[] = {
        {0, "EEEEE"},    {0.24, "EEEEE"}, {0.25, "HEEEE"}, {2.5, "FFHEE"},  {2.74, "FFHEE"}, {2.75, "FFFEE"},
        {3.24, "FFFEE"}, {3.25, "FFFHE"}, {3.7, "FFFHE"},  {3.75, "FFFFE"}, {4.75, "FFFFF"}, {5, "FFFFF"},
    };
    for (const auto &c : cases) {
        QString shown;
        for (int i = 0; i < 5; ++i) {
            const QString symbol = Stars::symbol(c.value, i);
            // An unknown symbol becomes '?', which no expected string contains, so it fails
            // instead of passing as empty.
            shown += symbol == "star.fill" ? 'F' : symbol == "star.leadinghalf.filled" ? 'H' : symbol == "star" ? 'E' : '?';
        }
        EXPECT_EQ(shown, QString::fromLatin1(c.stars)) << c.value;
    }
}

TEST(RatingWidgetsTest, StarGapsGrowWithTheSize)
{
    // At size 10 the gap is 1.8, which is 0.18 of the size.
    const auto laid = WidgetFixture::layOut([] { return Stars{3.7, 10, Qt::black}.view(); }, QSizeF(300, 100));
    const QList<QRectF> stars = laid.all("stars.star");
    ASSERT_EQ(stars.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(stars[i].left() - stars[i - 1].right(), 1.8, 1e-9);
}

TEST(RatingWidgetsTest, StarsWithoutUsableNumbersStayFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Stars::symbol(nan, 0), "star");
    // Both the value and the size are NaN. Five stars must still be placed, since a NaN width or
    // position would spread to whatever is laid out after it.
    const auto laid = WidgetFixture::layOut([nan] { return Stars{nan, nan, Qt::black}.view(); }, QSizeF(300, 100));
    const QList<QRectF> stars = laid.all("stars.star");
    ASSERT_EQ(stars.size(), 5);
    for (const QRectF &star : stars) {
        EXPECT_TRUE(std::isfinite(star.left()) && std::isfinite(star.width()));
        EXPECT_TRUE(std::isfinite(star.top()) && std::isfinite(star.height()));
    }
}

TEST(RatingWidgetsTest, HistogramShares)
{
    using Lengths = std::array<double, 5>; // top row (five stars) first
    // Counts run from one star up and rows from five stars down, so the order is reversed. The
    // track is 150 points: thirty fives of forty ratings fill 30 / 40 * 150 = 112.5 in the top
    // row. A count of -5 is taken as 0, which leaves a total of 10 and a full top row.
    const struct {
        const char *name;
        QList<qint64> counts; // one star first
        Lengths expected;
    } cases[] = {
        {"no ratings", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"a single three-star rating", {0, 0, 1, 0, 0}, {0, 0, 150, 0, 0}},
        {"ten ones, thirty fives", {10, 0, 0, 0, 30}, {112.5, 0, 0, 0, 37.5}},
        // Broken catalog data never draws outside the track.
        {"negative entry", {-5, 0, 0, 0, 10}, {150, 0, 0, 0, 0}},
        {"short list", {1, 1}, {0, 0, 0, 75, 75}},
    };
    for (const auto &c : cases) {
        const Lengths got = RatingHistogram::filledLengths(c.counts);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(got[i], c.expected[i]) << c.name << " row " << i;
    }
}

TEST(RatingWidgetsTest, HistogramRows)
{
    const auto laid = WidgetFixture::layOut([] { return RatingHistogram{{10, 0, 0, 0, 30}}.view(); }, QSizeF(400, 200));
    const QList<QRectF> rows = laid.all("histogram.row");
    const QList<QRectF> fills = laid.all("histogram.fill");
    ASSERT_EQ(rows.size(), 5);
    ASSERT_EQ(fills.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // 44 pt of stars, 6 pt gap, 150 pt of bar; bars start together.
        EXPECT_DOUBLE_EQ(rows[i].width(), 200);
        EXPECT_DOUBLE_EQ(fills[i].left(), rows[i].left() + 50);
        if (i > 0) {
            EXPECT_NEAR(rows[i].top() - rows[i - 1].bottom(), 3, 1e-9);
        }
    }
    EXPECT_DOUBLE_EQ(fills[0].width(), 112.5);
    EXPECT_DOUBLE_EQ(fills[4].width(), 37.5);
}

TEST(RatingWidgetsTest, PairedPillsShareTheSmallerLabelScale)
{
    // Two pills in 300 points, 12 apart: 144 each, 108 inside the side
    // paddings and the gap after the symbol.
    const struct {
        // A scale is 108 divided by the wider label, at most 1 and at least the minimum. A label
        // of 300 would need 108 / 300 = 0.36, which is below the minimum. No labels at all gives
        // 1.
        std::vector<double> widths;
        double scale;
    } cases[] = {
        {{100, 80}, 1},           // both fit
        {{130, 80}, 108.0 / 130}, // the wider one sets the size for both
        {{80, 145}, 108.0 / 145},
        {{300, 80}, PillButton::minimumScale}, // never below the minimum: cut instead
        {{}, 1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(PillButton::pairScale(c.widths, 300, 12), c.scale) << c.widths.size();
}

// The German labels at the largest size on the narrowest phone: both
// buttons' titles are drawn at one size, inside their capsules.
TEST(RatingWidgetsTest, RatingButtonsDrawTheirTitlesAtOneSize)
{
    // The five counts add up to the stated 12873 ratings.
    UserRating rating{4.6, 12873, QList<qint64>{371, 258, 644, 2317, 9283}};
    for (const double width : {320.0, 400.0}) {
        const RatingsSection section{rating, StoreStrings(true), {}, width};
        const auto laid = WidgetFixture::layOut(
            [section] {
                // The margin is 0 so that the section has the whole width, and the text size is
                // set both in the scope and in the environment.
                PageScope s;
                s.textSize = IOSTextSize::xxxLarge;
                s.margin = 0;
                return PageEnvironment::withIOSTextSize(section.view(s), IOSTextSize::xxxLarge);
            },
            QSizeF(width, 2000));
        std::vector<std::pair<double, QRectF>> titles; // font size, frame
        std::vector<QRectF> pills;
        // Once a pill is met, inPill stays true for everything below it, so text nested deeper
        // still counts as its title. It is a std::function because a lambda cannot call itself by
        // name.
        const std::function<void(const kit::Placed &, bool)> walk = [&](const kit::Placed &p, bool inPill) {
            const bool pill = inPill || p.node->hasTag(QStringLiteral("pill"));
            if (p.node->hasTag(QStringLiteral("pill")))
                pills.push_back(p.frame);
            if (const auto *text = dynamic_cast<const kit::TextNode *>(p.node); text && pill && p.text) {
                const kit::TextLayoutResult &layout = *p.text;
                titles.push_back({text->env->font.size * layout.scale, p.frame});
                // Cut only when the shared size is the smallest allowed.
                if (layout.truncated)
                    EXPECT_NEAR(text->env->font.size,
                                IOSTextSize(IOSTextSize::xxxLarge).pointSize(IOSTextStyle::headline) * PillButton::minimumScale,
                                0.01)
                        << qPrintable(text->plainText());
            }
            for (const kit::Placed &child : p.children)
                walk(child, pill);
        };
        walk(laid.host->placed(), false);
        // The counts must hold before the lists are indexed. The walk records a pill before its
        // contents, so titles[i] belongs to pills[i] as long as each pill has one title.
        ASSERT_EQ(titles.size(), 2u) << width;
        ASSERT_EQ(pills.size(), 2u) << width;
        EXPECT_NEAR(titles[0].first, titles[1].first, 0.01) << width;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(pills[i].contains(titles[i].second)) << width;
            // Room between the label and the capsule's ends.
            EXPECT_GE(titles[i].second.left() - pills[i].left(), PillButton::sidePadding - 0.01) << width;
        }
    }
}
