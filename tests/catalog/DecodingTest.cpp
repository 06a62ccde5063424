/*
 * Checks how JSON answers for catalog items, storefronts, reviews and searches are decoded into
 * records. A decode call gives a result that either holds the records or an error with a key path
 * and a message, which description() joins. Decoding is strict about required keys and types but
 * ignores unknown keys, and one bad value fails the whole answer. The message texts depend on the
 * interface language, a setting shared by the tests in the process.
 */
#include "CaseName.h"
#include "catalog/AppLanguage.h"
#include "catalog/CatalogResponse.h"
#include "catalog/ReviewFeed.h"
#include "catalog/SearchResponse.h"
#include "catalog/Storefront.h"

#include <gtest/gtest.h>

namespace {

// A catalog answer with one item whose attributes are given as JSON text.
QByteArray itemWithAttributes(const char *attributes)
{
    // The text is inserted as it is, without escaping. A caller can therefore close the attributes
    // object and go on with a sibling key, as the cases with "relationships" and "views" do.
    return QByteArray(R"({"data":[{"id":"1","attributes":)") + attributes + "}]}";
}

// An answer whose single "ios" platform is given as JSON text.
QByteArray itemWithIOS(const char *platform)
{
    // The name is filled in because it is required, so that a failure can come only from the
    // platform text. Paths for it begin with data[0].attributes.platformAttributes.ios.
    return QByteArray(R"({"data":[{"id":"1","attributes":{"name":"A","platformAttributes":{"ios":)") + platform + "}}}]}";
}

// The path names the value that failed and is empty when the top level itself is wrong. The
// message is the German text without the path.
struct FailureCase {
    const char *name;
    QByteArray json;
    QString path;
    QString message;
};

// GoogleTest finds this function through the argument's namespace and prints the case name in
// place of its default output for the struct.
void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

class CatalogFailure : public ::testing::TestWithParam<FailureCase> {};

// No partial result is expected: an error deep inside one item makes the decode fail, even if an
// earlier item was good.
TEST_P(CatalogFailure, FailsWholeAnswerWithKeyPath)
{
    const FailureCase &c = GetParam();
    const auto result = CatalogResponse::decode(c.json);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().path, c.path);
    // The tables hold German texts and this test does not set the language, so German must be
    // active when it runs.
    EXPECT_EQ(result.error().message, c.message);
}

// Kept as separate text so that FullItemReadsNestedRecords can join it into a larger answer. The
// placeholders stay unfilled, since decoding does not touch them.
const char *artwork = R"({"url":"https://img.example/{w}x{h}{c}.{f}","width":1024,"height":1024})";

// Paths join object keys with dots and give list positions in brackets from 0, so the second
// locale is supportedLocales[1]. Keys of maps appear unchanged, even with a comma as in
// iPhone15,2. A missing key is reported at the path it would have had, and a null for a required
// key has a message of its own. A whole number must have no fraction and fit into 64 bits: 1e19 is
// above 9223372036854775807 and fails like 12.5.
INSTANTIATE_TEST_SUITE_P(
    Decoding, CatalogFailure,
    ::testing::Values(
        FailureCase{"DataMissing", "{}", "data", "Schlüssel fehlt"},
        FailureCase{"DataNull", R"({"data":null})", "data", "null statt eines nötigen Werts"},
        FailureCase{"DataNotList", R"({"data":{}})", "data", "Liste erwartet"},
        FailureCase{"ItemIdMissing", R"({"data":[{"attributes":{"name":"A","platformAttributes":{}}}]})", "data[0].id",
                    "Schlüssel fehlt"},
        // Keys are read in table order: "id" fails before "attributes".
        FailureCase{"FirstFailureInTableOrder", R"({"data":[{"id":7}]})", "data[0].id", "Text erwartet"},
        FailureCase{"AttributesMissing", R"({"data":[{"id":"1"}]})", "data[0].attributes", "Schlüssel fehlt"},
        FailureCase{"PlatformAttributesMissing", itemWithAttributes(R"({"name":"A"})"), "data[0].attributes.platformAttributes",
                    "Schlüssel fehlt"},
        FailureCase{"NameWrongType", itemWithAttributes(R"({"name":5,"platformAttributes":{}})"), "data[0].attributes.name",
                    "Text erwartet"},
        // Wrong types fail also for optional keys.
        FailureCase{"OptionalTextAsNumber", itemWithIOS(R"({"subtitle":3})"),
                    "data[0].attributes.platformAttributes.ios.subtitle", "Text erwartet"},
        FailureCase{"OptionalRecordAsList", itemWithAttributes(R"({"name":"A","platformAttributes":{},"userRating":[]})"),
                    "data[0].attributes.userRating", "Objekt erwartet"},
        FailureCase{"OptionalListAsText", itemWithAttributes(R"({"name":"A","platformAttributes":{},"deviceFamilies":"iphone"})"),
                    "data[0].attributes.deviceFamilies", "Liste erwartet"},
        FailureCase{"FractionalRatingCount",
                    itemWithAttributes(R"({"name":"A","platformAttributes":{},"userRating":{"ratingCount":12.5}})"),
                    "data[0].attributes.userRating.ratingCount", "ganze Zahl erwartet"},
        FailureCase{"FlagAsNumber", itemWithAttributes(R"({"name":"A","platformAttributes":{},"sellerInfo":{"isTrader":1}})"),
                    "data[0].attributes.sellerInfo.isTrader", "true oder false erwartet"},
        FailureCase{"HasInAppPurchasesAsNumber", itemWithIOS(R"({"hasInAppPurchases":0})"),
                    "data[0].attributes.platformAttributes.ios.hasInAppPurchases", "true oder false erwartet"},
        FailureCase{"PriceAsText", itemWithIOS(R"({"offers":[{"type":"buy","price":"0"}]})"),
                    "data[0].attributes.platformAttributes.ios.offers[0].price", "Zahl erwartet"},
        FailureCase{"ArtworkWithoutWidth", itemWithIOS(R"({"artwork":{"url":"https://x/y","height":10}})"),
                    "data[0].attributes.platformAttributes.ios.artwork.width", "Schlüssel fehlt"},
        FailureCase{
            "ScreenshotWithoutWidth",
            itemWithIOS(
                R"({"customAttributes":{"default":{"default":{"customScreenshotsByType":{"iphone_d74":[{"url":"https://x/y","height":10}]}}}}})"),
            "data[0].attributes.platformAttributes.ios.customAttributes.default.default.customScreenshotsByType."
            "iphone_d74[0].width",
            "Schlüssel fehlt"},
        FailureCase{
            "PreviewWithoutFrame",
            itemWithIOS(
                R"({"customAttributes":{"default":{"default":{"customVideoPreviewsByType":{"ipad_11":[{"video":"https://x/v.m3u8"}]}}}}})"),
            "data[0].attributes.platformAttributes.ios.customAttributes.default.default.customVideoPreviewsByType."
            "ipad_11[0].previewFrame",
            "Schlüssel fehlt"},
        FailureCase{"LocaleWithoutTag",
                    itemWithIOS(R"({"supportedLocales":[{"name":"English","tag":"en-US"},{"name":"Deutsch"}]})"),
                    "data[0].attributes.platformAttributes.ios.supportedLocales[1].tag", "Schlüssel fehlt"},
        FailureCase{"InstallSizeWithFraction", itemWithIOS(R"({"installSizeByDeviceInBytes":{"iPhone15,2":1.5}})"),
                    "data[0].attributes.platformAttributes.ios.installSizeByDeviceInBytes.iPhone15,2", "ganze Zahl erwartet"},
        // Integral, but beyond the 64-bit range.
        FailureCase{"WholeNumberOutOfRange", itemWithIOS(R"({"installSizeByDeviceInBytes":{"a":1e19}})"),
                    "data[0].attributes.platformAttributes.ios.installSizeByDeviceInBytes.a", "ganze Zahl erwartet"},
        FailureCase{"SecondItemOfBatchBroken",
                    R"({"data":[{"id":"1","attributes":{"name":"A","platformAttributes":{}}},)"
                    R"({"id":"2","attributes":{"platformAttributes":{}}}]})",
                    "data[1].attributes.name", "Schlüssel fehlt"},
        FailureCase{
            "RelatedAppWithoutId",
            itemWithAttributes(
                R"({"name":"A","platformAttributes":{}},"relationships":{"developer-other-apps":{"data":[{"type":"apps"}]}})"),
            "data[0].relationships.developer-other-apps.data[0].id", "Schlüssel fehlt"},
        FailureCase{
            "PurchaseFlagAsNumber",
            itemWithAttributes(
                R"({"name":"A","platformAttributes":{}},"views":{"top-in-app-purchasables":{"data":[{"id":"9","attributes":{"isSubscription":1}}]}})"),
            "data[0].views.top-in-app-purchasables.data[0].attributes.isSubscription", "true oder false erwartet"},
        FailureCase{
            "PrivacyCategoryTypesAsText",
            itemWithAttributes(
                R"({"name":"A","platformAttributes":{},"privacy":{"privacyTypes":[{"purposes":[{"dataCategories":[{"dataTypes":"Name"}]}]}]}})"),
            "data[0].attributes.privacy.privacyTypes[0].purposes[0].dataCategories[0].dataTypes", "Liste erwartet"},
        FailureCase{"TopLevelArray", "[]", "", "Objekt erwartet"}),
    CaseName());

TEST(Decoding, TextThatIsNotJsonFailsWithoutPath)
{
    // The text ends inside the list. Such an error belongs to no key, so the path is empty and
    // description() starts directly with the message, without a colon in front.
    const auto result = CatalogResponse::decode("{\"data\": [");
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().path.isEmpty());
    EXPECT_TRUE(result.error().message.startsWith(QStringLiteral("kein gültiges JSON")));
    EXPECT_TRUE(result.error().description().startsWith(QStringLiteral("kein gültiges JSON")));
}

// What a damaged answer says reaches the user after "Fehler: ", in the
// interface's language like every other message.
TEST(Decoding, MessagesAreInTheInterfaceLanguage)
{
    // The opening part takes offsets 0 to 7, so the first bracket stands at 8 and is level 2 after
    // the object. The bracket at 519 is level 513, the first one past 512 levels. The 600 brackets
    // are enough to get there.
    const QByteArray deep = "{\"data\":" + QByteArray(600, '[');
    // Offsets count from 0 and point to where the trouble begins. The cut-off text is 10
    // characters long and fails at 10, its end; the number 1e999 starts at 9; the lone surrogate
    // starts at 10, after the opening quote. The last two cases are valid JSON of the wrong shape
    // and so carry a path in place of an offset.
    const struct {
        const char *what;
        QByteArray json;
        const char *german;
        const char *english;
    } cases[] = {
        {"not JSON", R"({"data": [)", "kein gültiges JSON: unerwartetes Ende des Textes an Stelle 10",
         "not valid JSON: unexpected end of text at offset 10"},
        {"nested too deeply", deep, "kein gültiges JSON: zu tief verschachtelt an Stelle 519",
         "not valid JSON: nested too deeply at offset 519"},
        {"number out of range", R"({"data": 1e999})", "kein gültiges JSON: Zahl außerhalb des Wertebereichs an Stelle 9",
         "not valid JSON: number out of range at offset 9"},
        {"unpaired surrogate", R"({"data": "\ud800"})", "kein gültiges JSON: Ersatzzeichen ohne Partner an Stelle 10",
         "not valid JSON: unpaired surrogate at offset 10"},
        {"wrong kind", R"({"data": {}})", "data: Liste erwartet", "data: expected array"},
        {"missing key", R"({})", "data: Schlüssel fehlt", "data: missing key"},
    };
    // Remembered because the setting outlives this test, and other tests here compare with German
    // texts.
    const bool wasGerman = AppLanguage::isGerman();
    for (const auto &c : cases) {
        // Adds the case to any failure below, since the same checks run for all the cases.
        SCOPED_TRACE(c.what);
        AppLanguage::setGermanForTesting(true);
        // The answer is decoded again after each switch, and the description is read before the
        // next one. The test therefore holds whether the text is chosen while decoding or when it
        // is read.
        const auto german = CatalogResponse::decode(c.json);
        ASSERT_FALSE(german.ok());
        EXPECT_EQ(german.error().description(), QString::fromUtf8(c.german));
        AppLanguage::setGermanForTesting(false);
        const auto english = CatalogResponse::decode(c.json);
        ASSERT_FALSE(english.ok());
        EXPECT_EQ(english.error().description(), QString::fromUtf8(c.english));
    }
    // Without this the language would stay English, and later tests that expect German messages
    // would fail.
    AppLanguage::setGermanForTesting(wasGerman);
}

TEST(Decoding, ErrorDescriptionJoinsPathAndMessage)
{
    const auto result = CatalogResponse::decode(itemWithIOS(R"({"offers":[{"price":"0"}]})"));
    ASSERT_FALSE(result.ok());
    // Path and message are joined with a colon and a space. The offer has no type, yet the error
    // reported is the text given as price.
    EXPECT_EQ(result.error().description(),
              QStringLiteral("data[0].attributes.platformAttributes.ios.offers[0].price: Zahl erwartet"));
}

// An empty list is a valid answer, unlike a missing or null "data", which the failure table
// rejects.
TEST(Decoding, EmptyDataGivesNoItems)
{
    const auto result = CatalogResponse::decode(R"({"data": []})");
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result->data.isEmpty());
}

TEST(Decoding, MinimalItemLeavesEveryOptionalEmpty)
{
    // Contains just the required keys: id, attributes, name and platformAttributes. The last may
    // be an empty object but must be there.
    const auto result = CatalogResponse::decode(itemWithAttributes(R"({"name":"A","platformAttributes":{}})"));
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    ASSERT_EQ(result->data.size(), 1);
    const CatalogResponse::Item &item = result->data.first();
    EXPECT_EQ(item.id, QStringLiteral("1"));
    EXPECT_FALSE(item.href);
    EXPECT_FALSE(item.relationships);
    EXPECT_FALSE(item.views);
    const AppAttributes &a = item.attributes;
    EXPECT_EQ(a.name, QStringLiteral("A"));
    EXPECT_TRUE(a.platformAttributes.isEmpty());
    // One check covers the whole group, so a failure says that some field was filled but not which
    // one.
    EXPECT_FALSE(a.artistName || a.deviceFamilies || a.genreDisplayName || a.url || a.userRating || a.ageRating || a.privacy
                 || a.privacyDetails || a.chartPositions || a.familyShareEnabledDate || a.sellerInfo
                 || a.requirementsByDeviceFamily);
}

TEST(Decoding, NullAndEmptyObjectAreTold)
{
    const auto nulled = CatalogResponse::decode(itemWithAttributes(R"({"name":"A","platformAttributes":{},"userRating":null})"));
    ASSERT_TRUE(nulled.ok());
    // A null for an optional record counts as absent, the same as leaving the key out.
    EXPECT_FALSE(nulled->data[0].attributes.userRating);

    const auto empty = CatalogResponse::decode(itemWithAttributes(R"({"name":"A","platformAttributes":{},"userRating":{}})"));
    ASSERT_TRUE(empty.ok());
    const auto &rating = empty->data[0].attributes.userRating;
    // An empty object is a record that is present with nothing in it, so callers must still check
    // its fields one by one.
    ASSERT_TRUE(rating);
    EXPECT_FALSE(rating->value || rating->ratingCount || rating->ratingCountList);

    // An empty text is a value, unlike a missing one.
    const auto emptyText = CatalogResponse::decode(itemWithIOS(R"({"subtitle":""})"));
    ASSERT_TRUE(emptyText.ok());
    // An empty optional is not equal to a QString, so this passes only if subtitle is present. A
    // null QString and an empty one compare equal, which is why QString() can stand for "" here.
    EXPECT_EQ(emptyText->data[0].attributes.platformAttributes[QStringLiteral("ios")].subtitle, QString());
}

TEST(Decoding, NumbersKeepTheirValues)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; going through one would give
    // 9007199254740992. Whole numbers must therefore be read as 64-bit integers, up to both ends
    // of the range.
    const auto result = CatalogResponse::decode(itemWithAttributes(
        R"({"name":"A","platformAttributes":{"ios":{"installSizeByDeviceInBytes":{"big":9007199254740993,"over32":4294967296,"max":9223372036854775807,"min":-9223372036854775808}}},)"
        R"("userRating":{"value":4,"ratingCount":4.0,"ratingCountList":[1,2,3,4,1e3]}})"));
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    const AppAttributes &a = result->data[0].attributes;
    // Reading a key that is not there from a const QMap gives 0, so an entry lost in decoding
    // shows up as a wrong number in the checks below.
    const QMap<QString, qint64> sizes = *a.platformAttributes[QStringLiteral("ios")].installSizeByDeviceInBytes;
    EXPECT_EQ(sizes[QStringLiteral("big")], Q_INT64_C(9007199254740993));
    EXPECT_EQ(sizes[QStringLiteral("over32")], Q_INT64_C(4294967296));
    EXPECT_EQ(sizes[QStringLiteral("max")], std::numeric_limits<qint64>::max());
    EXPECT_EQ(sizes[QStringLiteral("min")], std::numeric_limits<qint64>::min());
    EXPECT_EQ(a.userRating->value, 4.0);
    // A number whose value has no fraction is a whole number however written.
    EXPECT_EQ(a.userRating->ratingCount, 4);
    // 1e3 has an exponent but no fraction, so it is accepted and becomes 1000, like 4.0 above.
    EXPECT_EQ(*a.userRating->ratingCountList, (QList<qint64>{1, 2, 3, 4, 1000}));
}

TEST(Decoding, UnknownKeysAreIgnoredAtEveryLevel)
{
    // Unknown keys stand at the top, in the item, in its attributes, in the platform and in the
    // artwork, with values of several types. An ignored key may hold anything that is valid JSON,
    // even a null inside an object.
    const auto result = CatalogResponse::decode(
        R"({"meta":{"x":1},"data":[{"id":"1","type":"apps","extra":[1,"a"],"attributes":{"name":"A","newKey":{"a":null},)"
        R"("platformAttributes":{"ios":{"future":true,"artwork":{"url":"https://x/{w}","width":1,"height":1,"textColor1":"000000"}}}},)"
        R"("relationships":{"reviews":{"href":"/r","data":[{"id":"5"}]},"genres":{"data":[{"id":"6014","type":"genres"}]}}}]})");
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    const auto &item = result->data[0];
    EXPECT_EQ(item.attributes.platformAttributes[QStringLiteral("ios")].artwork->width, 1);
    // Relationships are a map by name, so both entries are kept and neither name counts as an
    // unknown key.
    EXPECT_EQ(item.relationships->size(), 2);
    EXPECT_EQ((*item.relationships)[QStringLiteral("genres")].data->first().id, QStringLiteral("6014"));
}

TEST(Decoding, FullItemReadsNestedRecords)
{
    // The first piece is made a QByteArray so that + joins texts; two plain literals cannot be
    // added. The pieces without a + between them are merged by the compiler.
    const auto result = CatalogResponse::decode(
        QByteArray(R"({"data":[{"id":"42","href":"/v1/catalog/de/apps/42?l=en-GB",)")
        + R"("attributes":{"name":"App","artistName":"Dev","deviceFamilies":["iphone","ipad"],)"
          R"("privacy":{"privacyTypes":[{"identifier":"DATA_LINKED_TO_YOU","dataCategories":[{"identifier":"LOCATION","dataTypes":["Precise"]}]}]},)"
          R"("chartPositions":{"appStore":{"position":3,"genreName":"Tools"}},)"
          R"("platformAttributes":{"ios":{"artwork":)"
        + artwork
        + R"(,"offers":[{"type":"buy","price":0,"priceFormatted":"Free"}],)"
          R"("customAttributes":{"default":{"default":{}}},"versionHistory":[{"versionDisplay":"2.0"}],)"
          R"("description":{"standard":"Text"},)"
          R"("supportedLocales":[{"name":"English","tag":"en-US"}]}}},)"
          R"("views":{"top-in-app-purchasables":{"data":[{"id":"9","attributes":{"name":"Pro","isSubscription":true}}]}}}]})");
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    const auto &item = result->data[0];
    EXPECT_EQ(item.href, QStringLiteral("/v1/catalog/de/apps/42?l=en-GB"));
    const PlatformAttributes ios = item.attributes.platformAttributes[QStringLiteral("ios")];
    // The price 0 is a real value and must arrive as such, not be taken for a missing price.
    EXPECT_EQ(ios.offers->first().price, 0.0);
    EXPECT_EQ(ios.artwork->height, 1024);
    EXPECT_EQ(ios.description->standard, QStringLiteral("Text"));
    // {"default": {"default": {}}} is the standard variant with an empty media set.
    const MediaSet media = (*ios.customAttributes)[QStringLiteral("default")][QStringLiteral("default")];
    // The two levels named "default" are map keys, and the empty object below them still gives a
    // media set. Its three groups stay absent and are not turned into empty ones.
    EXPECT_FALSE(media.customScreenshotsByType || media.customVideoPreviewsByType || media.customCreativeArtworks);
    EXPECT_EQ(item.attributes.chartPositions->value(QStringLiteral("appStore")).position, 3);
    const auto &label = item.attributes.privacy->privacyTypes->first();
    // The label in this answer has its categories directly beneath it, while the case
    // PrivacyCategoryTypesAsText reaches them through purposes. Both places are read.
    EXPECT_EQ(label.dataCategories->first().dataTypes, QList<QString>{QStringLiteral("Precise")});
    EXPECT_EQ((*item.views)[QStringLiteral("top-in-app-purchasables")].data->first().attributes->isSubscription, true);
}

TEST(Decoding, VideoWithoutAddressKeepsPoster)
{
    // The counterpart to the case PreviewWithoutFrame: the frame is required and the video is not,
    // so a preview can be shown by its picture alone.
    const auto result = CatalogResponse::decode(itemWithIOS(
        R"({"customAttributes":{"default":{"default":{"customVideoPreviewsByType":{"iphone_d74":[{"previewFrame":{"url":"https://x/{w}","width":10,"height":20}}]}}}}})"));
    ASSERT_TRUE(result.ok()) << result.error().description().toStdString();
    // Goes through the optional attributes, the two "default" levels and the optional map of
    // previews. The result is a copy, so it does not depend on the objects passed on the way.
    const auto previews =
        *(*result->data[0].attributes.platformAttributes[QStringLiteral("ios")].customAttributes)[QStringLiteral("default")]
                                                                                                 [QStringLiteral("default")]
                                                                                                     .customVideoPreviewsByType;
    const VideoPreview preview = previews[QStringLiteral("iphone_d74")].first();
    EXPECT_FALSE(preview.video);
    EXPECT_EQ(preview.previewFrame.height, 20);
}

TEST(Decoding, StorefrontList)
{
    const auto empty = StorefrontResponse::decode(R"({"data":[]})");
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->data.isEmpty());

    // The second entry has no "type" and still decodes. Its language list is empty, which is
    // allowed as long as the key is there.
    const auto list = StorefrontResponse::decode(
        R"({"data":[{"id":"de","type":"storefronts","attributes":{"name":"Deutschland","defaultLanguageTag":"de-DE","supportedLanguageTags":["de-DE","en-GB"]}},)"
        R"({"id":"xx","attributes":{"name":"X","defaultLanguageTag":"en-US","supportedLanguageTags":[]}}]})");
    ASSERT_TRUE(list.ok()) << list.error().description().toStdString();
    ASSERT_EQ(list->data.size(), 2);
    EXPECT_EQ(list->data[0].attributes.supportedLanguageTags, (QList<QString>{QStringLiteral("de-DE"), QStringLiteral("en-GB")}));
    EXPECT_TRUE(list->data[1].attributes.supportedLanguageTags.isEmpty());

    // Each case leaves out one required key and keeps the others at its level, so the path can
    // point only to that key.
    const struct {
        QByteArray json;
        QString path;
    } failures[] = {
        {R"({"data":[{"id":"de","attributes":{"name":"D","supportedLanguageTags":[]}}]})",
         "data[0].attributes.defaultLanguageTag"},
        {R"({"data":[{"id":"de","attributes":{"name":"D","defaultLanguageTag":"de-DE"}}]})",
         "data[0].attributes.supportedLanguageTags"},
        {R"({"data":[{"attributes":{"name":"D","defaultLanguageTag":"de","supportedLanguageTags":[]}}]})", "data[0].id"},
        {R"({})", "data"},
    };
    for (const auto &f : failures) {
        const auto result = StorefrontResponse::decode(f.json);
        // The checks below read the error, so the test stops here if decoding succeeded. The JSON
        // is printed because these cases have no name.
        ASSERT_FALSE(result.ok()) << f.json.constData();
        EXPECT_EQ(result.error().path, f.path);
        EXPECT_EQ(result.error().message, QStringLiteral("Schlüssel fehlt"));
    }
}

TEST(Decoding, ReviewFeed)
{
    // The first review has an id and nothing else, which is enough. Both share the id 7, so
    // decoding must not merge or drop reviews by id.
    const auto page = ReviewFeed::decode(
        R"({"next":"/v1/catalog/de/apps/1/reviews?offset=10","data":[{"id":"7"},{"id":"7","attributes":{"rating":4,"title":"T",)"
        R"("developerResponse":{"body":"Danke"}}}]})");
    ASSERT_TRUE(page.ok()) << page.error().description().toStdString();
    EXPECT_EQ(page->next, QStringLiteral("/v1/catalog/de/apps/1/reviews?offset=10"));
    ASSERT_EQ(page->data.size(), 2); // the same id twice: both kept
    EXPECT_FALSE(page->data[0].attributes);
    EXPECT_EQ(page->data[1].attributes->rating, 4);
    EXPECT_EQ(page->data[1].attributes->developerResponse->body, QStringLiteral("Danke"));
    // The reviews differ only in their attributes, so equality has to look beyond the id.
    EXPECT_NE(page->data[0], page->data[1]);

    const auto lastPage = ReviewFeed::decode(R"({"data":[]})");
    ASSERT_TRUE(lastPage.ok());
    // An absent "next" is valid and leaves the field empty, so a caller can tell that no further
    // page was named.
    EXPECT_FALSE(lastPage->next);

    // Ratings are whole numbers, so 4.5 is refused and not rounded. The good first review does not
    // save the page, and the index in the path points to the second one.
    const auto halfStar = ReviewFeed::decode(R"({"data":[{"id":"1"},{"id":"2","attributes":{"rating":4.5}}]})");
    ASSERT_FALSE(halfStar.ok());
    EXPECT_EQ(halfStar.error().description(), QStringLiteral("data[1].attributes.rating: ganze Zahl erwartet"));

    // The empty attributes are acceptable by themselves; the failure comes from the id, which a
    // review must have.
    const auto noId = ReviewFeed::decode(R"({"data":[{"attributes":{}}]})");
    ASSERT_FALSE(noId.ok());
    EXPECT_EQ(noId.error().path, QStringLiteral("data[0].id"));
}

TEST(Decoding, SearchResponse)
{
    // Entries of different kinds are read into the same record type. The artist has an artistId
    // and no trackId, so a caller must check which of them is set.
    const auto answer = SearchResponse::decode(
        R"({"resultCount":2,"results":[{"wrapperType":"artist","artistId":284417353},)"
        R"({"wrapperType":"software","trackId":9007199254740993,"trackName":"T","kind":"mac-software","artworkUrl100":"https://x/100.png"}]})");
    ASSERT_TRUE(answer.ok()) << answer.error().description().toStdString();
    ASSERT_EQ(answer->results.size(), 2);
    EXPECT_EQ(answer->results[0].artistId, 284417353);
    EXPECT_FALSE(answer->results[0].trackId);
    // Again 2^53 + 1, which would end in 992 if the id passed through a double.
    EXPECT_EQ(answer->results[1].trackId, Q_INT64_C(9007199254740993));
    EXPECT_EQ(answer->results[1].kind, QStringLiteral("mac-software"));

    // An id in quotes is not converted, even though the text holds digits.
    const auto textId = SearchResponse::decode(R"({"results":[{"trackId":"12"}]})");
    ASSERT_FALSE(textId.ok());
    EXPECT_EQ(textId.error().description(), QStringLiteral("results[0].trackId: ganze Zahl erwartet"));

    // The count does not stand in for the list: "results" is required even when resultCount is 0.
    const auto noResults = SearchResponse::decode(R"({"resultCount":0})");
    ASSERT_FALSE(noResults.ok());
    EXPECT_EQ(noResults.error().path, QStringLiteral("results"));
}

} // namespace

// A leading U+FEFF belongs to the text: the name keeps it, and a platform key
// written with one is not the platform "ios".
TEST(CatalogDecoding, LeadingByteOrderMarkCharacterStaysInTextsAndKeys)
{
    const auto decoded =
        CatalogResponse::decode(R"({"data":[{"id":"1","attributes":{"name":"\uFEFFx","platformAttributes":{"\uFEFFios":{}}}}]})");
    ASSERT_TRUE(decoded.ok()) << decoded.error().description().toStdString();
    const AppAttributes &attributes = decoded->data.first().attributes;
    // The expected text is built from a QChar because converting UTF-8 bytes with
    // QString::fromUtf8 would drop a leading mark.
    EXPECT_EQ(attributes.name, QString(QChar(0xFEFF)) + "x");
    // The full key list is compared, which also shows that no plain "ios" entry was added beside
    // the marked one.
    EXPECT_EQ(attributes.platformAttributes.keys(), QStringList{QString(QChar(0xFEFF)) + "ios"});
}
