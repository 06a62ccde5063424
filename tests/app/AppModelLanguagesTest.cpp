/*
 * Drives the language comparison of the model against a test server whose answers can be held back
 * and released one by one. comparingModel() builds a model that has sent nothing; a test then
 * switches the comparison on, waits until the expected product requests have arrived, and releases
 * answers or changes the selection. The fixture's hold, failingLanguages and unavailable steer the
 * server, so the tests fill them before the requests they are meant for. Request indexes and tags
 * in the query tie an answer to its language.
 */
#include "CaseName.h"
#include "ModelFixture.h"
#include "app/FieldWatch.h"

namespace {

// Kept sorted by tag, because it is compared with the sorted request languages and, index by
// index, with the tiles. ko-KR, the failing language of the first test, is therefore tile 3.
const QStringList usLanguages{"en-US", "es-MX", "fr-FR", "ko-KR", "zh-Hans-CN"};

} // namespace

// A model on the "us" storefront (five languages) with app 11 selected and
// the storefront list loaded; nothing is requested yet.
class LanguageComparisonTest : public ModelTest {
protected:
    // Assigns the storefront and the selection directly, since setStorefront() and select() would
    // start a load of the product itself and add a request to the counts.
    std::unique_ptr<AppModel> comparingModel()
    {
        auto model = makeModel();
        // An ASSERT macro returns without a value and cannot be used in a function that returns
        // the model, hence EXPECT here.
        EXPECT_TRUE(finish(model->loadStorefronts()));
        model->store().assignStorefront(QStringLiteral("us"));
        model->store().setSelectedApp(app(QStringLiteral("11")));
        // Drops the request for the storefront list, so that counts and indexes in the tests begin
        // with the comparison.
        server.clearRequests();
        return model;
    }
};

TEST_F(LanguageComparisonTest, AllMissingLanguagesLoadAtOnceAndFillInAsTheyArrive)
{
    auto model = comparingModel();
    failingLanguages.insert(QStringLiteral("ko-KR"));
    hold = {product};
    QStringList arrivals;
    // The keys of the container do not tell when an entry came in. Noting new tags at each change
    // of the field records the order of arrival.
    watchFields(model->loaded(), {ProductLoad::Field::languageProducts}, model.get(), [&] {
        for (const QString &tag : model->loaded().languageProducts().keys()) {
            if (!arrivals.contains(tag))
                arrivals.append(tag);
        }
    });

    model->setCompare(CompareMode::languages);
    // All five are asked before any answer comes back: they run in parallel.
    ASSERT_TRUE(waitForKind(product, 5));
    // Compared in sorted form, so the order in which the parallel requests reach the server does
    // not matter.
    EXPECT_EQ(sortedProductLanguages(), usLanguages);
    for (const auto &request : server.requests())
        EXPECT_TRUE(request.path.endsWith(QLatin1String("/catalog/us/apps/11")));

    // Right after switching on: one waiting tile per language.
    QList<CanvasItem> items = model->canvasItems();
    ASSERT_EQ(items.size(), 5);
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].id, usLanguages[i]);
        EXPECT_FALSE(items[i].product.has_value());
        EXPECT_FALSE(items[i].choice.has_value());
    }
    // The id of a tile is the plain tag, while its caption is the German name of language and
    // region.
    EXPECT_EQ(items[0].caption, QStringLiteral("Englisch (Vereinigte Staaten)"));
    EXPECT_EQ(items[2].caption, QStringLiteral("Französisch (Frankreich)"));

    // Answers released in the reverse order of their requests are stored in
    // the order they arrive.
    const QList<qsizetype> requests = requestsOf(product);
    // requestsOf() gives indexes into this list, so the same number finds the tag of a request and
    // releases its answer.
    const auto all = server.requests();
    QStringList expectedArrivals;
    for (qsizetype i = requests.size() - 1; i >= 0; --i) {
        const QString tag = all[requests[i]].queryValue(QStringLiteral("l")).value_or(QString());
        ASSERT_TRUE(server.release(requests[i]));
        // A failed language never shows up among the products, so waiting for it below would run
        // into the time limit.
        if (failingLanguages.contains(tag))
            continue;
        // Waiting for one product before releasing the next answer is what fixes the order;
        // answers released together could overtake each other.
        ASSERT_TRUE(waitUntil([&] { return model->loaded().languageProducts().contains(tag); })) << tag.toStdString();
        expectedArrivals.append(tag);
    }
    // The failed answers are handled too.
    ASSERT_TRUE(settle(*model));
    EXPECT_EQ(arrivals, expectedArrivals);
    // Five languages were asked and ko-KR failed, which leaves four.
    EXPECT_EQ(model->loaded().languageProducts().size(), 4);
    EXPECT_EQ(model->loaded().languageProducts().value(QStringLiteral("es-MX")).attributes.name,
              QStringLiteral("App 11 [es-MX] us"));

    // The failed language waits; its tile has no product.
    items = model->canvasItems();
    ASSERT_EQ(items.size(), 5);
    EXPECT_FALSE(items[3].product.has_value());
    EXPECT_FALSE(items[3].choice.has_value());
    EXPECT_EQ(items[1].product->attributes.name, QStringLiteral("App 11 [es-MX] us"));
    ASSERT_TRUE(items[1].choice.has_value());
    // A tile gets its choice together with its product, and the choice is made for the device's
    // current configuration.
    EXPECT_EQ(items[1].choice->config, model->device().currentConfig());

    // Switching the comparison on again fetches only what is missing.
    failingLanguages.clear();
    hold.clear();
    server.clearRequests();
    // The mode is already languages here, so setCompare() has to look for missing products even
    // when the value does not change.
    model->setCompare(CompareMode::languages);
    ASSERT_TRUE(waitUntil([&] { return model->loaded().languageProducts().size() == 5; }));
    EXPECT_EQ(productLanguages(), QStringList{"ko-KR"});
}

TEST_F(LanguageComparisonTest, OnlyTheLanguagesStillMissingAreAsked)
{
    auto model = comparingModel();
    Product known;
    known.attributes.name = QStringLiteral("known");
    // Two of the five languages are present, so three requests remain. Any product under a tag
    // counts as present, even one without an identifier.
    model->loaded().setLanguageProducts({{QStringLiteral("en-US"), known}, {QStringLiteral("ko-KR"), known}});
    hold = {product};
    model->setCompare(CompareMode::languages);
    ASSERT_TRUE(waitForKind(product, 3));
    EXPECT_EQ(sortedProductLanguages(), (QStringList{"es-MX", "fr-FR", "zh-Hans-CN"}));
}

struct StaleLanguageCase {
    const char *name;
    std::function<void(AppModel &)> change;
};

class StaleLanguageTest : public LanguageComparisonTest, public ::testing::WithParamInterface<StaleLanguageCase> {};

TEST_P(StaleLanguageTest, ResultsForAnotherAppOrStorefrontAreDropped)
{
    auto model = comparingModel();
    hold = {product};
    model->setCompare(CompareMode::languages);
    ASSERT_TRUE(waitForKind(product, 5));
    // Taken before the change, because the new selection sends a product request of its own that
    // must not be released with these.
    const QList<qsizetype> stale = requestsOf(product);

    GetParam().change(*model);
    // The new selection's own load stays held, so only the stale answers
    // can reach the model; the comparison's loads end with them.
    const int running = model->backgroundWork();
    for (qsizetype index : stale)
        ASSERT_TRUE(server.release(index));
    // The five comparison requests belong to one piece of background work, so the count falls by
    // one when they are done. The new load is still held and keeps its place in the count.
    ASSERT_TRUE(settle(*model, running - 1));
    EXPECT_TRUE(model->loaded().languageProducts().isEmpty());
}

// Each case changes one half of the pair: the first keeps the storefront and takes app 12, the
// second keeps app 11 and takes fr. Either change alone must make the answers stale.
INSTANTIATE_TEST_SUITE_P(
    Changes, StaleLanguageTest,
    ::testing::Values(StaleLanguageCase{"AnotherApp", [](AppModel &m) { m.select(ModelTest::app(QStringLiteral("12"))); }},
                      StaleLanguageCase{"AnotherStorefront", [](AppModel &m) { m.setStorefront(QStringLiteral("fr")); }}),
    CaseName());

// The parameter is true when app 11 is unavailable and its load fails.
class LoadThenLanguagesTest : public LanguageComparisonTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadThenLanguagesTest, ALoadInTheComparisonLoadsTheLanguagesAfterSuccessOrFailure)
{
    const bool fails = GetParam();
    auto model = makeModel();
    ASSERT_TRUE(finish(model->loadStorefronts()));
    // Nothing selected yet: switching on loads nothing.
    model->setCompare(CompareMode::languages);
    ASSERT_TRUE(settle(*model));
    EXPECT_EQ(requestsOf(product).size(), 0);
    if (fails)
        unavailable.insert(QStringLiteral("11"));

    model->select(app(QStringLiteral("11")));
    // One request for the product plus two for the languages of the default storefront de. The tag
    // "-" stands for a request without a language parameter.
    ASSERT_TRUE(waitForKind(product, 3));
    EXPECT_EQ(productLanguages().first(), QStringLiteral("-")) << "the product first, then the languages";
    EXPECT_EQ(sortedProductLanguages(), (QStringList{"-", "de-DE", "en-GB"}));
    if (!fails) {
        // The plain product is named "App 11 [-] de", so the tag in the name below shows which of
        // the two products the tile took.
        ASSERT_TRUE(waitUntil([&] { return model->loaded().languageProducts().size() == 2; }));
        // The current language's tile shows its own comparison product.
        EXPECT_EQ(model->canvasItems().first().product->attributes.name, QStringLiteral("App 11 [de-DE] de"));
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LoadThenLanguagesTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Failure" : "Success"; });

TEST_F(LanguageComparisonTest, AStorefrontMissingFromTheListGivesNoTilesAndNoLoads)
{
    auto model = comparingModel();
    // With no entry for xx in the list, there are no languages to build tiles or requests from.
    model->store().assignStorefront(QStringLiteral("xx"));
    model->setCompare(CompareMode::languages);
    ASSERT_TRUE(settle(*model));
    EXPECT_TRUE(model->canvasItems().isEmpty());
    EXPECT_EQ(requestsOf(product).size(), 0);
}
