/*
 * Follows the product request from the address it sends to the Product or error it returns,
 * against an in-process fixture server. The fixture's fetch helper awaits fetchProduct, and the
 * tests compare the outcome with the requests the server recorded. A central case is the second
 * request for the Mac, sent when the first item lists osx alone; its answer then replaces the
 * first one. Other tests cover the answered language, HTTP statuses, time-outs, the end of a
 * request's owner and redirections. StoreConfig and the server's routes are shared state, so they
 * are set before the fetch they are meant for.
 */
#include "StoreAPITestFixture.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreRequest.h"

#include <QNetworkReply>
#include <QSet>
#include <QTcpServer>
#include <memory>

namespace {

using Reply = FixtureServer::Reply;

// The raw query is compared byte for byte, so the order of these names and the bare commas between
// them are part of the expectation.
const QByteArray extendText =
    "customScreenshotsByType,customVideoPreviewsByType,customCreativeArtworks,description,promotionalText,"
    "versionHistory,installSizeByDeviceInBytes,privacy,privacyDetails,privacyPolicyUrl,supportURLForLanguage,"
    "websiteUrl,ageRating,editorialArtwork,sellerInfo,requirementsByDeviceFamily";

// Gives the six query items sent with every product request, already encoded: the brackets appear
// as %5B and %5D, while the colon and commas stay bare. The language item is optional and comes
// last, so callers append it themselves.
QByteArray productQuery(const QByteArray &platform)
{
    return "platform=" + platform + "&additionalPlatforms=ipad,mac,watch,appletv,realityDevice&extend=" + extendText
           + "&views=top-in-app-purchasables&include=developer-other-apps,genres"
             "&sparseLimit%5Bapps:developer-other-apps%5D=20";
}

class ProductRequestTest : public StoreAPITest {
protected:
    // Unwraps the optional from awaitTask so that tests deal with one result. ASSERT_TRUE cannot
    // be used in a function that returns a value, so an unfinished request is recorded with
    // EXPECT_TRUE and replaced by a transport error.
    StoreResult<Product> fetch(const QString &id, const QString &storefront, std::optional<QString> language = {},
                               std::optional<QString> defaultLanguage = {})
    {
        auto result = awaitTask(StoreAPI::fetchProduct(id, storefront, language, defaultLanguage));
        EXPECT_TRUE(result.has_value()) << "request did not finish";
        return result ? std::move(*result) : StoreResult<Product>(StoreError(TransportError{-1, "unfinished"}));
    }
};

TEST_F(ProductRequestTest, SendsTheQueryItemsInOrderWithTheBrowserIdentification)
{
    struct Case {
        std::optional<QString> language;
        QByteArray query;
        qsizetype items;
    };
    const Case cases[] = {
        {std::nullopt, productQuery("iphone"), 6},
        {QStringLiteral("en-GB"), productQuery("iphone") + "&l=en-GB", 7},
    };
    for (const Case &c : cases) {
        server.clearRequests();
        // The item lists ios, which keeps the exchange to one request; an item with osx alone
        // would bring a second and break the count below.
        server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/123456789"),
                        Reply::json(envelope({item("123456789", "App", {"ios"})})));
        ASSERT_TRUE(fetch("123456789", "de", c.language).ok());
        ASSERT_EQ(server.requestCount(), 1);
        const FixtureServer::Request request = server.requests().first();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, "/api/apps/v1/catalog/de/apps/123456789");
        EXPECT_EQ(request.rawQuery, c.query);
        EXPECT_EQ(request.queryItems().size(), c.items);
        // queryItems() holds decoded names, hence the plain brackets here. The language comes last
        // when there is one, otherwise the sparse limit does.
        EXPECT_EQ(request.queryItems().last().first, c.language ? "l" : "sparseLimit[apps:developer-other-apps]");

        const QByteArray agent = request.header("User-Agent");
        EXPECT_EQ(agent, "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                         "Version/19.0 Safari/605.1.15");
        EXPECT_EQ(agent.size(), 117);
        // Only what the HTTP stack adds by itself besides our one header.
        const QSet<QByteArray> transport{"host", "connection", "accept-encoding", "accept-language", "user-agent"};
        // Header names do not depend on case in HTTP, so they are lowered before the lookup.
        for (const auto &[name, value] : request.headers)
            EXPECT_TRUE(transport.contains(name.toLower())) << name.constData() << ": " << value.constData();
        EXPECT_TRUE(request.body.isEmpty());
    }
}

TEST_F(ProductRequestTest, AsksAgainForTheMacOnlyWhenTheAnswerIsMacOnly)
{
    struct Case {
        QStringList platforms;
        qsizetype requests;
    };
    // Only a list holding osx and nothing else leads to a second request. An empty list or another
    // single platform does not.
    const Case cases[] = {
        {{"ios", "osx"}, 1},
        {{"osx"}, 2},
        {{}, 1},
        {{"appletv"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platforms.join(',').toStdString());
        server.clearRequests();
        const QString first =
            QString::fromUtf8(item("123456789", "First", c.platforms, "\"href\":\"/v1/catalog/de/apps/123456789?l=de-DE\""));
        // The second answer differs in everything the product takes from it,
        // and is Mac-only again: no third request follows.
        const QString second = QString::fromUtf8(item("987654321", "Second", {"osx"},
                                                      "\"href\":\"/v1/catalog/de/apps/987654321?l=fr-FR\","
                                                      "\"relationships\":{\"genres\":{\"data\":[{\"id\":\"6002\"}]}},"
                                                      "\"views\":{\"top-in-app-purchasables\":{\"data\":[{\"id\":\"iap1\"}]}}"));
        // The platform in the query selects the answer, so a third request would be answered too
        // and would show in the count. The handler refers to locals of this iteration and has to
        // be set anew in the next one.
        server.setHandler([&](const FixtureServer::Request &request) -> std::optional<Reply> {
            const bool mac = request.queryValue("platform") == QStringLiteral("mac");
            return Reply::json(envelope({(mac ? second : first).toUtf8()}));
        });
        // The requested, default and answered languages all differ (en-US, it-IT, and de-DE or
        // fr-FR), so a value taken from the wrong source would show.
        const auto product = fetch("123456789", "de", QStringLiteral("en-US"), QStringLiteral("it-IT"));
        ASSERT_TRUE(product.ok()) << product.error().localizedDescription().toStdString();
        ASSERT_EQ(server.requestCount(), c.requests);
        const auto requests = server.requests();
        EXPECT_EQ(requests[0].rawQuery, productQuery("iphone") + "&l=en-US");
        if (c.requests == 1) {
            EXPECT_EQ(product->id, "123456789");
            EXPECT_EQ(product->attributes.name, "First");
            EXPECT_EQ(product->storefrontLanguage, "de-DE");
            // The product keeps the address of the request that produced it: the iphone query
            // here, the mac query when a second request was made.
            EXPECT_EQ(product->requestURL.query(QUrl::FullyEncoded).toUtf8(), requests[0].rawQuery);
            continue;
        }
        // The second request repeats the id that was asked for. The 987654321 in its answer
        // changes the product's id but not the path.
        EXPECT_EQ(requests[1].path, requests[0].path);
        EXPECT_EQ(requests[1].rawQuery, productQuery("mac") + "&l=en-US");
        EXPECT_EQ(product->id, "987654321");
        EXPECT_EQ(product->attributes.name, "Second");
        EXPECT_EQ(product->storefrontLanguage, "fr-FR");
        EXPECT_EQ(product->requestedLanguage, "en-US");
        // The storefront and requested language come from the call, while the id, name and
        // answered language come from the second answer.
        EXPECT_EQ(product->storefront, "de");
        EXPECT_EQ(product->requestURL.query(QUrl::FullyEncoded).toUtf8(), requests[1].rawQuery);
        EXPECT_EQ(product->requestURL.path(), requests[1].path);
        EXPECT_TRUE(product->relationships.contains("genres"));
        ASSERT_EQ(product->inAppPurchases.size(), 1);
        EXPECT_EQ(product->inAppPurchases[0].id, "iap1");
    }
}

TEST_F(ProductRequestTest, AFailedMacRequestFailsTheWholeProduct)
{
    struct Case {
        int status;
        QByteArray body;
        StoreError expected;
    };
    const Case cases[] = {
        {500, "", StoreAPI::APIError::http(500)},
        {404, "", StoreAPI::APIError::notAvailable("de")},
        {200, "{\"data\":[]}", StoreAPI::APIError::empty()},
    };
    for (const Case &c : cases) {
        server.setHandler([&](const FixtureServer::Request &request) -> std::optional<Reply> {
            // The first request succeeds with an item for osx alone, which forces the second. Its
            // failure is returned as it is, although a usable first item had already arrived, and
            // a 404 is reported as not available, just as for a first request.
            if (request.queryValue("platform") == QStringLiteral("mac"))
                return Reply::json(c.body, c.status);
            return Reply::json(envelope({item("123456789", "First", {"osx"})}));
        });
        const auto product = fetch("123456789", "de");
        ASSERT_FALSE(product.ok());
        EXPECT_EQ(product.error(), c.expected) << product.error().localizedDescription().toStdString();
    }
}

TEST_F(ProductRequestTest, TakesTheAnsweredLanguageFromTheItemAddress)
{
    struct Case {
        const char *href; // nullptr: no href
        std::optional<QString> requested;
        std::optional<QString> fallback;
        std::optional<QString> expected;
    };
    // A language in the item's address wins even over the requested one, and the first of two
    // counts, so es-MX beats pt-BR. A missing or empty l falls back to the default language, and
    // "label" is not mistaken for l. The last row shows that the requested language is no
    // fallback: without an address and a default the result is nullopt.
    const Case cases[] = {
        {"/v1/catalog/de/apps/1?platform=iphone&l=en-GB", QStringLiteral("fr-FR"), QStringLiteral("de-DE"),
         QStringLiteral("en-GB")},
        {"https://host.example/v1/catalog/de/apps/1?l=es-MX&l=pt-BR", std::nullopt, std::nullopt, QStringLiteral("es-MX")},
        {"/v1/catalog/de/apps/1?platform=iphone", std::nullopt, QStringLiteral("de-DE"), QStringLiteral("de-DE")},
        {"/v1/catalog/de/apps/1?l", std::nullopt, QStringLiteral("de-DE"), QStringLiteral("de-DE")},
        {"/v1/catalog/de/apps/1?l=", std::nullopt, QStringLiteral("de-DE"), QStringLiteral("de-DE")},
        {"/v1/catalog/de/apps/1?label=x", std::nullopt, std::nullopt, std::nullopt},
        {nullptr, std::nullopt, QStringLiteral("de-DE"), QStringLiteral("de-DE")},
        {nullptr, QStringLiteral("en-US"), std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.href ? c.href : "(no href)");
        const QString href = c.href ? QStringLiteral("\"href\":\"%1\"").arg(QLatin1String(c.href)) : QString();
        server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/1"),
                        Reply::json(envelope({item("1", "App", {"ios"}, href)})));
        const auto product = fetch("1", "de", c.requested, c.fallback);
        ASSERT_TRUE(product.ok());
        EXPECT_EQ(product->storefrontLanguage, c.expected);
        EXPECT_EQ(product->requestedLanguage, c.requested);
    }
}

TEST_F(ProductRequestTest, MapsStatusesAndPassesFailuresOn)
{
    struct Case {
        const char *name;
        int status;
        QByteArray body;
        std::variant<StoreAPI::APIError, DecodeError> expected;
        QString message; // German description
    };
    // The status is judged before the body: 503 fails although its body is a valid item, and 204
    // fails although it is a success code in HTTP. Only with status 200 do the rows get as far as
    // an empty list or a missing field.
    const Case cases[] = {
        {"404", 404, "{}", StoreAPI::APIError::notAvailable("de"), "Die App ist im Land „de“ nicht erhältlich."},
        {"500", 500, "{}", StoreAPI::APIError::http(500), "Der App Store hat mit HTTP 500 geantwortet."},
        {"204", 204, "", StoreAPI::APIError::http(204), "Der App Store hat mit HTTP 204 geantwortet."},
        {"503 with a valid body", 503, envelope({item("1", "App", {"ios"})}), StoreAPI::APIError::http(503),
         "Der App Store hat mit HTTP 503 geantwortet."},
        {"empty data", 200, "{\"data\":[]}", StoreAPI::APIError::empty(), "Der App Store hat keine Daten geliefert."},
        {"missing name",
         200,
         "{\"data\":[{\"id\":\"1\",\"attributes\":{\"platformAttributes\":{}}}]}",
         DecodeError{"data[0].attributes.name", {}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/1"), Reply::json(c.body, c.status));
        const auto product = fetch("1", "de");
        ASSERT_FALSE(product.ok());
        // API errors are compared whole, together with their German text. For a decoding error the
        // path has to match, while its message just has to be present.
        if (const auto *api = std::get_if<StoreAPI::APIError>(&c.expected)) {
            EXPECT_EQ(product.error(), StoreError(*api));
            EXPECT_EQ(product.error().localizedDescription(), c.message);
        } else {
            const auto *decode = std::get_if<DecodeError>(&product.error().error);
            ASSERT_NE(decode, nullptr) << product.error().localizedDescription().toStdString();
            EXPECT_EQ(decode->path, std::get<DecodeError>(c.expected).path);
            EXPECT_FALSE(decode->message.isEmpty());
        }
    }
}

TEST_F(ProductRequestTest, AnAnswerThatIsNotHttpCountsAsStatusZero)
{
    // A data: address answers without any HTTP status.
    const auto item = awaitTask(StoreAPI::fetchItem(QUrl("data:application/json,%7B%22data%22%3A%5B%5D%7D"), "de"));
    // The address decodes to an empty data list, which would give empty() with status 200. Getting
    // HTTP 0 shows that the missing status is noticed first.
    ASSERT_TRUE(item.has_value());
    ASSERT_FALSE(item->ok());
    EXPECT_EQ(item->error(), StoreError(StoreAPI::APIError::http(0)));
    EXPECT_EQ(item->error().localizedDescription(), "Der App Store hat mit HTTP 0 geantwortet.");
}

TEST_F(ProductRequestTest, PassesTransportFailuresOn)
{
    // A port that was free a moment ago refuses the connection.
    QTcpServer closed;
    // Port 0 lets the system choose a free port. It has to be read before close(), because a
    // server that is not listening reports port 0.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    QUrl refused = server.baseUrl();
    refused.setPort(closed.serverPort());
    closed.close();
    StoreConfig::setCatalogBase(refused);
    auto product = fetch("1", "de");
    ASSERT_FALSE(product.ok());
    // This pointer refers into product, so it is looked up again after product is assigned a
    // second time below.
    const auto *transport = std::get_if<TransportError>(&product.error().error);
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->code, int(QNetworkReply::ConnectionRefusedError));
    EXPECT_FALSE(transport->message.isEmpty());

    // An answer that never comes ends at the transfer time-out.
    StoreConfig::setCatalogBase(server.baseUrl());
    // Shortened so that the test ends soon; the held reply below sends nothing that could restart
    // this time-out.
    StoreConfig::setTransferTimeoutMs(300);
    Reply silent = Reply::json(envelope({item("1", "App", {"ios"})}));
    silent.hold = true;
    server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/1"), silent);
    product = fetch("1", "de");
    ASSERT_FALSE(product.ok());
    transport = std::get_if<TransportError>(&product.error().error);
    ASSERT_NE(transport, nullptr) << product.error().localizedDescription().toStdString();
    // The time-out keeps Qt's error code but carries the store's own message, whereas the refused
    // connection above is only expected to have some text.
    EXPECT_EQ(transport->code, int(QNetworkReply::TimeoutError));
    EXPECT_EQ(transport->message, "Der App Store hat nicht rechtzeitig geantwortet.");
}

// Status and headers at once, then a byte every 100 ms: the line is never
// silent for the transfer time-out (60 s), which starts again with each byte,
// and the whole answer would take many seconds. The overall deadline ends it
// with the time-out message.
TEST_F(ProductRequestTest, ADripFedAnswerFailsAtTheOverallDeadline)
{
    // Only the overall deadline is shortened. The transfer time-out ends with the same code and
    // message, so shortening both would hide which of them ended the request.
    StoreConfig::setRequestDeadlineMs(300);
    Reply dripping = Reply::json(envelope({item("1", "App", {"ios"})}));
    dripping.drip = std::chrono::milliseconds(100);
    server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/1"), dripping);
    const auto product = fetch("1", "de");
    ASSERT_FALSE(product.ok());
    const auto *transport = std::get_if<TransportError>(&product.error().error);
    ASSERT_NE(transport, nullptr) << product.error().localizedDescription().toStdString();
    EXPECT_EQ(transport->code, int(QNetworkReply::TimeoutError));
    EXPECT_EQ(transport->message, "Der App Store hat nicht rechtzeitig geantwortet.");
}

// A request whose owner goes away is aborted at once: the waiting coroutine
// ends (and its frame is freed) without an answer ever arriving.
TEST_F(ProductRequestTest, AnOwnerGoingAwayEndsItsRequests)
{
    Reply held = Reply::json(envelope({item("1", "App", {"ios"})}));
    held.hold = true;
    server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/1"), held);
    // The owner lives on the heap so that the test can destroy it while the request is still
    // waiting.
    auto owner = std::make_unique<QObject>();
    QCoro::Task<StoreResult<Product>> task = StoreAPI::fetchProduct("1", "de", {}, {}, RequestAbort::tiedTo(owner.get()));
    // The task has started without being awaited. Waiting for its request to reach the server
    // makes sure that the owner's end meets a request already under way.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(task.isReady());
    owner.reset();
    // No event loop runs between the reset and this check, so the task must finish during the
    // owner's destruction and not in a later turn.
    EXPECT_TRUE(task.isReady());
    // The held reply is let go only after the check, so it cannot be what finished the task.
    server.releaseAll();
}

TEST_F(ProductRequestTest, BuildsTheProductFromTheFirstItem)
{
    struct Case {
        const char *name;
        QString extra;
        bool hasGenres;
        QStringList purchases;
    };
    // Missing relationships, views or purchase data count as empty, not as a decoding error. Only
    // the view named top-in-app-purchasables fills the purchases, so the "x" under another view is
    // ignored, while p1 and p2 keep their order.
    const Case cases[] = {
        {"no relationships, no views", {}, false, {}},
        {"views without the top purchases", "\"views\":{\"other\":{\"data\":[{\"id\":\"x\"}]}}", false, {}},
        {"top purchases without data", "\"views\":{\"top-in-app-purchasables\":{}}", false, {}},
        {"relationships and purchases",
         "\"relationships\":{\"genres\":{\"data\":[{\"id\":\"6014\"}]}},"
         "\"views\":{\"top-in-app-purchasables\":{\"data\":[{\"id\":\"p1\"},{\"id\":\"p2\"}]}}",
         true,
         {"p1", "p2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The envelope holds two items, and the product must come wholly from the first: 42 and
        // "Wanted", not 43 and "Second".
        server.setRoute(QStringLiteral("/api/apps/v1/catalog/us/apps/42"),
                        Reply::json(envelope({item("42", "Wanted", {"ios"}, c.extra), item("43", "Second", {"ios"})})));
        const auto product = fetch("42", "us");
        ASSERT_TRUE(product.ok());
        EXPECT_EQ(product->id, "42");
        EXPECT_EQ(product->attributes.name, "Wanted");
        EXPECT_EQ(product->storefront, "us");
        EXPECT_EQ(product->relationships.contains("genres"), c.hasGenres);
        // Absent relationships give an empty container, so the lookup for genres works without a
        // check for presence.
        EXPECT_EQ(product->relationships.isEmpty(), !c.hasGenres);
        QStringList ids;
        for (const auto &purchase : product->inAppPurchases)
            ids.append(purchase.id);
        EXPECT_EQ(ids, c.purchases);
    }
}

TEST_F(ProductRequestTest, FollowsRedirectionsAndKeepsTheRequestAddress)
{
    // The Location is a bare path, so it is resolved against the address of the request and leads
    // back to the same server.
    Reply moved = Reply::json("moved", 302);
    moved.headers.append({QByteArray("Location"), QByteArray("/moved/here")});
    server.setRoute(QStringLiteral("/api/apps/v1/catalog/de/apps/1"), moved);
    server.setRoute(QStringLiteral("/moved/here"), Reply::json(envelope({item("1", "Moved", {"ios"})})));
    const auto product = fetch("1", "de");
    ASSERT_TRUE(product.ok()) << product.error().localizedDescription().toStdString();
    EXPECT_EQ(product->attributes.name, "Moved");
    // The product keeps the address first asked for, not the one the redirection led to.
    EXPECT_EQ(product->requestURL.path(), "/api/apps/v1/catalog/de/apps/1");
    // Qt 6.4 sometimes sends the redirected request a second time on the same
    // connection before following it; harmless for a GET, so only the path
    // taken is checked.
    const auto requests = server.requests();
    ASSERT_GE(requests.size(), 2);
    EXPECT_EQ(requests.first().path, "/api/apps/v1/catalog/de/apps/1");
    EXPECT_EQ(requests.last().path, "/moved/here");
    // The length alone is compared here; 117 is the size of the full text checked in the query
    // test. The redirected request must carry the header as well.
    for (const auto &request : requests)
        EXPECT_EQ(request.header("User-Agent").size(), 117);
}

} // namespace
