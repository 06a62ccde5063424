/*
 * Runs the StoreAPI calls that answer with lists (storefronts, search, a developer's apps, batches
 * of apps and pages of reviews) against an in-process fixture server. A test sets a route or a
 * handler, awaits the call, then checks the decoded answer and often the raw query the server
 * recorded. awaitTask gives an optional result, so the tests look first for a finished task, then
 * for ok(), and then at the value or error. The last test passes bad identifiers to these calls
 * and to fetchProduct and expects that no request leaves.
 */
#include "IdsOf.h"
#include "StoreAPITestFixture.h"
#include "catalog/StoreAPI.h"

#include <QThread>

namespace {

using Reply = FixtureServer::Reply;

// Builds the JSON of one storefront. Both texts go in unescaped, so a quote or backslash in them
// would break the JSON. The two-argument arg() replaces both markers in one pass, so a percent
// marker inside a name is left alone.
QByteArray storefront(const char *id, const char *name)
{
    return QStringLiteral("{\"id\":\"%1\",\"attributes\":{\"name\":\"%2\",\"defaultLanguageTag\":\"en-US\","
                          "\"supportedLanguageTags\":[]}}")
        .arg(QLatin1String(id), QString::fromUtf8(name))
        .toUtf8();
}

using StorefrontListTest = StoreAPITest;

TEST_F(StorefrontListTest, SortsByRegionNameInTheInterfaceLanguage)
{
    // "yy" and "xx" are codes the locale cannot name: their store names count,
    // equal up to case, so they keep the service's order.
    const QByteArray body = "{\"data\":[" + storefront("us", "United States") + ',' + storefront("yy", "Eldorado") + ','
                            + storefront("de", "Germany") + ',' + storefront("fr", "France") + ',' + storefront("xx", "eldorado")
                            + ',' + storefront("at", "Austria") + "]}";
    server.setRoute(QStringLiteral("/api/apps/v1/storefronts"), Reply::json(body));
    struct Case {
        bool german;
        QStringList expected;
    };
    const Case cases[] = {
        // Deutschland, Eldorado, eldorado, Frankreich, Österreich, Vereinigte Staaten
        {true, {"de", "yy", "xx", "fr", "at", "us"}},
        // Austria, Eldorado, eldorado, France, Germany, United States
        {false, {"at", "yy", "xx", "fr", "de", "us"}},
    };
    // The route stays the same for both rounds, so the differing order can only come from the
    // language switched here before each fetch.
    for (const Case &c : cases) {
        AppLanguage::setGermanForTesting(c.german);
        const auto list = awaitTask(StoreAPI::fetchStorefronts());
        ASSERT_TRUE(list && list->ok());
        EXPECT_EQ(idsOf(list->value()), c.expected) << (c.german ? "German" : "English");
    }
    const auto request = server.requests().first();
    EXPECT_EQ(request.path, "/api/apps/v1/storefronts");
    EXPECT_EQ(request.rawQuery, "platform=web&limit=200");
}

TEST_F(StorefrontListTest, ComparesDigitRunsByValueAndAnswersFailures)
{
    // Compared character by character, "Zone 10" would come first because '1' is below '9'. By
    // value 9 is below 10, so yy moves ahead of xx, which also shows that the service's order was
    // not simply kept.
    server.setRoute(QStringLiteral("/api/apps/v1/storefronts"),
                    Reply::json("{\"data\":[" + storefront("xx", "Zone 10") + ',' + storefront("yy", "zone 9") + "]}"));
    auto list = awaitTask(StoreAPI::fetchStorefronts());
    ASSERT_TRUE(list && list->ok());
    EXPECT_EQ(idsOf(list->value()), QStringList({"yy", "xx"}));

    server.setRoute(QStringLiteral("/api/apps/v1/storefronts"), Reply::json("{\"data\":[]}"));
    list = awaitTask(StoreAPI::fetchStorefronts());
    ASSERT_TRUE(list && list->ok());
    EXPECT_TRUE(list->value().isEmpty());

    // For this list a 404 stays a plain HTTP status; there is no single app that could be reported
    // as not available.
    server.setRoute(QStringLiteral("/api/apps/v1/storefronts"), Reply::json("{}", 404));
    list = awaitTask(StoreAPI::fetchStorefronts());
    ASSERT_TRUE(list && !list->ok());
    EXPECT_EQ(list->error(), StoreError(StoreAPI::APIError::http(404)));

    // One storefront without its default language fails the whole list.
    server.setRoute(QStringLiteral("/api/apps/v1/storefronts"),
                    Reply::json("{\"data\":[" + storefront("de", "Germany")
                                + ",{\"id\":\"us\",\"attributes\":{\"name\":\"US\",\"supportedLanguageTags\":[]}}]}"));
    list = awaitTask(StoreAPI::fetchStorefronts());
    ASSERT_TRUE(list && !list->ok());
    // The error is a variant, and get_if answers nullptr for another alternative, so the pointer
    // is asserted before its path is read. The index in the path counts from zero: data[1] is the
    // second storefront, the one without the default language.
    const auto *decode = std::get_if<DecodeError>(&list->error().error);
    ASSERT_NE(decode, nullptr);
    EXPECT_EQ(decode->path, "data[1].attributes.defaultLanguageTag");
}

TEST_F(StorefrontListTest, WorksFromAWorkerThreadWithItsOwnLoop)
{
    server.setRoute(QStringLiteral("/api/apps/v1/storefronts"),
                    Reply::json("{\"data\":[" + storefront("us", "United States") + ',' + storefront("de", "Germany") + "]}"));
    // The worker writes this variable by reference, and the test reads it after wait() has
    // reported the thread as finished, so no lock is needed.
    std::optional<StoreResult<QList<Storefront>>> result;
    QThread *worker = QThread::create([&] {
        // A task that did not finish becomes a transport error here, so the outer optional is
        // filled whenever the worker runs to its end.
        result = awaitTask(StoreAPI::fetchStorefronts()).value_or(StoreError(TransportError{-1, "unfinished"}));
    });
    worker->start();
    // The fixture answers from this thread's loop while the worker waits.
    while (!worker->wait(QDeadlineTimer(10)))
        QCoreApplication::processEvents();
    delete worker;
    ASSERT_TRUE(result && result->ok()) << result->error().localizedDescription().toStdString();
    // The service sent us before de. Germany sorts before United States, and Deutschland before
    // Vereinigte Staaten, so this expectation holds in either interface language.
    EXPECT_EQ(idsOf(result->value()), QStringList({"de", "us"}));
}

using SearchTest = StoreAPITest;

TEST_F(SearchTest, EncodesTheTermAndKeepsEachSoftwareEntryOnce)
{
    // Four of the six entries drop out: the artist, 111 without a trackName, 333 without a
    // wrapperType, and the second 222. The first 222 wins, so the name stays "Beta" and not "Beta
    // again".
    server.setRoute(QStringLiteral("/search"), Reply::json(R"({"results":[
        {"wrapperType":"artist","artistName":"Dev","artistId":77},
        {"wrapperType":"software","trackId":111,"artistName":"No Name"},
        {"wrapperType":"software","trackId":222,"trackName":"Beta","artistName":"Dev","artistId":77,
         "artworkUrl100":"https://img.example/b.png","kind":"software"},
        {"trackId":333,"trackName":"No Wrapper"},
        {"wrapperType":"software","trackId":444,"trackName":"Alpha","kind":"mac-software"},
        {"wrapperType":"software","trackId":222,"trackName":"Beta again"}
    ]})"));
    const auto refs = awaitTask(StoreAPI::search("C++ [beta] & more", "de"));
    ASSERT_TRUE(refs && refs->ok());
    // Numeric ids arrive as texts, absent fields stay nullopt, and the kind "mac-software" sets
    // the last flag. Beta stands before Alpha because search keeps the service's order, unlike
    // developerApps, which sorts by name.
    const QList<AppRef> expected{
        {"222", "Beta", QStringLiteral("Dev"), QStringLiteral("77"), QStringLiteral("https://img.example/b.png"), false},
        {"444", "Alpha", std::nullopt, std::nullopt, std::nullopt, true},
    };
    EXPECT_EQ(refs->value(), expected);

    const auto request = server.requests().first();
    EXPECT_EQ(request.path, "/search");
    // The plus signs must go out as %2B, since many servers read a bare plus in a query as a
    // space, and an unescaped ampersand would end the term after "[beta] ". The comma between the
    // two entity values stays as it is.
    EXPECT_EQ(request.rawQuery, "term=C%2B%2B%20%5Bbeta%5D%20%26%20more&country=de&entity=software,macSoftware&limit=30");
    EXPECT_EQ(request.queryValue("term"), "C++ [beta] & more");
}

TEST_F(SearchTest, DeveloperAppsGiveTheFirstArtistNameAndAppsByName)
{
    struct Case {
        const char *name;
        QByteArray results;
        std::optional<QString> developer;
        QStringList apps;
    };
    // The apps sort by name without regard to case, so Alpha, beta, zeta gives 1, 2, 3, and digit
    // runs count by value, so "app 9" precedes "App 10". Artist entries never appear among the
    // apps. In the last case the first artist entry has no name, and the answer is then no name at
    // all: the search does not go on to "Later".
    const Case cases[] = {
        {"artist first",
         R"([{"wrapperType":"artist","artistName":"Dev Inc"},
             {"wrapperType":"software","trackId":3,"trackName":"zeta"},
             {"wrapperType":"software","trackId":1,"trackName":"Alpha","kind":"mac-software"},
             {"wrapperType":"software","trackId":2,"trackName":"beta"},
             {"wrapperType":"artist","artistName":"Later"}])",
         QStringLiteral("Dev Inc"),
         {"1", "2", "3"}},
        {"no artist entry",
         R"([{"wrapperType":"software","trackId":2,"trackName":"App 10"},
                                {"wrapperType":"software","trackId":1,"trackName":"app 9"}])",
         std::nullopt,
         {"1", "2"}},
        {"artist without a name",
         R"([{"wrapperType":"artist"},{"wrapperType":"artist","artistName":"Later"}])",
         std::nullopt,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setRoute(QStringLiteral("/lookup"), Reply::json("{\"results\":" + c.results + "}"));
        const auto answer = awaitTask(StoreAPI::developerApps("284417353", "us"));
        ASSERT_TRUE(answer && answer->ok());
        EXPECT_EQ(answer->value().name, c.developer);
        EXPECT_EQ(idsOf(answer->value().apps), c.apps);
        // Id 1 occurs in two cases but has the Mac kind only in the first, so the expectation also
        // asks for that case's developer name. An empty optional compares unequal to it.
        for (const AppRef &app : answer->value().apps)
            EXPECT_EQ(app.isMac, app.id == "1" && c.developer == QStringLiteral("Dev Inc")) << app.id.toStdString();
    }
    EXPECT_EQ(server.requests().first().rawQuery, "id=284417353&country=us&entity=software,macSoftware&limit=200");
}

// Shares one handler between the batch tests. It derives its answer from the ids in the request,
// so a test need not know beforehand how the ids are split up.
class BatchTest : public StoreAPITest {
protected:
    // Answers every batch with one item per listed id, in reverse order.
    void answerReversed(const QString &extraID = {})
    {
        // extraID is captured by copy because the handler runs after answerReversed has returned,
        // when the reference parameter may no longer be valid.
        server.setHandler([this, extraID](const FixtureServer::Request &request) -> std::optional<Reply> {
            QList<QByteArray> items;
            // Prepending turns the order round: a request for 3,1,2 is answered as 2,1,3. The
            // order in the final result therefore has to be restored by fetchApps.
            for (const QString &id : request.queryValue("ids").value_or(QString()).split(QLatin1Char(',')))
                items.prepend(item(id, "App " + id, {"ios"}));
            // The extra item joins while the server's count stands at 2, so it comes once and not
            // with every batch.
            if (!extraID.isEmpty() && server.requestCount() == 2)
                items.append(item(extraID, "Unasked", {"ios"}));
            return Reply::json(envelope(items));
        });
    }
};

TEST_F(BatchTest, AsksInBatchesOfFiftyAndAnswersInTheOrderAsked)
{
    QStringList ids;
    for (int i = 0; i < 120; ++i)
        ids.append(QString::number(500000000 + i));
    answerReversed(QStringLiteral("999"));
    const auto items = awaitTask(StoreAPI::fetchApps(ids, "de", QStringLiteral("de-DE")));
    ASSERT_TRUE(items && items->ok());
    ASSERT_EQ(server.requestCount(), 3);
    // The 120 ids split at positions 0 to 49, 50 to 99 and 100 to 119, with the remainder in the
    // last batch.
    const qsizetype sizes[] = {50, 50, 20};
    for (int i = 0; i < 3; ++i) {
        const auto request = server.requests()[i];
        EXPECT_EQ(request.path, "/api/apps/v1/catalog/de/apps");
        const QStringList batch = ids.mid(i * 50, sizes[i]);
        EXPECT_EQ(request.rawQuery, "ids=" + batch.join(',').toUtf8() + "&platform=iphone&additionalPlatforms=ipad,mac&l=de-DE");
    }
    // The unasked item sorts at position 0, after the first app that came before it.
    QStringList expected = ids;
    expected.insert(1, QStringLiteral("999"));
    EXPECT_EQ(idsOf(items->value()), expected);
}

TEST_F(BatchTest, EdgeCases)
{
    answerReversed();
    // With no ids there is nothing to ask, so the call succeeds with an empty list and the server
    // sees no request.
    auto items = awaitTask(StoreAPI::fetchApps({}, "de", std::nullopt));
    ASSERT_TRUE(items && items->ok());
    EXPECT_TRUE(items->value().isEmpty());
    EXPECT_EQ(server.requestCount(), 0);

    // The same app twice: no failure, answered once at its first position.
    items = awaitTask(StoreAPI::fetchApps({"3", "1", "3", "2"}, "de", std::nullopt));
    // The query below still carries 3 twice, and the handler answers 2,3,1,3. The duplicate is
    // removed from the answer, not from the request.
    ASSERT_TRUE(items && items->ok());
    EXPECT_EQ(idsOf(items->value()), QStringList({"3", "1", "2"}));
    EXPECT_EQ(server.requests().last().rawQuery, "ids=3,1,3,2&platform=iphone&additionalPlatforms=ipad,mac");

    // A failing second batch drops what the first one brought.
    QStringList many;
    // The ids run from 1000 to 1059, so the first batch ends at 1049 and the second begins with
    // 1050, which is the start the handler looks for.
    for (int i = 0; i < 60; ++i)
        many.append(QString::number(1000 + i));
    // Without this the requests from the cases above would still count, and the final check for
    // two would not hold.
    server.clearRequests();
    server.setHandler([](const FixtureServer::Request &request) -> std::optional<Reply> {
        if (request.queryValue("ids")->startsWith(QLatin1String("1050")))
            return Reply::json("{}", 500);
        return Reply::json(envelope({item("1000", "App", {"ios"})}));
    });
    items = awaitTask(StoreAPI::fetchApps(many, "de", std::nullopt));
    ASSERT_TRUE(items && !items->ok());
    EXPECT_EQ(items->error(), StoreError(StoreAPI::APIError::http(500)));
    // One request per batch: the failed one is not sent again.
    EXPECT_EQ(server.requestCount(), 2);
}

using ReviewsTest = StoreAPITest;

TEST_F(ReviewsTest, ReadsTheNextOffsetFromTheLink)
{
    struct Case {
        const char *next; // nullptr: no next link
        std::optional<qint64> expected;
    };
    // The first offset counts when there are two, so 40 wins over 60. "%2B15" is decoded to "+15"
    // and read as 15, and a negative number is passed on unchanged. The largest 64-bit value is
    // still accepted, while one more gives no offset. Fractions, letters, empty values and leading
    // spaces give none either.
    const Case cases[] = {
        {"/v1/catalog/de/apps/1/reviews?l=de-DE&offset=20&platform=web", 20},
        {"https://host.example/reviews?limit=20&offset=40&offset=60", 40},
        {"?offset=%2B15", 15},
        {"?offset=-3", -3},
        {"?offset=9223372036854775807", Q_INT64_C(9223372036854775807)},
        {"?offset=9223372036854775808", std::nullopt},
        {"?offset=20.5", std::nullopt},
        {"?offset=abc", std::nullopt},
        {"?offset=", std::nullopt},
        {"?offset", std::nullopt},
        {"?offset=%20%2020", std::nullopt},
        {"/v1/catalog/de/apps/1/reviews?limit=20", std::nullopt},
        {"not an address with spaces ?offset=20", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.next ? c.next : "(no next)");
        // For nullptr the whole key is left out, comma included, so that case tests a missing link
        // and not an empty one.
        const QByteArray next = c.next ? QByteArray("\"next\":\"") + c.next + "\"," : QByteArray();
        server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/123/reviews"),
                        Reply::json("{" + next + "\"data\":[{\"id\":\"r2\"},{\"id\":\"r1\",\"attributes\":{\"rating\":4}}]}"));
        const auto page = awaitTask(StoreAPI::reviews("123", "de", std::nullopt, 0));
        ASSERT_TRUE(page && page->ok());
        // An unreadable offset does not fail the page: ok() holds for every row and the reviews
        // still arrive. They keep the service's order, r2 before r1, and r2 needs no attributes.
        EXPECT_EQ(page->value().next, c.expected);
        EXPECT_EQ(idsOf(page->value().reviews), QStringList({"r2", "r1"}));
    }
}

TEST_F(ReviewsTest, SendsTheItemsInOrderAndTreats404AsStatus)
{
    server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/123/reviews"), Reply::json("{}", 404));
    const auto page = awaitTask(StoreAPI::reviews("123", "de", QStringLiteral("de-DE"), 20));
    ASSERT_TRUE(page && !page->ok());
    EXPECT_EQ(page->error(), StoreError(StoreAPI::APIError::http(404)));
    // The offset and language passed in appear as the first and last items of the query. Without a
    // language the l item would have no value to carry.
    EXPECT_EQ(server.requests().first().rawQuery,
              "offset=20&limit=20&platform=web&additionalPlatforms=appletv,ipad,iphone,mac,realityDevice&l=de-DE");
}

TEST_F(StoreAPITest, RefusesIdentifiersThatWouldChangeTheAddressAndSendsNothing)
{
    // Every operation that writes identifiers into an address checks them first.
    using Run = std::function<std::optional<StoreError>(const QString &value)>;
    // The lambda is generic because the operations return different result types. It reduces them
    // to an optional error, where nullopt means an unexpected success. An unfinished task becomes
    // a transport error, which then fails the comparison with invalidIdentifier.
    auto failure = [](auto &&result) -> std::optional<StoreError> {
        if (!result)
            return StoreError(TransportError{-1, "unfinished"});
        if (result->ok())
            return std::nullopt;
        return result->error();
    };
    // A row puts the tested value into one parameter and valid values into the others, so a
    // refusal can only concern that one. "batch id" places it behind a valid id, which shows that
    // the list is checked beyond its first entry before anything is sent.
    const std::pair<const char *, Run> operations[] = {
        {"product id", [&](const QString &v) { return failure(awaitTask(StoreAPI::fetchProduct(v, "de", {}, {}))); }},
        {"product storefront", [&](const QString &v) { return failure(awaitTask(StoreAPI::fetchProduct("1", v, {}, {}))); }},
        {"reviews id", [&](const QString &v) { return failure(awaitTask(StoreAPI::reviews(v, "de", {}, 0))); }},
        {"reviews storefront", [&](const QString &v) { return failure(awaitTask(StoreAPI::reviews("1", v, {}, 0))); }},
        {"batch id",
         [&](const QString &v) {
             return failure(awaitTask(StoreAPI::fetchApps({"1", v}, "de", {})));
         }},
        {"batch storefront", [&](const QString &v) { return failure(awaitTask(StoreAPI::fetchApps({"1"}, v, {}))); }},
        {"developer id", [&](const QString &v) { return failure(awaitTask(StoreAPI::developerApps(v, "de"))); }},
        {"search storefront", [&](const QString &v) { return failure(awaitTask(StoreAPI::search("x", v))); }},
    };
    // Valid for neither kind of identifier.
    const QString values[] = {"", "../..", "12/34", "de?x=1", "1#a", "١٢٣", "１２", "1,2", " 12", "d e"};
    for (const auto &[name, run] : operations) {
        // The values cover empty text, path steps, query and fragment marks, digits outside ASCII,
        // a comma that would turn one id into two, and spaces.
        for (const QString &value : values) {
            SCOPED_TRACE(std::string(name) + " \"" + value.toStdString() + "\"");
            const std::optional<StoreError> error = run(value);
            ASSERT_TRUE(error.has_value());
            // The error carries the refused text unchanged, so " 12" must come back with its
            // leading space.
            EXPECT_EQ(*error, StoreError(StoreAPI::APIError::invalidIdentifier(value)));
        }
    }
    // Checked once after the loops, so a single request from any pair of operation and value would
    // show up here.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(StoreError(StoreAPI::APIError::invalidIdentifier("a/b")).localizedDescription(), "Ungültige Kennung „a/b“.");
}

} // namespace
