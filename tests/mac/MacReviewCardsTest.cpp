#include "mac/MacReviewCards.h"

#include "AwaitTask.h"
#include "FixtureServer.h"
#include "IdsOf.h"
#include "MacFixture.h"
#include "catalog/StoreConfig.h"
#include "mac/MacReviewCard.h"
#include "page/StoreStrings.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <gtest/gtest.h>

using namespace MacFixture;
using Key = MacReviewCards::Key;

namespace {

Review review(const QString &id, const QString &title = QString())
{
    Review r;
    r.id = id;
    r.attributes = Review::Attributes{};
    r.attributes->title = title.isEmpty() ? id : title;
    return r;
}

QList<Review> reviews(const QStringList &ids)
{
    QList<Review> out;
    for (const QString &id : ids)
        out.append(review(id));
    return out;
}

StoreResult<StoreAPI::ReviewBatch> answer(const QStringList &ids)
{
    return StoreAPI::ReviewBatch{reviews(ids), std::nullopt};
}

StoreResult<StoreAPI::ReviewBatch> failure()
{
    return StoreError(StoreAPI::APIError::http(500));
}

const Key us{QStringLiteral("1"), QStringLiteral("us"), QStringLiteral("en-US")};
const Key gb{QStringLiteral("1"), QStringLiteral("gb"), QStringLiteral("en-GB")};
const Key german{QStringLiteral("1"), QStringLiteral("us"), QStringLiteral("de-DE")};

} // namespace

TEST(MacReviewCards, KeyAndFirstDistinctReviews)
{
    Product p = macProduct(QStringLiteral("en-GB"));
    EXPECT_EQ(MacReviewCards::keyOf(p), (Key{p.id, p.storefront, QStringLiteral("en-GB")}));
    p.requestedLanguage = QStringLiteral("de");
    EXPECT_EQ(MacReviewCards::keyOf(p).language, QStringLiteral("de")) << "the requested language comes first";
    p.requestedLanguage.reset();
    p.storefrontLanguage.reset();
    EXPECT_EQ(MacReviewCards::keyOf(p).language, std::nullopt);

    EXPECT_FALSE(MacReviewCards::wantsReviews(p));
    p.attributes.userRating = UserRating{std::nullopt, 0, std::nullopt};
    EXPECT_FALSE(MacReviewCards::wantsReviews(p));
    p.attributes.userRating = UserRating{std::nullopt, 3, std::nullopt};
    EXPECT_TRUE(MacReviewCards::wantsReviews(p)) << "a count without average still asks";

    const struct {
        const char *name;
        QStringList in, out;
    } cases[] = {
        {"fewer than eight", {"a", "b"}, {"a", "b"}},
        {"twenty: the first eight",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"a repeat is shown once, the next fills in",
         {"1", "2", "2", "3", "4", "5", "6", "7", "1", "8", "9"},
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"none", {}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(idsOf(MacReviewCards::firstDistinct(reviews(c.in))), c.out) << c.name;
}

TEST(MacReviewCards, CardsBelongToTheirKey)
{
    MacReviewCards cards;
    // 1. A first load: the request goes out, the answer is shown.
    EXPECT_TRUE(cards.begin(us));
    EXPECT_TRUE(cards.accept(us, false, answer({"a", "b"})));
    EXPECT_EQ(idsOf(cards.shown(us)), (QStringList{"a", "b"}));
    // 2. The same key again asks nothing: the cards are there.
    EXPECT_FALSE(cards.begin(us));
    // 3. Another storefront or another language: nothing of the old key
    //    shows, and the cards load again.
    EXPECT_TRUE(cards.shown(gb).isEmpty());
    EXPECT_TRUE(cards.shown(german).isEmpty());
    EXPECT_TRUE(cards.begin(gb));
    EXPECT_TRUE(cards.shown(us).isEmpty()) << "the change cleared the list";
    // 4. An answer for the old key arrives late: dropped.
    EXPECT_FALSE(cards.accept(us, false, answer({"old"})));
    EXPECT_TRUE(cards.shown(gb).isEmpty());
    // 5. The new key's answer is shown.
    EXPECT_TRUE(cards.accept(gb, false, answer({"c"})));
    EXPECT_EQ(idsOf(cards.shown(gb)), QStringList{"c"});
    // 6. A cancelled task's answer, even a failure, leaves the list as it was.
    EXPECT_FALSE(cards.accept(gb, true, answer({"x", "y"})));
    EXPECT_FALSE(cards.accept(gb, true, failure()));
    EXPECT_EQ(idsOf(cards.shown(gb)), QStringList{"c"});
    // 7. A failed request of the shown key shows no cards.
    EXPECT_TRUE(cards.begin(german));
    EXPECT_FALSE(cards.accept(german, false, failure()));
    EXPECT_TRUE(cards.shown(german).isEmpty());
}

TEST(MacReviewCards, CardRowsAndDate)
{
    Review r = review(QStringLiteral("1"), QStringLiteral("Charming"));
    r.attributes->rating = 4;
    r.attributes->userName = QStringLiteral("quietreader");
    r.attributes->date = QStringLiteral("2026-12-12T09:07:00Z");
    r.attributes->review = QStringLiteral("Lovely player.");
    const Laid laid = layOut([r] { return MacReviewCard{r, 480, StoreStrings(false)}.view(); }, true);
    // The card: exactly 480 × 212; rows inset 22 at the sides and 18 from the top.
    EXPECT_EQ(laid.frame("mac.review"), QRectF(0, 0, 480, 212));
    const QRectF title = laid.frame("mac.review.titleRow");
    EXPECT_EQ(title.topLeft(), QPointF(22, 18));
    EXPECT_EQ(title.width(), 436);
    EXPECT_EQ(laid.frame("mac.review.ratingRow").top(), title.bottom() + 6);
    EXPECT_EQ(laid.frame("mac.review.text").top(), laid.frame("mac.review.ratingRow").bottom() + 6);
    EXPECT_TRUE(laid.has("mac.review.date"));
    EXPECT_EQ(laid.texts("mac.review.titleRow").first(), QStringLiteral("Charming"));

    const struct {
        QString date;
        bool parses;
    } dates[] = {
        {"2026-12-12T09:07:00Z", true},
        {"2026-12-12T09:07:00+01:00", true},
        {"2026-12-12T09:07:00.5Z", false}, // fractional seconds
        {"2026-12-12T09:07:00", false},    // no zone
        {"2026-12-12", false},
        {"yesterday", false},
    };
    for (const auto &d : dates) {
        Review dated = r;
        dated.attributes->date = d.date;
        EXPECT_EQ(MacReviewCard::date(dated).has_value(), d.parses) << d.date.toStdString();
    }

    // A review without any text still has its (empty) text below the rating row.
    Review bare;
    bare.id = QStringLiteral("2");
    const Laid empty = layOut([bare] { return MacReviewCard{bare, 480, StoreStrings(true)}.view(); }, true);
    EXPECT_TRUE(empty.has("mac.review.text"));
    EXPECT_FALSE(empty.has("mac.review.date"));
}

namespace {

// The catalog's reviews address of a storefront, answered by the fixture.
QByteArray reviewsAnswer(const QStringList &ids)
{
    QJsonArray data;
    for (const QString &id : ids) {
        QJsonObject attributes;
        attributes.insert(QStringLiteral("title"), QString(QStringLiteral("T") + id));
        QJsonObject item;
        item.insert(QStringLiteral("id"), id);
        item.insert(QStringLiteral("type"), QStringLiteral("user-reviews"));
        item.insert(QStringLiteral("attributes"), attributes);
        data.append(item);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact);
}

// Spins the event loop until the page asks for a new evaluation.
bool waitForRedraw(kit::Host &host)
{
    QEventLoop loop;
    bool redrawn = false;
    host.onInvalidate = [&] {
        redrawn = true;
        loop.quit();
    };
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    host.onInvalidate = {};
    return redrawn;
}

Product ratedIn(const QString &storefront, const QString &language)
{
    Product p = macProduct(language);
    p.storefront = storefront;
    p.attributes.userRating = UserRating{4.0, 20, std::nullopt};
    return p;
}

} // namespace

TEST(MacReviewCards, WindowLoadsItsCardsAndDropsAnswersOfAnOldKey)
{
    FixtureServer server;
    ASSERT_TRUE(server.isListening());
    StoreConfig::setCatalogBase(server.baseUrl());
    server.setHandler([](const FixtureServer::Request &request) -> std::optional<FixtureServer::Reply> {
        FixtureServer::Reply reply;
        if (request.path.contains(QStringLiteral("/catalog/us/")))
            // Twenty reviews, one of them twice.
            reply =
                FixtureServer::Reply::json(reviewsAnswer({"u1",  "u2",  "u2",  "u3",  "u4",  "u5",  "u6",  "u7",  "u8",  "u9",
                                                          "u10", "u11", "u12", "u13", "u14", "u15", "u16", "u17", "u18", "u19"}));
        else
            reply = FixtureServer::Reply::json(reviewsAnswer({"g1", "g2"}));
        reply.hold = true;
        return reply;
    });

    Product shown = ratedIn(QStringLiteral("us"), QStringLiteral("en-US"));
    Laid laid = layOut([&shown] { return MacStorePage{shown, macChoice(), false}.view(); }, true, true);
    ASSERT_TRUE(server.waitForRequests(1));
    const FixtureServer::Request first = server.requests().first();
    EXPECT_EQ(first.path, QStringLiteral("/api/apps/v1/catalog/us/apps/1663500002/reviews"));
    EXPECT_EQ(first.queryValue(QStringLiteral("offset")), QStringLiteral("0"));
    EXPECT_EQ(first.queryValue(QStringLiteral("l")), QStringLiteral("en-US"));

    // The storefront changes before the answer: a new request for the new key.
    shown = ratedIn(QStringLiteral("gb"), QStringLiteral("en-GB"));
    laid.host->invalidate();
    laid.relayout();
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requests()[1].queryValue(QStringLiteral("l")), QStringLiteral("en-GB"));
    ASSERT_TRUE(server.release(1));
    ASSERT_TRUE(waitForRedraw(*laid.host));
    laid.relayout();
    EXPECT_EQ(laid.all("mac.review").size(), 2);

    // The old storefront's answer arrives last and is dropped.
    ASSERT_TRUE(server.release(0));
    bool redrawn = false;
    laid.host->onInvalidate = [&] { redrawn = true; };
    // Another request's round trip is the event to wait for: the held answer
    // was written before it and reaches the client first.
    server.setHandler(
        [](const FixtureServer::Request &) { return std::optional(FixtureServer::Reply::json(reviewsAnswer({}))); });
    ASSERT_TRUE(awaitTask(StoreAPI::reviews(QStringLiteral("1"), QStringLiteral("de"), std::nullopt, 0)).has_value());
    laid.relayout();
    EXPECT_FALSE(redrawn);
    EXPECT_EQ(laid.all("mac.review").size(), 2);
    EXPECT_EQ(laid.texts("mac.ratings.cards").first(), QStringLiteral("Tg1"));

    // Back to the first storefront: the list is emptied and loaded again;
    // eight cards, the repeated review once.
    shown = ratedIn(QStringLiteral("us"), QStringLiteral("en-US"));
    server.setHandler([](const FixtureServer::Request &) {
        return std::optional(
            FixtureServer::Reply::json(reviewsAnswer({"u1", "u2", "u2", "u3", "u4", "u5", "u6", "u7", "u8", "u9", "u10"})));
    });
    laid.host->invalidate();
    laid.relayout();
    EXPECT_EQ(laid.all("mac.review").size(), 0) << "the change cleared the cards";
    ASSERT_TRUE(waitForRedraw(*laid.host));
    laid.relayout();
    EXPECT_EQ(laid.all("mac.review").size(), 8);
    StoreConfig::setCatalogBase(QUrl());
}

TEST(MacReviewCards, StillPageAsksForNothing)
{
    FixtureServer server;
    ASSERT_TRUE(server.isListening());
    StoreConfig::setCatalogBase(server.baseUrl());
    server.setRoute(QStringLiteral("/api/apps/v1/catalog/us/apps/1663500002/reviews"),
                    FixtureServer::Reply::json(reviewsAnswer({"a"})));
    const Product p = ratedIn(QStringLiteral("us"), QStringLiteral("en-US"));
    // The still page first, then a live window: only the window's request arrives.
    Laid still = fullLength(p);
    Laid live = window(p, macChoice(), true);
    ASSERT_TRUE(waitForRedraw(*live.host));
    live.relayout();
    EXPECT_EQ(live.all("mac.review").size(), 1);
    EXPECT_EQ(server.requestCount(), 1);
    still.relayout();
    EXPECT_FALSE(still.has("mac.review"));
    StoreConfig::setCatalogBase(QUrl());
}
