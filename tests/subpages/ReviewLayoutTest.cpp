/*
 * Checks the layout of a single review card and of the top of the reviews page. The review and
 * rated builders make the input, which is hosted by Laid with fixed text metrics and measured by
 * element name. The card tests cover spacing, corner pixels and which parts vanish when their data
 * is missing; the page tests cover when the rating header and histogram appear and how the header
 * scales with the text size. The card is hosted alone, so its frames start at the origin, while
 * the page's frames include the 20-point margin.
 */
#include "subpages/ReviewCard.h"
#include "subpages/ReviewsPage.h"

#include "SubpageFixture.h"

#include <gtest/gtest.h>

using namespace SubpageFixture;

namespace {

// By default each part of the card is present. Tests then take parts away, so a missing element
// can be traced to the one field that was changed.
Review review(std::optional<QString> date = QStringLiteral("2026-12-01T10:00:00Z"), bool response = true)
{
    Review::Attributes a;
    a.title = QStringLiteral("Calm");
    a.rating = 4;
    a.userName = QStringLiteral("Moonwalker88");
    a.date = date;
    a.review = QStringLiteral("Lovely.");
    if (response) {
        Review::Response r;
        r.body = QStringLiteral("Thank you!");
        r.modified = QStringLiteral("2026-12-02T10:00:00+01:00");
        a.developerResponse = r;
    }
    return Review{QStringLiteral("1"), a};
}

// The rating itself is set even when its three fields are empty. A product without any rating is
// the plain product(), which HeaderRules uses as its own case.
Product rated(std::optional<double> value, std::optional<qint64> count, std::optional<QList<qint64>> list)
{
    Product p = product();
    UserRating rating;
    rating.value = value;
    rating.ratingCount = count;
    rating.ratingCountList = list;
    p.attributes.userRating = rating;
    return p;
}

} // namespace

TEST(ReviewCard, Frames)
{
    const double width = 440 - 2 * 20;
    const double textWidth = ReviewsPage::cardTextWidth(metrics(phone440()));
    // The text width is worked out ahead of layout and handed to the card: 440 less two margins of
    // 20 and two insets of 16 is 368. It must equal what the card really leaves for text, which
    // the review.text check confirms.
    EXPECT_EQ(textWidth, 440 - 40 - 32);
    Laid laid(
        [=] {
            return ReviewCard{review(), StoreStrings(false), textWidth}.view().tag(QStringLiteral("card"));
        },
        Laid::width(width));
    const QRectF card = laid.frame(QStringLiteral("card"));
    EXPECT_EQ(card.width(), width);
    // 16 inside on every edge; the parts 8 apart.
    const QRectF title = laid.frame(QStringLiteral("review.title"));
    EXPECT_EQ(title.topLeft(), QPointF(16, 16));
    EXPECT_EQ(title.height(), 17); // headline
    const QRectF date = laid.frame(QStringLiteral("review.date"));
    EXPECT_EQ(date.right(), width - 16);
    const QRectF stars = laid.frame(QStringLiteral("review.stars"));
    // Two texts on one baseline can have different tops, so the higher of them counts as the top
    // of the row.
    const QRectF user = laid.frame(QStringLiteral("review.user"));
    // The rating row (stars and user name on one baseline) 8 below the title row.
    EXPECT_EQ(std::min(stars.top(), user.top()), title.bottom() + 8);
    EXPECT_EQ(stars.height(), 13); // footnote-sized stars
    EXPECT_EQ(laid.frame(QStringLiteral("review.user")).right(), width - 16);
    const QRectF text = laid.frame(QStringLiteral("review.text"));
    EXPECT_EQ(text.width(), textWidth);
    const QRectF response = laid.frame(QStringLiteral("review.response"));
    // The response 4 further down than the card's spacing, its text 4 below its header.
    EXPECT_EQ(response.top(), text.bottom() + 8);
    // The extra 4 is inside the response's own frame: the frame starts 8 below the text and the
    // header 12 below it.
    EXPECT_EQ(laid.frame(QStringLiteral("review.responseTitle")).top(), response.top() + 4);
    EXPECT_EQ(laid.frame(QStringLiteral("review.responseText")).top(),
              laid.frame(QStringLiteral("review.responseTitle")).bottom() + 4);
    EXPECT_EQ(laid.frame(QStringLiteral("review.responseDate")).right(), width - 16);
    EXPECT_EQ(card.bottom(), response.bottom() + 16);

    // Card corners: radius 22, continuous, in the card fill.
    const QImage image = kit::renderHost(*laid.host, 1, Qt::magenta);
    // The card starts at the origin, so pixel positions need no offset. At (3, 3) the corner is
    // still open, while x = 30 is past the 22-point radius.
    EXPECT_EQ(image.pixelColor(3, 3).rgb(), QColor(Qt::magenta).rgb());
    EXPECT_EQ(image.pixelColor(30, 2).rgb(), QColor(242, 242, 247).rgb());
}

TEST(ReviewCard, DatesAndMissingParts)
{
    const StoreStrings en(false);
    struct Case {
        std::optional<QString> text;
        bool shown;
    };
    // A date is shown when it is a full date and time with a zone, either Z or an offset, and no
    // fractional seconds. Anything else, such as month 13, gives no text rather than a guess.
    const Case cases[] = {
        {QStringLiteral("2026-12-01T10:00:00Z"), true},
        {QStringLiteral("2026-12-01T10:00:00-07:00"), true},
        {QStringLiteral("2026-12-01T10:00:00.123Z"), false}, // fractional seconds
        {QStringLiteral("2026-12-01T10:00:00"), false},      // no zone
        {QStringLiteral("2026-12-01"), false},
        {QStringLiteral("2026-13-01T10:00:00Z"), false},
        {QStringLiteral(""), false},
        {std::nullopt, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReviewCard::dateText(c.text, en).has_value(), c.shown) << c.text.value_or("(none)").toStdString();

    // No date, no text, a response without body: only title and stars rows.
    Review bare = review(QStringLiteral("yesterday"), true);
    bare.attributes->review.reset();
    // The response keeps its valid date, so the missing body alone is what removes it, header
    // included.
    bare.attributes->developerResponse->body.reset();
    Laid laid([=] { return ReviewCard{bare, en, 300}.view(); }, Laid::width(340));
    EXPECT_FALSE(laid.has(QStringLiteral("review.date")));
    EXPECT_FALSE(laid.has(QStringLiteral("review.text")));
    EXPECT_FALSE(laid.has(QStringLiteral("review.response")));
    // A response whose date does not parse keeps its header without a date.
    Review undated = review();
    // The date without a time is refused as in the table above, but here it costs only the date
    // and not the response.
    undated.attributes->developerResponse->modified = QStringLiteral("2026-12-02");
    Laid second([=] { return ReviewCard{undated, en, 300}.view(); }, Laid::width(340));
    EXPECT_TRUE(second.has(QStringLiteral("review.responseTitle")));
    EXPECT_FALSE(second.has(QStringLiteral("review.responseDate")));
    // No attributes at all: an empty title and user, zero stars.
    Laid empty([=] { return ReviewCard{Review{QStringLiteral("x"), std::nullopt}, en, 300}.view(); }, Laid::width(340));
    // The title is still laid out, as an empty text of width 0.
    EXPECT_EQ(empty.frame(QStringLiteral("review.title")).width(), 0);
    EXPECT_TRUE(empty.has(QStringLiteral("review.stars")));
}

TEST(ReviewsPage, HeaderRules)
{
    // The product is the input; the two flags say whether the rating header and, inside the same
    // page, the histogram are expected.
    struct Case {
        const char *name;
        Product product;
        bool header, histogram;
    };
    const QList<qint64> five{1, 2, 3, 4, 5};
    // The header needs both an average and a count above zero. The histogram needs the header and
    // a list of exactly five counts: four or six drop the histogram and keep the header, and five
    // counts without an average show neither.
    const Case cases[] = {
        {"full", rated(4.5, 15, five), true, true},
        {"four counts", rated(4.5, 15, QList<qint64>{1, 2, 3, 4}), true, false},
        {"six counts", rated(4.5, 15, QList<qint64>{1, 2, 3, 4, 5, 6}), true, false},
        {"no list", rated(4.5, 15, std::nullopt), true, false},
        {"no value", rated(std::nullopt, 15, five), false, false},
        {"no count", rated(4.5, std::nullopt, five), false, false},
        {"zero ratings", rated(4.5, 0, five), false, false},
        {"no rating", product(), false, false},
    };
    for (const Case &c : cases) {
        Laid laid([=] { return ReviewsPage{data(c.product, phone440()), metrics(phone440())}.view(); }, Laid::width(440));
        EXPECT_EQ(laid.has(QStringLiteral("reviews.header")), c.header) << c.name;
        EXPECT_EQ(laid.has(QStringLiteral("reviews.histogram")), c.histogram) << c.name;
        // The sort label does not depend on ratings, so it is expected in each case.
        EXPECT_TRUE(laid.has(QStringLiteral("reviews.sort"))) << c.name;
    }
}

// The average at 70 × s heavy and the count column drawn 13 × s lower, for
// the text scale s at three text sizes.
TEST(ReviewsPage, HeaderFramesAtThreeTextSizes)
{
    struct Case {
        IOSTextSize size;
        double s;
    };
    // The floating-point literals matter: 31 / 34 in integers would be 0. At the smallest size
    // here the average is 70 * 31 / 34, about 63.8 high, and the shift 13 * 31 / 34, about 11.9.
    const Case cases[] = {{IOSTextSize::xSmall, 31.0 / 34}, {IOSTextSize::large, 1}, {IOSTextSize::xxxLarge, 40.0 / 34}};
    const Product p = rated(4.66, 1234, QList<qint64>{1, 2, 3, 4, 5});
    for (const Case &c : cases) {
        Options options;
        options.textSize = c.size;
        Laid laid([=] { return ReviewsPage{data(p, phone440()), metrics(phone440())}.view(); }, Laid::width(440), options);
        const QRectF header = laid.frame(QStringLiteral("reviews.header"));
        EXPECT_EQ(header.left(), 20);
        EXPECT_DOUBLE_EQ(laid.frame(QStringLiteral("reviews.average")).height(), 70 * c.s);
        // The counts' column sits centred in the row, then moves down.
        const QRectF counts = laid.frame(QStringLiteral("reviews.counts"));
        // Subtracting two centres adds rounding of its own, so this comparison has a tolerance.
        EXPECT_NEAR(counts.center().y() - header.center().y(), 13 * c.s, 1e-9);
        // The column ends at the page margin: 440 - 20.
        EXPECT_EQ(counts.right(), 420);
        // 18 below the header, the sort label; 12 below it, the cards.
        const QRectF sort = laid.frame(QStringLiteral("reviews.sort"));
        EXPECT_DOUBLE_EQ(sort.top(), header.bottom() + 18);
    }
}
