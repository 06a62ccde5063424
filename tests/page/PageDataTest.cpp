/*
 * Checks the answers PageData derives from a product and a media choice, from store texts and
 * offers to install size and related items. The tests build their input in memory with the small
 * builders below, file PlatformAttributes under "ios" and select them through the choice's
 * platformKey. Inserting under "ios" again replaces the earlier entry, so one product can serve
 * several cases, with a new PageData built after each change. The install size test also switches
 * the program-wide AppLanguage setting.
 */
#include "page/PageData.h"

#include "catalog/AppLanguage.h"
#include "devices/AppleDeviceLibrary.h"

#include <gtest/gtest.h>

namespace {

Offer offer(const char *type, std::optional<double> price, std::optional<QString> formatted = std::nullopt)
{
    Offer o;
    // A null type leaves the field at its default; the "priced" case uses that for an offer that
    // must not count as a buy.
    if (type)
        o.type = QString::fromLatin1(type);
    o.price = price;
    o.priceFormatted = formatted;
    return o;
}

Artwork artwork(const QString &name)
{
    Artwork a;
    // The name becomes part of the URL, so comparing URLs tells which artwork was picked. The
    // braces are literal text here and are not filled in.
    a.url = QStringLiteral("https://is1.example/image/") + name + QStringLiteral("/{w}x{h}{c}.{f}");
    a.width = 1000;
    a.height = 500;
    return a;
}

// Starts without platform attributes or relationships, so a test adds just what it checks. The
// default language gives English store texts, and the artist name is what seller() falls back to.
Product product(std::optional<QString> language = QString("en-US"))
{
    Product p;
    p.id = "1";
    p.storefront = "us";
    p.storefrontLanguage = language;
    p.attributes.name = "App";
    p.attributes.artistName = QString("Artist Ltd");
    return p;
}

// The platform key is the only thing that varies; the model is the same for all tests, 1320 × 2868
// pixels at scale 3, which is 440 × 956 points.
MediaChoice choice(std::optional<QString> platformKey)
{
    MediaChoice c;
    DeviceModel m;
    m.id = "page-data-phone";
    m.fallback.pixels = QSizeF(1320, 2868);
    m.fallback.scale = 3;
    c.config.model = m;
    c.platformKey = platformKey;
    return c;
}

MediaSet withCreative(const QString &key, const Artwork &art)
{
    MediaSet set;
    set.customCreativeArtworks = QMap<QString, Artwork>{{key, art}};
    return set;
}

} // namespace

TEST(PageDataTest, WithoutPlatformEveryAnswerIsEmpty)
{
    Product p = product();
    PlatformAttributes ios;
    ios.languageList = QStringList{"English"};
    ios.versionHistory = QList<VersionInfo>{VersionInfo{QString("2.0"), {}, {}, {}}};
    // The product does have an "ios" entry with a language and a version, so the empty answers
    // below come from the missing key, not from missing data.
    p.attributes.platformAttributes.insert("ios", ios);
    for (const bool german : {false, true}) {
        // Strings passed in explicitly win over the product's own language: with german true the
        // button reads "Laden" although the product says en-US.
        const PageData data(p, choice(std::nullopt), StoreStrings(german));
        EXPECT_EQ(data.platform(), nullptr);
        EXPECT_FALSE(data.latestVersion());
        EXPECT_FALSE(data.banner());
        EXPECT_FALSE(data.sizeText());
        EXPECT_TRUE(data.languages().isEmpty());
        EXPECT_FALSE(data.description());
        EXPECT_EQ(data.buttonTitle(), german ? "Laden" : "Get");
        EXPECT_EQ(data.seller(), "Artist Ltd");
    }
    // A key the product does not have behaves the same.
    EXPECT_EQ(PageData(p, choice(QString("osx"))).platform(), nullptr);
    // The counterpart to the empty answers: the same product with a matching key. The assertion
    // stops the test before latestVersion() is dereferenced.
    ASSERT_NE(PageData(p, choice(QString("ios"))).platform(), nullptr);
    EXPECT_EQ(PageData(p, choice(QString("ios"))).latestVersion()->versionDisplay, QString("2.0"));
    EXPECT_EQ(PageData(p, choice(QString("ios"))).languages(), QStringList{"English"});
}

TEST(PageDataTest, StoreTextsFollowTheAnsweredLanguage)
{
    // No answered language counts as German. The region plays no part: de-AT is German and en-GB
    // is not.
    EXPECT_TRUE(PageData(product(std::nullopt), choice(std::nullopt)).strings().german());
    EXPECT_TRUE(PageData(product(QString("de-AT")), choice(std::nullopt)).strings().german());
    EXPECT_FALSE(PageData(product(QString("en-GB")), choice(std::nullopt)).strings().german());
}

TEST(PageDataTest, ButtonTitleReadsOnlyTheFirstBuyOffer)
{
    struct Case {
        const char *name;
        std::optional<QList<Offer>> offers;
        QString expected;
    };
    // The first offer whose type is exactly "buy" decides alone, and its text is shown only if the
    // price is above zero and a text exists. In "first buy is free" the "get" offer is skipped,
    // the buy at 0 gives "Get", and the later 2.99 is not consulted. In "priced" the offer without
    // a type is passed over and "4,99 €" is shown.
    const Case cases[] = {
        {"no offers", std::nullopt, "Get"},
        {"first buy is free",
         QList<Offer>{offer("get", 1.99, QString("$1.99")), offer("buy", 0, QString("$0")), offer("buy", 2.99, QString("$2.99"))},
         "Get"},
        {"priced without text", QList<Offer>{offer("buy", 4.99)}, "Get"},
        {"priced", QList<Offer>{offer(nullptr, 9.99, QString("x")), offer("buy", 4.99, QString("4,99 €"))}, "4,99 €"},
        {"negative price", QList<Offer>{offer("buy", -1, QString("-1"))}, "Get"},
        {"type case counts", QList<Offer>{offer("Buy", 4.99, QString("$4.99"))}, "Get"},
    };
    for (const Case &c : cases) {
        Product p = product();
        PlatformAttributes ios;
        ios.offers = c.offers;
        p.attributes.platformAttributes.insert("ios", ios);
        EXPECT_EQ(PageData(p, choice(QString("ios"))).buttonTitle(), c.expected) << c.name;
    }
}

TEST(PageDataTest, BannerComesFromTheStandardVariant)
{
    Product p = product();
    PlatformAttributes ios;
    // Both variants hold a creative under the same key, "ppUber", so only the position
    // default/default can make "banner" win over "summer".
    ios.customAttributes = QMap<QString, QMap<QString, MediaSet>>{
        {"default", {{"default", withCreative("ppUber", artwork("banner"))}}},
        {"campaign", {{"summer", withCreative("ppUber", artwork("summer"))}}},
    };
    p.attributes.platformAttributes.insert("ios", ios);
    const PageData data(p, choice(QString("ios")));
    ASSERT_TRUE(data.banner());
    EXPECT_EQ(data.banner()->url, artwork("banner").url);

    // Now the variant is the right one but the creative key is not, which must give no banner
    // rather than whichever artwork is there.
    PlatformAttributes other;
    other.customAttributes =
        QMap<QString, QMap<QString, MediaSet>>{{"default", {{"default", withCreative("other", artwork("x"))}}}};
    p.attributes.platformAttributes.insert("ios", other);
    EXPECT_FALSE(PageData(p, choice(QString("ios"))).banner());
}

TEST(PageDataTest, InstallSizeForTheShownDevice)
{
    // The largest size belongs to the iPad, so an exact match for the iPhone (100) can be told
    // from the fallback to the largest (300). An empty map has no largest and gives no value.
    const QMap<QString, qint64> sizes{{"iPhone17,2", 100}, {"iPad16,1", 300}};
    EXPECT_EQ(PageData::installBytes(sizes, QString("iPhone17,2")), 100);
    EXPECT_EQ(PageData::installBytes(sizes, QString("iPhone1,1")), 300); // missing: the largest
    EXPECT_EQ(PageData::installBytes(sizes, std::nullopt), 300);         // built-in device: the largest
    EXPECT_FALSE(PageData::installBytes({}, QString("iPhone17,2")));

    // A built-in device has no model identifier; the text follows the
    // program's language, not the store's.
    AppleDeviceLibrary library(QStringLiteral("/nonexistent-xcode-root"));
    Product p = product(QString("en-US"));
    PlatformAttributes ios;
    ios.installSizeByDeviceInBytes = sizes;
    p.attributes.platformAttributes.insert("ios", ios);
    AppLanguage::setGermanForTesting(true);
    EXPECT_EQ(PageData(p, choice(QString("ios"))).sizeText(library), QString("300 Byte"));
    AppLanguage::setGermanForTesting(false);
    EXPECT_EQ(PageData(p, choice(QString("ios"))).sizeText(library), QString("300 bytes"));
    // The setting is static and outlives this test, so it goes back to German once the English
    // text has been checked.
    AppLanguage::setGermanForTesting(true);

    // A map that is present but empty must give no text at all, not a size of zero bytes.
    ios.installSizeByDeviceInBytes = QMap<QString, qint64>{};
    p.attributes.platformAttributes.insert("ios", ios);
    EXPECT_FALSE(PageData(p, choice(QString("ios"))).sizeText(library));
}

TEST(PageDataTest, FamiliesDescriptionSellerAndPurchases)
{
    Product p = product();
    p.attributes.deviceFamilies = QStringList{"iphone", "ipad", "appletv", "iphone", "tvos", "realityDevice", "Mac"};
    // Order and duplicates are kept, and unknown spellings are dropped: of the seven keys,
    // "appletv" and "Mac" yield nothing. The Apple TV entry comes from "tvos", as its place after
    // the second iPhone shows.
    const QList<PageData::Family> expected = {
        {"iPhone", "iphone"}, {"iPad", "ipad"}, {"iPhone", "iphone"}, {"Apple TV", "appletv"}, {"Apple Vision Pro", "visionpro"},
    };
    EXPECT_EQ(PageData(p, choice(std::nullopt)).families(), expected);

    struct Case {
        const char *name;
        std::optional<QString> promo;
        std::optional<QString> text;
        std::optional<QString> expected;
    };
    // An empty string counts as absent here, so no stray line feed is left in front of the
    // description; with both parts empty the answer is no value instead of an empty text.
    const Case descriptions[] = {
        {"both", QString("New!"), QString("An app."), QString("New!\nAn app.")},
        {"empty promo", QString(""), QString("An app."), QString("An app.")},
        {"promo only", QString("New!"), std::nullopt, QString("New!")},
        {"neither", QString(""), QString(""), std::nullopt},
    };
    for (const Case &c : descriptions) {
        PlatformAttributes ios;
        ios.promotionalText = c.promo;
        ios.description = TextBlock{c.text};
        p.attributes.platformAttributes.insert("ios", ios);
        EXPECT_EQ(PageData(p, choice(QString("ios"))).description(), c.expected) << c.name;
    }

    PlatformAttributes ios;
    // The product still has "Artist Ltd" as its artist, so an empty answer proves that the
    // platform's seller is taken as it stands, unlike an empty promotional text.
    ios.seller = QString("");
    p.attributes.platformAttributes.insert("ios", ios);
    EXPECT_EQ(PageData(p, choice(QString("ios"))).seller(), ""); // present but empty wins
    // With neither a platform seller nor an artist name, the last resort is an empty string.
    p.attributes.platformAttributes.insert("ios", PlatformAttributes{});
    p.attributes.artistName.reset();
    EXPECT_EQ(PageData(p, choice(QString("ios"))).seller(), "");

    struct Purchases {
        std::optional<bool> flag;
        bool items;
        bool expected;
    };
    // Either source is enough: a true flag without listed items, or a listed item even when the
    // flag is false or unset. A false flag therefore does not veto the items.
    const Purchases purchases[] = {
        {true, false, true}, {false, true, true}, {false, false, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const Purchases &c : purchases) {
        Product q = product();
        PlatformAttributes attrs;
        attrs.hasInAppPurchases = c.flag;
        q.attributes.platformAttributes.insert("ios", attrs);
        if (c.items)
            q.inAppPurchases.append(InAppPurchase{});
        EXPECT_EQ(PageData(q, choice(QString("ios"))).hasInAppPurchases(), c.expected);
    }
}

TEST(PageDataTest, RelatedItemsFromTheRelationships)
{
    Product p = product();
    EXPECT_FALSE(PageData(p, choice(std::nullopt)).genreIcon());
    EXPECT_TRUE(PageData(p, choice(std::nullopt)).otherApps().isEmpty());

    RelatedItem genre;
    genre.id = "6014";
    // The optional attributes must be engaged before the next line reaches through them.
    genre.attributes = RelatedItem::Attributes{};
    genre.attributes->editorialArtwork = RelatedItem::Attributes::EditorialArtwork{artwork("games")};
    // A copy of the first genre with a differently named artwork set on it. The icon expected
    // below is "games", so the first genre in the list decides.
    RelatedItem second = genre;
    second.attributes->editorialArtwork->contentIconTrimmedMonochrome = artwork("second");
    p.relationships.insert("genres", CatalogResponse::Relationship{QList<RelatedItem>{genre, second}});
    RelatedItem app;
    app.id = "42";
    p.relationships.insert("developer-other-apps", CatalogResponse::Relationship{QList<RelatedItem>{app}});

    const PageData data(p, choice(std::nullopt));
    ASSERT_TRUE(data.genreIcon());
    EXPECT_EQ(data.genreIcon()->url, artwork("games").url);
    // Asserted rather than expected because first() must not be called on an empty list.
    ASSERT_EQ(data.otherApps().size(), 1);
    EXPECT_EQ(data.otherApps().first().id, "42");

    // Two ways of having nothing: a relationship with an empty list, and one whose list is absent.
    // Both must answer like a product without the relationship.
    p.relationships.insert("genres", CatalogResponse::Relationship{QList<RelatedItem>{}});
    p.relationships.insert("developer-other-apps", CatalogResponse::Relationship{std::nullopt});
    EXPECT_FALSE(PageData(p, choice(std::nullopt)).genreIcon());
    EXPECT_TRUE(PageData(p, choice(std::nullopt)).otherApps().isEmpty());
}
