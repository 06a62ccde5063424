/*
 * Runs the reviews page and its loader against the loopback fixture server and checks which
 * requests go out and which cards, spinner and footer result. A test scripts the replies, opens
 * the page in a host that lays out again after state changes, and spins the event loop until the
 * expected state is reached. Held replies keep a request in flight while a test changes the
 * storefront, drops the loader or aborts; releaseAll() then lets them go, to show that late
 * answers have no effect. The abort test calls StoreAPI::reviews directly, without a page.
 */
#include "subpages/ReviewsPage.h"
#include "subpages/ReviewCard.h"
#include "subpages/ReviewsLoader.h"

#include "AwaitTask.h"
#include "StoreFixture.h"
#include "SubpageFixture.h"
#include "catalog/StoreAPI.h"

#include <QNetworkReply>
#include <gtest/gtest.h>

using namespace SubpageFixture;

namespace {

// Must agree with the id and the "us" storefront that product() sets, or the scripted replies are
// never matched.
const QString reviewsPath = QStringLiteral("/api/apps/v1/catalog/us/apps/1663500001/reviews");

Product rated()
{
    Product p = product();
    UserRating rating;
    rating.value = 4.66;
    rating.ratingCount = 1234;
    // The five counts add up to ratingCount: 10 + 20 + 30 + 174 + 1000 = 1234.
    rating.ratingCountList = QList<qint64>{10, 20, 30, 174, 1000};
    p.attributes.userRating = rating;
    return p;
}

class ReviewsPageTest : public StoreFixture {
protected:
    // Answers the review requests in order from `script`; a request beyond it gets 404.
    void answer(std::vector<FixtureServer::Reply> script)
    {
        // The handler runs long after this call has returned, so script and counter live on the
        // heap and are owned by the lambda. Each call of answer() starts a new counter at 0, which
        // lets a loop install one script after another.
        auto shared = std::make_shared<std::vector<FixtureServer::Reply>>(std::move(script));
        auto count = std::make_shared<size_t>(0);
        server.setHandler([shared, count](const FixtureServer::Request &request) -> std::optional<FixtureServer::Reply> {
            if (request.path != reviewsPath)
                return std::nullopt;
            // Only requests for reviewsPath move the counter. With a script of one reply, the
            // second such request gets index 1 and so the 404, which the page would treat as a
            // failed load.
            const size_t index = (*count)++;
            if (index < shared->size())
                return (*shared)[index];
            return FixtureServer::Reply::json("{}", 404);
        });
    }
    // Lists every request the server has logged, whatever its path, so a stray one shows up in the
    // comparison; "-" stands for a request without an offset.
    QStringList offsets() const
    {
        QStringList out;
        for (const FixtureServer::Request &r : server.requests())
            out.append(r.queryValue(QStringLiteral("offset")).value_or(QStringLiteral("-")));
        return out;
    }
    static Laid open(const Product &p)
    {
        Options options;
        // Options lay out a still by default, in which no task runs and no review would be
        // requested.
        options.still = false;
        // The build function is called again for later layouts, so it keeps its own copy of the
        // product. Only the width is fixed; with its natural height the page needs no scrolling to
        // reach the last card.
        return Laid([p] { return ReviewsPage{data(p, phone440()), metrics(phone440())}.view(); }, Laid::width(440), options);
    }
    // Counts upwards from card 0 and stops at the first missing tag, so a gap in the numbering
    // would cut the count short.
    static int cards(const Laid &laid)
    {
        int n = 0;
        while (laid.has(QStringLiteral("reviews.card.%1").arg(n)))
            ++n;
        return n;
    }
    // A missing spinner does not tell success from failure, so the tests pair this with a count of
    // cards or requests.
    static bool settled(const Laid &laid) { return !laid.has(QStringLiteral("reviews.spinner")); }
};

} // namespace

// Three answers: 20 with next 20, 20 with next 40, 5 without next. The page
// asks for them one after the other, without any scrolling.
TEST_F(ReviewsPageTest, PagesThroughToTheEnd)
{
    answer({page(ids(1, 20), 20), page(ids(21, 40), 40), page(ids(41, 45), std::nullopt)});
    Laid laid = open(rated());
    // At once: header, sort label and spinner.
    EXPECT_TRUE(laid.has(QStringLiteral("reviews.header")));
    EXPECT_TRUE(laid.has(QStringLiteral("reviews.sort")));
    EXPECT_TRUE(laid.has(QStringLiteral("reviews.spinner")));
    ASSERT_TRUE(laid.waitUntil([&] { return cards(laid) == 45 && settled(laid); }));
    EXPECT_EQ(offsets(), (QStringList{"0", "20", "40"}));
    for (const FixtureServer::Request &r : server.requests()) {
        QStringList names;
        // The offset differs between the three requests, so it is masked to let one expected list
        // fit them all. Comparing whole lists also fixes the order of the parameters.
        for (const auto &[name, value] : r.queryItems())
            names.append(name + QLatin1Char('=') + (name == QStringLiteral("offset") ? QStringLiteral("*") : value));
        EXPECT_EQ(names, (QStringList{"offset=*", "limit=20", "platform=web",
                                      "additionalPlatforms=appletv,ipad,iphone,mac,realityDevice", "l=en-US"}));
    }
    EXPECT_FALSE(laid.has(QStringLiteral("reviews.footer")));
}

TEST_F(ReviewsPageTest, AnswerScripts)
{
    struct Case {
        const char *name;
        std::vector<FixtureServer::Reply> script;
        int cards;
        QStringList offsets;
        bool footer;
    };
    // The number in a next link becomes the offset of the following request: page(ids(1, 3), 3)
    // leads to offset 3. As that answer brings no new card, its own link to 6 is not followed and
    // the offsets stay 0 and 3.
    const Case cases[] = {
        {"empty: the no-reviews line", {page({}, std::nullopt)}, 0, {"0"}, true},
        {"empty with a next link: nothing more", {page({}, 20)}, 0, {"0"}, false},
        {"failure first: the failure line", {FixtureServer::Reply::json("{}", 500)}, 0, {"0"}, true},
        {"failure later: the cards stay", {page(ids(1, 20), 20), FixtureServer::Reply::json("{}", 503)}, 20, {"0", "20"}, true},
        {"undecodable answer", {FixtureServer::Reply::json("{\"next\":1}")}, 0, {"0"}, true},
        // r5 twice in one answer, r3 again in the next: each listed once.
        {"repeats", {page(ids(1, 20, {"r5"}), 20), page(QStringList{"r3", "r21"}, std::nullopt)}, 21, {"0", "20"}, false},
        {"only repeats with a next link", {page(ids(1, 3), 3), page(ids(1, 3), 6)}, 3, {"0", "3"}, false},
    };
    for (const Case &c : cases) {
        // The server is shared by all rows, so the log is emptied first; otherwise offsets() would
        // still list the previous row's requests.
        server.clearRequests();
        answer(c.script);
        Laid laid = open(rated());
        // Waits for the request count as well, because a missing spinner alone does not show that
        // all expected requests were made.
        ASSERT_TRUE(laid.waitUntil([&] { return server.requestCount() == c.offsets.size() && settled(laid); })) << c.name;
        EXPECT_EQ(cards(laid), c.cards) << c.name;
        EXPECT_EQ(offsets(), c.offsets) << c.name;
        EXPECT_EQ(laid.has(QStringLiteral("reviews.footer")), c.footer) << c.name;
        // Settled for good: no request on its way.
        EXPECT_EQ(server.requestCount(), c.offsets.size()) << c.name;
    }
}

TEST_F(ReviewsPageTest, LanguageOfTheRequests)
{
    struct Case {
        std::optional<QString> requested, answered, sent;
    };
    // The requested language wins over the storefront's, which is only the fallback: fr-FR is sent
    // although the storefront has en-US. With neither, the parameter is left out altogether.
    const Case cases[] = {
        {QStringLiteral("fr-FR"), QStringLiteral("en-US"), QStringLiteral("fr-FR")},
        {std::nullopt, QStringLiteral("en-GB"), QStringLiteral("en-GB")},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        server.clearRequests();
        // One empty answer without a next link keeps each row to a single request.
        answer({page({}, std::nullopt)});
        Product p = rated();
        p.requestedLanguage = c.requested;
        p.storefrontLanguage = c.answered;
        Laid laid = open(p);
        ASSERT_TRUE(laid.waitUntil([&] { return server.requestCount() == 1 && settled(laid); }));
        EXPECT_EQ(server.requests().first().queryValue(QStringLiteral("l")), c.sent);
    }
}

// The product changes storefront while the page is open: the list starts over
// at offset 0, and the answer to the old storefront's request is dropped.
TEST_F(ReviewsPageTest, NewStorefrontStartsOver)
{
    server.setHandler([](const FixtureServer::Request &request) -> std::optional<FixtureServer::Reply> {
        if (request.path == reviewsPath) {
            // Both US answers link to 40, so the page asks for offsets 0 and then 40. The second
            // answer carries a recognisable id of its own, us-late.
            FixtureServer::Reply reply =
                page(request.queryValue(QStringLiteral("offset")) == QStringLiteral("0") ? StoreFixture::ids(1, 20)
                                                                                         : QStringList{QStringLiteral("us-late")},
                     40);
            // The second US page is held until the storefront changed.
            reply.hold = request.queryValue(QStringLiteral("offset")) != QStringLiteral("0");
            return reply;
        }
        if (request.path == QStringLiteral("/api/apps/v1/catalog/de/apps/1663500001/reviews"))
            return page(QStringList{QStringLiteral("de-1"), QStringLiteral("de-2")}, std::nullopt);
        return std::nullopt;
    });
    // Shared with the build function, so the test can change the product that the open page reads.
    auto shown = std::make_shared<Product>(rated());
    Options options;
    options.still = false;
    Laid laid([shown] { return ReviewsPage{data(*shown, phone440()), metrics(phone440())}.view(); }, Laid::width(440), options);
    // The first page listed, the second one asked for and held.
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(laid.waitUntil([&] { return cards(laid) == 20; }));
    EXPECT_EQ(server.heldCount(), 1);

    shown->storefront = QStringLiteral("de");
    shown->storefrontLanguage = QStringLiteral("de-DE");
    // The host cannot notice a change made to the plain Product, so it has to be told to build the
    // page again.
    laid.host->invalidate();
    ASSERT_TRUE(laid.waitUntil([&] { return cards(laid) == 2 && settled(laid); }));
    const FixtureServer::Request last = server.requests().last();
    EXPECT_EQ(last.path, QStringLiteral("/api/apps/v1/catalog/de/apps/1663500001/reviews"));
    EXPECT_EQ(last.queryValue(QStringLiteral("offset")), QStringLiteral("0"));
    EXPECT_EQ(last.queryValue(QStringLiteral("l")), QStringLiteral("de-DE"));
    // The old storefront's request was aborted; its answer, sent now, changes nothing.
    server.releaseAll();
    // Gives a late answer the chance to be handled and laid out; without this the next check would
    // pass too early.
    QCoreApplication::processEvents();
    laid.relayout();
    EXPECT_EQ(cards(laid), 2);
    // The three are US offset 0, US offset 40 and German offset 0; the late answer's link caused
    // no fourth.
    EXPECT_EQ(server.requestCount(), 3);
}

// The loader's lifetime is the page's: a loader destroyed while its request
// runs aborts it, and the request, finishing afterwards, writes nothing.
TEST_F(ReviewsPageTest, ClosedPageWritesNothing)
{
    FixtureServer::Reply held = page(ids(1, 20), 20);
    held.hold = true;
    server.setRoute(reviewsPath, held);

    int changes = 0;
    auto loader = std::make_shared<ReviewsLoader>();
    loader->onChange = [&changes] { ++changes; };
    loader->setKey(LoadKey::of(rated()));
    loader->load();
    EXPECT_EQ(changes, 1); // the request started
    EXPECT_TRUE(loader->pager().loading());
    ASSERT_TRUE(server.waitForRequests(1));
    // Shows that the running request does not keep the loader alive: once the test drops its own
    // reference, nothing else may own it.
    const std::weak_ptr<ReviewsLoader> weak = loader;
    loader.reset();
    EXPECT_TRUE(weak.expired());
    server.releaseAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1);

    // The same through the page: the host goes away with the request held.
    {
        Laid laid = open(rated());
        // The log was not cleared, so the loader's request above is the first and the page's is
        // the second.
        ASSERT_TRUE(server.waitForRequests(2));
        EXPECT_TRUE(laid.has(QStringLiteral("reviews.spinner")));
    }
    server.releaseAll();
    QCoreApplication::processEvents();
    // A page opened again starts from offset 0.
    server.setRoute(reviewsPath, page(ids(1, 2), std::nullopt));
    Laid again = open(rated());
    ASSERT_TRUE(again.waitUntil([&] { return cards(again) == 2 && settled(again); }));
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("offset")), QStringLiteral("0"));
}

// Aborting a request ends it at once with the cancellation, not a time-out.
TEST_F(ReviewsPageTest, AbortEndsTheRequest)
{
    FixtureServer::Reply held = page(ids(1, 2), std::nullopt);
    held.hold = true;
    server.setRoute(reviewsPath, held);
    RequestAbort abort;
    auto task = StoreAPI::reviews(QStringLiteral("1663500001"), QStringLiteral("us"), std::nullopt, 0, abort);
    // The request has to reach the server before the abort, or this would only repeat the case of
    // an abort before the start.
    ASSERT_TRUE(server.waitForRequests(1));
    abort.abort();
    const auto result = awaitTask(std::move(task), std::chrono::seconds(5));
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->ok());
    // get_if yields null when the error is of another kind, hence the check before the code is
    // read.
    const auto *transport = std::get_if<TransportError>(&result->error().error);
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->code, int(QNetworkReply::OperationCanceledError));

    // An abort before the start sends nothing.
    RequestAbort early;
    early.abort();
    const auto none = awaitTask(StoreAPI::reviews(QStringLiteral("1663500001"), QStringLiteral("us"), std::nullopt, 0, early));
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->ok());
    // Still only the held request from the first half.
    EXPECT_EQ(server.requestCount(), 1);
    server.releaseAll();
}
