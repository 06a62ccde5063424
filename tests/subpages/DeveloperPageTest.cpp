/*
 * Checks the developer page from the inside out: how a catalog item becomes a DeveloperApp, how
 * apps are grouped into sections, how a row is laid out, and how the page loads its list. The
 * loading tests run against a local fixture server that answers a lookup request and the catalog
 * request after it, and they compare both the requests made and the rows shown. The server's
 * handler must be set before a page is opened. The last test drives the loader without a view, to
 * control exactly when it is destroyed or given new data.
 */
#include "subpages/DeveloperPage.h"
#include "subpages/DeveloperApp.h"
#include "subpages/DeveloperAppRow.h"
#include "subpages/DeveloperAppsLoader.h"

#include "IdsOf.h"
#include "StoreFixture.h"
#include "SubpageFixture.h"

#include <gtest/gtest.h>

using namespace SubpageFixture;

namespace {

// Price and formatted price are separate optionals, so a case can have a paid offer without a text
// or a free one with a text.
Offer offer(const char *type, std::optional<double> price, std::optional<QString> formatted)
{
    Offer o;
    o.type = QString::fromLatin1(type);
    o.price = price;
    o.priceFormatted = formatted;
    return o;
}

CatalogResponse::Item item(const QString &id, QMap<QString, PlatformAttributes> platforms,
                           std::optional<QString> genre = std::nullopt)
{
    CatalogResponse::Item i;
    i.id = id;
    i.attributes.name = QStringLiteral("App ") + id;
    i.attributes.genreDisplayName = genre;
    i.attributes.platformAttributes = platforms;
    return i;
}

PlatformAttributes platform(std::optional<QString> subtitle, QList<Offer> offers = {})
{
    PlatformAttributes p;
    p.subtitle = subtitle;
    // An empty list leaves the offers unset, which stands for a platform entry without offers
    // rather than one with an empty list.
    if (!offers.isEmpty())
        p.offers = offers;
    return p;
}

// The name repeats the id; the section tests compare ids and do not need more.
DeveloperApp app(const char *id, bool mac)
{
    DeveloperApp a;
    a.id = QString::fromLatin1(id);
    a.name = a.id;
    a.isMac = mac;
    return a;
}

} // namespace

TEST(DeveloperApp, Mapping)
{
    const QString ios = QStringLiteral("ios");
    const QString osx = QStringLiteral("osx");
    struct Case {
        const char *name;
        CatalogResponse::Item item;
        std::optional<QString> subtitle, price;
        bool isMac;
    };
    // The price comes from the first offer of type "buy": in case 3 the "get" offer for 5 is
    // passed over and the free "buy" wins over the later one for 9, so no price is shown. The
    // platform is "ios" if there is one, then "osx", then the first key in sorted order, where
    // "appletv" precedes "tvos". Without an "ios" entry isMac is true, even if there is no
    // platform at all.
    const Case cases[] = {
        {"iOS with subtitle, paid",
         item("1", {{ios, platform(QStringLiteral("Notes"), {offer("buy", 2.99, QStringLiteral("2,99 €"))})}}),
         QStringLiteral("Notes"), QStringLiteral("2,99 €"), false},
        {"free: no price", item("2", {{ios, platform(QStringLiteral("S"), {offer("buy", 0.0, QStringLiteral("Gratis"))})}}),
         QStringLiteral("S"), std::nullopt, false},
        {"first buy offer free, a later one paid",
         item("3", {{ios, platform(QStringLiteral("S"), {offer("get", 5.0, QStringLiteral("5")), offer("buy", 0.0, std::nullopt),
                                                         offer("buy", 9.0, QStringLiteral("9"))})}}),
         QStringLiteral("S"), std::nullopt, false},
        {"paid without a formatted price", item("4", {{ios, platform(QStringLiteral("S"), {offer("buy", 1.0, std::nullopt)})}}),
         QStringLiteral("S"), std::nullopt, false},
        {"no subtitle: the genre", item("5", {{ios, platform(std::nullopt)}}, QStringLiteral("Education")),
         QStringLiteral("Education"), std::nullopt, false},
        {"neither", item("6", {{ios, platform(std::nullopt)}}), std::nullopt, std::nullopt, false},
        {"Mac only", item("7", {{osx, platform(QStringLiteral("Mac sub"))}}), QStringLiteral("Mac sub"), std::nullopt, true},
        {"universal: the iOS data",
         item("8", {{osx, platform(QStringLiteral("Mac sub"))}, {ios, platform(QStringLiteral("iOS sub"))}}),
         QStringLiteral("iOS sub"), std::nullopt, false},
        {"other platforms only: the first key in order",
         item("9", {{QStringLiteral("tvos"), platform(QStringLiteral("tv"))},
                    {QStringLiteral("appletv"), platform(QStringLiteral("atv"))}}),
         QStringLiteral("atv"), std::nullopt, true},
        {"no platform at all", item("10", {}, QStringLiteral("Games")), QStringLiteral("Games"), std::nullopt, true},
    };
    for (const Case &c : cases) {
        const DeveloperApp a = DeveloperApp::from(c.item);
        EXPECT_EQ(a.id, c.item.id) << c.name;
        EXPECT_EQ(a.name, c.item.attributes.name) << c.name;
        EXPECT_EQ(a.subtitle, c.subtitle) << c.name;
        EXPECT_EQ(a.price, c.price) << c.name;
        EXPECT_EQ(a.isMac, c.isMac) << c.name;
    }
}

TEST(DeveloperApp, SectionsPerFamily)
{
    // Mac and iOS apps alternate, so the results show that the grouping keeps the given order
    // within a section: m1 before m2 and i1 before i2.
    const QList<DeveloperApp> apps{app("m1", true), app("i1", false), app("m2", true), app("i2", false)};
    struct Case {
        DeviceFamily family;
        bool german;
        QStringList headings;
        QList<QStringList> ids;
    };
    // The phone, the Duo and the iPad leave the Mac apps out; the Mac shows both kinds, its own
    // first. The Duo shares the iPhone's heading.
    const Case cases[] = {
        {DeviceFamily::iPhone, true, {"iPhone-Apps"}, {{"i1", "i2"}}},
        {DeviceFamily::duo, false, {"iPhone Apps"}, {{"i1", "i2"}}},
        {DeviceFamily::iPad, true, {"iPad-Apps"}, {{"i1", "i2"}}},
        {DeviceFamily::mac, true, {"Mac-Apps", "iPhone-Apps"}, {{"m1", "m2"}, {"i1", "i2"}}},
        {DeviceFamily::mac, false, {"Mac Apps", "iPhone Apps"}, {{"m1", "m2"}, {"i1", "i2"}}},
    };
    for (const Case &c : cases) {
        const QList<DeveloperSection> sections = developerSections(apps, c.family, StoreStrings(c.german));
        QStringList headings;
        QList<QStringList> ids;
        for (const DeveloperSection &s : sections) {
            headings.append(s.heading);
            ids.append(idsOf(s.apps));
        }
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(ids, c.ids);
    }
    // Only Mac apps: nothing on the phone, one section on the Mac; no apps: no sections.
    const QList<DeveloperApp> macOnly{app("m1", true)};
    // A section without apps is dropped together with its heading, so no heading stands over an
    // empty list.
    EXPECT_TRUE(developerSections(macOnly, DeviceFamily::iPhone, StoreStrings(true)).isEmpty());
    EXPECT_EQ(developerSections(macOnly, DeviceFamily::mac, StoreStrings(true)).size(), 1);
    EXPECT_TRUE(developerSections({}, DeviceFamily::mac, StoreStrings(true)).isEmpty());
}

TEST(DeveloperAppRow, Frames)
{
    DeveloperApp a = app("1", false);
    a.subtitle = QStringLiteral("Sub");
    // Both rows are built from the same app and differ only in the last argument, which marks the
    // final row of a list and takes its hairline away.
    Laid laid(
        [=] {
            return kit::vstack(kit::HAlign::Leading, 0,
                               {DeveloperAppRow{a, StoreStrings(false), false}.view().tag(QStringLiteral("row")),
                                DeveloperAppRow{a, StoreStrings(false), true}.view().tag(QStringLiteral("last"))});
        },
        Laid::width(400));
    // The height is the icon's 64 points with 10 above and 10 below. The hairline lies inside it,
    // from 83.5 to 84, and runs from 64 + 12 = 76 to the right edge, 324 points long.
    EXPECT_EQ(laid.frame(QStringLiteral("row")), QRectF(0, 0, 400, 84));
    EXPECT_EQ(laid.frame(QStringLiteral("devapp.icon")), QRectF(0, 10, 64, 64));
    EXPECT_EQ(laid.frame(QStringLiteral("devapp.name")).left(), 64 + 12);
    // "Get" in a capsule at least 74 × 30, at the trailing edge.
    const QRectF capsule = laid.frame(QStringLiteral("devapp.capsule"));
    EXPECT_EQ(capsule.right(), 400);
    EXPECT_EQ(capsule.size(), QSizeF(74, 30));
    // The hairline under the first row starts under the texts; none under the last.
    EXPECT_EQ(laid.frame(QStringLiteral("devapp.separator")), QRectF(76, 83.5, 324, 0.5));
    // Laid out alone, because in the stack above the first row's separator would be found under
    // the same tag.
    Laid single([=] { return DeveloperAppRow{a, StoreStrings(false), true}.view(); }, Laid::width(400));
    EXPECT_FALSE(single.has(QStringLiteral("devapp.separator")));
    // A price that needs more room widens the capsule: 18 each side.
    a.price = QStringLiteral("12,99 €"); // 7 characters at 15 points
    // The closure copies the app when it is created, so it sees the price set just before while
    // the earlier layouts keep the app without one.
    Laid paid([=] { return DeveloperAppRow{a, StoreStrings(true), true}.view(); }, Laid::width(400));
    // Seven characters at 7.5 points, half the font size, make 52.5. With 18 on both sides the
    // capsule is 88.5 wide, beyond its minimum of 74.
    EXPECT_EQ(paid.frame(QStringLiteral("devapp.capsule")).width(), 7 * 7.5 + 36);
}

namespace {

class DeveloperLoadTest : public StoreFixture {
protected:
    // Builds a lookup answer in the order given. The artist's own entry always comes first, so an
    // empty list still yields one result that is not an app, and the page has to look past it.
    static QByteArray lookup(const QList<std::pair<int, const char *>> &apps)
    {
        QJsonArray results{QJsonObject{{QStringLiteral("wrapperType"), QStringLiteral("artist")},
                                       {QStringLiteral("artistName"), QStringLiteral("Nordlicht Studio")}}};
        for (const auto &[id, name] : apps)
            results.append(QJsonObject{{QStringLiteral("wrapperType"), QStringLiteral("software")},
                                       {QStringLiteral("trackId"), id},
                                       {QStringLiteral("trackName"), QString::fromUtf8(name)}});
        return QJsonDocument(QJsonObject{{QStringLiteral("results"), results}}).toJson(QJsonDocument::Compact);
    }
    // Answers a batch with the ids it names that are in `known`, each with an "ios" or "osx" platform.
    void catalog(QStringList known, QStringList mac = {}, int status = 200)
    {
        // Clears the lookup answer of an earlier case. A test that wants one must therefore assign
        // it after calling catalog().
        lookupReply.reset();
        // The lists and the status are copied, while lookupReply is read through this when a
        // request arrives, so a test can change it after the handler is set.
        server.setHandler([this, known, mac, status](const FixtureServer::Request &r) -> std::optional<FixtureServer::Reply> {
            if (r.path == QStringLiteral("/lookup"))
                return lookupReply;
            if (r.path != QStringLiteral("/api/apps/v1/catalog/us/apps"))
                return std::nullopt;
            if (status != 200)
                return FixtureServer::Reply::json("{}", status);
            QJsonArray data;
            // The answer follows the order of the ids asked for and skips unknown ones. A request
            // without ids splits into one empty string, which matches nothing unless a test lists
            // it as known.
            for (const QString &id : r.queryValue(QStringLiteral("ids")).value_or(QString()).split(QLatin1Char(','))) {
                if (!known.contains(id))
                    continue;
                const QString key = mac.contains(id) ? QStringLiteral("osx") : QStringLiteral("ios");
                data.append(
                    QJsonObject{{QStringLiteral("id"), id},
                                {QStringLiteral("attributes"),
                                 QJsonObject{{QStringLiteral("name"), QString(QStringLiteral("App ") + id)},
                                             {QStringLiteral("platformAttributes"), QJsonObject{{key, QJsonObject{}}}}}}});
            }
            return FixtureServer::Reply::json(QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson());
        });
    }
    // With a developer the page has an id to look up; without one it must use the related apps
    // directly. Both products carry the related apps 11 and 12, so a fallback is possible in
    // either case.
    static Product withRelations(bool developer)
    {
        Product p = product();
        if (developer)
            p.relationships.insert(QStringLiteral("developer"),
                                   CatalogResponse::Relationship{QList<RelatedItem>{RelatedItem{QStringLiteral("1663000001")}}});
        p.relationships.insert(QStringLiteral("developer-other-apps"),
                               CatalogResponse::Relationship{
                                   QList<RelatedItem>{RelatedItem{QStringLiteral("11")}, RelatedItem{QStringLiteral("12")}}});
        return p;
    }
    static Laid open(const Product &p, const DeviceConfiguration &config = phone440())
    {
        // The page is opened as a live one and not as a still picture, since these tests wait for
        // its loading to finish.
        Options options;
        options.still = false;
        return Laid(
            [p, config] {
                return DeveloperPage{data(p, config), metrics(config)}.view();
            },
            Laid::width(metrics(config).width()), options);
    }
    // The spinner disappears after a success as well as after a failure, so tests have to ask for
    // the failure line separately.
    static bool settled(const Laid &laid) { return !laid.has(QStringLiteral("developer.spinner")); }
    QStringList paths() const
    {
        // Shortens the requests to lines such as "lookup 1663000001" or "apps 11,12", in the order
        // the server received them, so a case can state its whole traffic as one list.
        QStringList out;
        for (const FixtureServer::Request &r : server.requests())
            out.append(r.path == QStringLiteral("/lookup")
                           ? QStringLiteral("lookup ") + r.queryValue(QStringLiteral("id")).value_or("")
                           : QStringLiteral("apps ") + r.queryValue(QStringLiteral("ids")).value_or(""));
        return out;
    }
    // Read by the handler at the time of a request and reset by catalog(). While it is empty the
    // handler gives no reply of its own to a lookup.
    std::optional<FixtureServer::Reply> lookupReply;
};

} // namespace

TEST_F(DeveloperLoadTest, LoadFlow)
{
    struct Case {
        const char *name;
        bool developer;
        std::optional<FixtureServer::Reply> lookup;
        int catalogStatus;
        QStringList requests;
        QStringList rows; // shown, in order
        bool failed;
    };
    // Includes the product's own id, which comes first when the page falls back to the related
    // apps.
    const QStringList known{"1663500001", "11", "12", "21", "22", "23"};
    // In the first case the order 22, 21, 23 agrees with the names Alpha, beta, Gamma when case is
    // ignored. Sorting by id would put 21 first, and a case-sensitive sort would put Gamma before
    // beta. An empty lookup falls back to the relations, but a failed one does not and sends no
    // catalog request.
    const Case cases[] = {
        {"the lookup's apps, by name",
         true,
         FixtureServer::Reply::json(lookup({{22, "Alpha"}, {21, "beta"}, {23, "Gamma"}})),
         200,
         {"lookup 1663000001", "apps 22,21,23"},
         {"22", "21"},
         false},
        {"a lookup without apps: the relations",
         true,
         FixtureServer::Reply::json(lookup({})),
         200,
         {"lookup 1663000001", "apps 1663500001,11,12"},
         {"1663500001", "11", "12"},
         false},
        {"no developer: the relations, no lookup",
         false,
         std::nullopt,
         200,
         {"apps 1663500001,11,12"},
         {"1663500001", "11", "12"},
         false},
        {"a failed lookup fails, without falling back",
         true,
         FixtureServer::Reply::json("{}", 500),
         200,
         {"lookup 1663000001"},
         {},
         true},
        {"a failed catalog request fails", false, std::nullopt, 503, {"apps 1663500001,11,12"}, {}, true},
    };
    for (const Case &c : cases) {
        // The server is shared by the cases; without this the list of requests would still hold
        // those of the case before.
        server.clearRequests();
        // App 23 runs on the Mac only: the phone page leaves it out.
        catalog(known, {"23"}, c.catalogStatus);
        // Has to follow catalog(), which clears it, and to precede the opening of the page, which
        // starts the load.
        lookupReply = c.lookup;
        Laid laid = open(withRelations(c.developer));
        // The spinner is expected straight away, before the answers are processed, so the page
        // does not look empty or failed for a moment.
        EXPECT_TRUE(laid.has(QStringLiteral("developer.spinner"))) << c.name;
        ASSERT_TRUE(laid.waitUntil([&] { return settled(laid); })) << c.name;
        EXPECT_EQ(paths(), c.requests) << c.name;
        EXPECT_EQ(laid.has(QStringLiteral("developer.failed")), c.failed) << c.name;
        EXPECT_EQ(laid.has(QStringLiteral("developer.heading")), !c.rows.isEmpty()) << c.name;
        QStringList rows;
        // The ids are collected in the order of the known list, which says nothing about the
        // screen; sorting them by their frames' tops gives the order a reader sees.
        for (const QString &id : known)
            if (laid.has(QStringLiteral("developer.row.") + id))
                rows.append(id);
        // Rows stand in the loaded order.
        std::sort(rows.begin(), rows.end(), [&](const QString &a, const QString &b) {
            return laid.frame(QStringLiteral("developer.row.") + a).top()
                   < laid.frame(QStringLiteral("developer.row.") + b).top();
        });
        EXPECT_EQ(rows, c.rows) << c.name;
        // The storefront reaches the lookup as a country and the language reaches the catalog as
        // "l"; the lookup asks for iOS and Mac software together.
        for (const FixtureServer::Request &r : server.requests()) {
            if (r.path == QStringLiteral("/lookup")) {
                EXPECT_EQ(r.queryValue(QStringLiteral("country")), QStringLiteral("us"));
                EXPECT_EQ(r.queryValue(QStringLiteral("entity")), QStringLiteral("software,macSoftware"));
            } else {
                EXPECT_EQ(r.queryValue(QStringLiteral("l")), QStringLiteral("en-US"));
            }
        }
    }
}

// A catalog that returns none of the apps: loaded and empty, no line, no spinner.
TEST_F(DeveloperLoadTest, EmptyResultIsLoaded)
{
    catalog({});
    Laid laid = open(withRelations(false));
    ASSERT_TRUE(laid.waitUntil([&] { return settled(laid); }));
    EXPECT_FALSE(laid.has(QStringLiteral("developer.failed")));
    EXPECT_FALSE(laid.has(QStringLiteral("developer.heading")));
    // The related apps are asked for once. An empty answer is a result and does not lead to
    // another attempt.
    EXPECT_EQ(server.requestCount(), 1);
}

// The Mac page lists the Mac apps first.
TEST_F(DeveloperLoadTest, MacPageSections)
{
    catalog({"1663500001", "11", "12"}, {"12"});
    Laid laid = open(withRelations(false), mac());
    ASSERT_TRUE(laid.waitUntil([&] { return settled(laid); }));
    // App 12 is the last one requested, so its place above the product's own app comes from the
    // section order and not from the order of loading.
    EXPECT_LT(laid.frame(QStringLiteral("developer.row.12")).top(), laid.frame(QStringLiteral("developer.row.1663500001")).top());
    EXPECT_EQ(laid.frame(QStringLiteral("developer.heading")).left(), 40);
}

// Closing the page while a request runs: the loader goes with it and the late
// answer writes nothing; a new key starts over.
TEST_F(DeveloperLoadTest, LifetimeAndKey)
{
    catalog({"1663500001", "11", "12"});
    FixtureServer::Reply held = FixtureServer::Reply::json(lookup({{11, "A"}}));
    // The server keeps this answer back until releaseAll(), which leaves the request running for
    // as long as the test needs.
    held.hold = true;
    lookupReply = held;

    int changes = 0;
    auto loader = std::make_shared<DeveloperAppsLoader>();
    loader->onChange = [&changes] { ++changes; };
    loader->setData(data(withRelations(true), phone440()));
    loader->load();
    EXPECT_TRUE(loader->running());
    // Waits until the server has received the request, so the loader is destroyed while a request
    // is really under way.
    ASSERT_TRUE(server.waitForRequests(1));
    const std::weak_ptr<DeveloperAppsLoader> weak = loader;
    loader.reset();
    // Expiring at once shows that the running request does not keep the loader alive through a
    // shared pointer of its own.
    EXPECT_TRUE(weak.expired());
    server.releaseAll();
    // Gives the released answer a chance to arrive, so the unchanged counter below means
    // something.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(server.requestCount(), 1); // the catalog request never followed

    // A new key while the lookup runs: the old answer is dropped, the new key loads.
    server.clearRequests();
    // The held lookup answer is still set, so this loader's first request waits as well.
    auto second = std::make_shared<DeveloperAppsLoader>();
    second->onChange = [&changes] { ++changes; };
    second->setData(data(withRelations(true), phone440()));
    second->load();
    ASSERT_TRUE(server.waitForRequests(1));
    lookupReply.reset();
    Product other = withRelations(false);
    // Both the language and the missing developer set this data apart from the first, so its
    // request can be told from one made for the old data.
    other.storefrontLanguage = QStringLiteral("en-GB");
    second->setData(data(other, phone440()));
    // New data stops the running load but does not start the next one; load() has to be called
    // again.
    EXPECT_FALSE(second->running());
    // The old answer is let go before the new load. If it were still accepted, app 11 alone would
    // be asked for.
    server.releaseAll();
    second->load();
    ASSERT_TRUE(server.waitForRequests(2));
    QEventLoop loop;
    // Replaces the counting callback with one that ends the loop, so it must be set before the
    // loop starts.
    second->onChange = [&] { loop.quit(); };
    QTimer::singleShot(std::chrono::seconds(20), &loop, &QEventLoop::quit); // bound for a broken test
    // A load that has already finished reports no further change, and the loop would then wait for
    // the timer.
    if (second->running())
        loop.exec();
    ASSERT_TRUE(second->apps());
    // The related apps in their order, and below the new language in the last request: both can
    // only come from the second set of data.
    EXPECT_EQ(idsOf(*second->apps()), (QStringList{"1663500001", "11", "12"}));
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("l")), QStringLiteral("en-GB"));
}
