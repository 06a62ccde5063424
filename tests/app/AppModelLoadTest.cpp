/*
 * Follows loads through the model, from selecting an app to the recorded result, and checks that
 * late, failed or repeated work does not disturb the current state. It also covers switching
 * storefront, language and developer, the launch, and the choice of variant and language. A
 * typical test prepares the server through hold, unavailable or a status, starts the work, and
 * calls waitForKind() before releasing an answer, as a request must have arrived before it can be
 * answered. waitUntil() or settle() then lets the model finish before the checks. Requests add up
 * over a test, so the second product load is awaited with a count of 2.
 */
#include "CaseName.h"
#include "ModelFixture.h"

#include <QSettings>

namespace {

QString shownName(const AppModel &model)
{
    return model.loaded().product() ? model.loaded().product()->attributes.name : QStringLiteral("<none>");
}

// Compares lists by identifier and order alone, since a load replaces the names with those of the
// store.
QStringList ids(const QList<AppRef> &refs)
{
    QStringList list;
    for (const AppRef &ref : refs)
        list.append(ref.id);
    return list;
}

} // namespace

TEST_F(ModelTest, SelectionGoesPendingThenLoadingThenLoaded)
{
    auto model = makeModel();
    // The old error and the variant are planted to show at which step each of them is reset.
    model->loaded().setError(QStringLiteral("alter Fehler"));
    model->view().setVariantID(QStringLiteral("a/b"));
    // Holding both kinds stops the load twice, once before the storefront list and once before the
    // product, so the states in between can be checked.
    hold = {storefrontList, product};

    model->select(app(QStringLiteral("11")));
    // Pending: the load starts on the next turn, so the earlier error stays.
    EXPECT_EQ(model->store().selectedApp()->id, QStringLiteral("11"));
    // The product and the variant are reset within select() itself: "a/b" is back at
    // "default/default" before any request has gone out.
    EXPECT_FALSE(model->loaded().product().has_value());
    EXPECT_EQ(model->view().variantID(), QStringLiteral("default/default"));
    EXPECT_EQ(model->loaded().error(), QStringLiteral("alter Fehler"));
    EXPECT_FALSE(model->loaded().loading());
    // The last app is saved on selection, not after a successful load.
    EXPECT_EQ(settings->value(QStringLiteral("lastApp")).toString(), QStringLiteral("11"));
    EXPECT_EQ(server.requestCount(), 0);

    // Loading: the list of storefronts first, then the product.
    ASSERT_TRUE(waitForKind(storefrontList, 1));
    // The flag is already up while the storefront list is being fetched, and this first step is
    // also where the old error goes.
    EXPECT_TRUE(model->loaded().loading());
    EXPECT_FALSE(model->loaded().error().has_value());
    ASSERT_TRUE(server.releaseNext());
    ASSERT_TRUE(waitForKind(product, 1));
    EXPECT_EQ(server.requests().last().path, QStringLiteral("/api/apps/v1/catalog/de/apps/11"));
    // No language was chosen, so the request leaves the parameter out and the storefront decides.
    // The server marks such a product with "[-]" in its name.
    EXPECT_FALSE(server.requests().last().queryValue(QStringLiteral("l")).has_value());
    ASSERT_TRUE(server.releaseNext());

    ASSERT_TRUE(waitUntil([&] { return !model->loaded().loading(); }));
    EXPECT_EQ(shownName(*model), QStringLiteral("App 11 [-] de"));
    // The answer tells the language the store used, although none was asked for.
    EXPECT_EQ(model->loaded().product()->storefrontLanguage, QStringLiteral("de-DE"));
    // Recorded: the selection now carries the store's name.
    EXPECT_EQ(model->store().selectedApp()->name, QStringLiteral("App 11 [-] de"));
    EXPECT_EQ(ids(model->lists().recents()), QStringList{"11"});
    EXPECT_EQ(AppRef::decodeStoredList(settings->value(QStringLiteral("recents")).toByteArray()), model->lists().recents());

    // Selecting the same app again (even with a newer icon) does nothing.
    AppRef again = app(QStringLiteral("11"));
    // A differing icon makes the two references unequal, so this shows that select() goes by the
    // identifier and not by the whole reference.
    again.iconURL = QStringLiteral("https://img.example/new.png");
    model->select(again);
    // A load would start on a later turn, so the count below means something only after the model
    // has come to rest.
    ASSERT_TRUE(settle(*model));
    EXPECT_EQ(requestsOf(product).size(), 1);
    // The bare reference passed in must not overwrite the name recorded from the store.
    EXPECT_EQ(model->store().selectedApp()->name, QStringLiteral("App 11 [-] de"));
}

struct OverlapCase {
    const char *name;
    // Which of the two held answers is released first.
    bool newerAnswersFirst;
    // The older load ends in an error, which must not be shown while the newer one runs.
    bool olderFails;
};

class OverlapTest : public ModelTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, OnlyTheNewestLoadTakesEffect)
{
    const OverlapCase &c = GetParam();
    auto model = makeModel();
    // With the list loaded beforehand, a selection leads straight to its product request.
    ASSERT_TRUE(finish(model->loadStorefronts()));
    if (c.olderFails)
        unavailable.insert(QStringLiteral("1"));
    hold = {product};

    model->select(app(QStringLiteral("1")));
    // The request for app 1 must be on its way before app 2 is selected; otherwise the two loads
    // might not overlap at all.
    ASSERT_TRUE(waitForKind(product, 1));
    model->select(app(QStringLiteral("2")));
    ASSERT_TRUE(waitForKind(product, 2));
    // The indexes come in the order of the requests: the first belongs to app 1, the second to app
    // 2.
    const QList<qsizetype> requests = requestsOf(product);

    ASSERT_TRUE(server.release(c.newerAnswersFirst ? requests[1] : requests[0]));
    // If the newer answer comes first, the load ends and app 2 is shown. Otherwise settle() is
    // told to leave one piece of work over, the newer load that is still held.
    if (c.newerAnswersFirst) {
        ASSERT_TRUE(waitUntil([&] { return !model->loaded().loading(); }));
        EXPECT_EQ(shownName(*model), QStringLiteral("App 2 [-] de"));
    } else {
        // The older answer (or failure) is dropped: the newer load still owns
        // the loading flag, the error and the product.
        ASSERT_TRUE(settle(*model, 1));
        EXPECT_TRUE(model->loaded().loading());
        EXPECT_FALSE(model->loaded().error().has_value());
        EXPECT_FALSE(model->loaded().product().has_value());
        EXPECT_EQ(model->store().selectedApp()->id, QStringLiteral("2"));
    }

    // Releases the other one of the two answers.
    ASSERT_TRUE(server.release(c.newerAnswersFirst ? requests[0] : requests[1]));
    ASSERT_TRUE(waitUntil([&] { return !model->loaded().loading() && model->loaded().product().has_value(); }));
    // When the newer answer came first, the condition above already holds before the older answer
    // is handled. Settling makes sure that the older one had its chance to do harm.
    ASSERT_TRUE(settle(*model));
    EXPECT_EQ(shownName(*model), QStringLiteral("App 2 [-] de"));
    EXPECT_EQ(model->store().selectedApp()->id, QStringLiteral("2"));
    EXPECT_FALSE(model->loaded().error().has_value());
    // The overtaken app 1 is not recorded, whether its load succeeded or failed.
    EXPECT_EQ(ids(model->lists().recents()), QStringList{"2"});
}

INSTANTIATE_TEST_SUITE_P(Orders, OverlapTest,
                         ::testing::Values(OverlapCase{"OlderAnswersFirst", false, false},
                                           OverlapCase{"NewerAnswersFirst", true, false},
                                           OverlapCase{"OlderFailsWhileNewerRuns", false, true}),
                         CaseName());

TEST_F(ModelTest, AFailedLoadShowsTheErrorAndRecordsNothing)
{
    auto model = makeModel();
    // The server then refuses app 11, which the model turns into the German message naming the
    // storefront.
    unavailable.insert(QStringLiteral("11"));
    model->select(app(QStringLiteral("11")));
    ASSERT_TRUE(waitUntil([&] { return model->loaded().error().has_value(); }));
    EXPECT_EQ(model->loaded().error(), QStringLiteral("Die App ist im Land „de“ nicht erhältlich."));
    EXPECT_FALSE(model->loaded().product().has_value());
    EXPECT_FALSE(model->loaded().loading());
    EXPECT_TRUE(model->lists().recents().isEmpty());
    // The key itself must be missing: a failed load does not even write an empty list.
    EXPECT_FALSE(settings->contains(QStringLiteral("recents")));

    // Another app: the old text stays until the new load's first step.
    hold = {product};
    model->select(app(QStringLiteral("12")));
    EXPECT_TRUE(model->loaded().error().has_value());
    // The failed request of app 11 is still in the list, so the request for app 12 is the second.
    ASSERT_TRUE(waitForKind(product, 2));
    EXPECT_FALSE(model->loaded().error().has_value());
    EXPECT_TRUE(model->loaded().loading());
}

struct StorefrontSwitchCase {
    const char *name;
    // Makes app 11 unavailable after it has been loaded once, so the first load succeeds and the
    // one for fr fails.
    bool newStorefrontFails;
};

class StorefrontSwitchTest : public ModelTest, public ::testing::WithParamInterface<StorefrontSwitchCase> {};

TEST_P(StorefrontSwitchTest, KeepsTheProductShownWhileTheNewOneLoadsThenSearchesAgain)
{
    auto model = makeModel();
    model->select(app(QStringLiteral("11")));
    ASSERT_TRUE(waitUntil([&] { return model->loaded().product().has_value() && !model->loaded().loading(); }));
    // Sets the text without starting a search. The search expected at the end must therefore come
    // from the storefront switch.
    model->lists().setSearchText(QStringLiteral("maps"));
    // Planted for the old storefront. Comparison products belong to one storefront, so the switch
    // has to drop them at once.
    model->loaded().setLanguageProducts({{QStringLiteral("de-DE"), *model->loaded().product()}});
    if (GetParam().newStorefrontFails)
        unavailable.insert(QStringLiteral("11"));
    hold = {product};

    model->setStorefront(QStringLiteral("fr"));
    EXPECT_EQ(model->store().storefront(), QStringLiteral("fr"));
    EXPECT_TRUE(model->loaded().languageProducts().isEmpty());
    ASSERT_TRUE(waitForKind(product, 2));
    EXPECT_TRUE(model->loaded().loading());
    // The store already names fr, but the product of de stays on show until the new answer is
    // there.
    EXPECT_EQ(shownName(*model), QStringLiteral("App 11 [-] de"));
    EXPECT_TRUE(requestsOf(search).isEmpty()) << "the search waits for the load";

    ASSERT_TRUE(server.releaseNext());
    ASSERT_TRUE(waitUntil([&] { return !model->loaded().loading(); }));
    // After a failure the old product must go too, since it belongs to a storefront that is no
    // longer chosen.
    if (GetParam().newStorefrontFails) {
        EXPECT_FALSE(model->loaded().product().has_value());
        EXPECT_EQ(model->loaded().error(), QStringLiteral("Die App ist im Land „fr“ nicht erhältlich."));
    } else {
        EXPECT_EQ(shownName(*model), QStringLiteral("App 11 [-] fr"));
    }
    // The search follows the load in both cases, also after a failure. Searches are not held here,
    // so its answer comes without a release.
    ASSERT_TRUE(waitForKind(search, 1));
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("country")), QStringLiteral("fr"));
    ASSERT_TRUE(waitUntil([&] { return model->lists().searchResults().size() == 2; }));
    EXPECT_EQ(model->lists().searchResults().first().name, QStringLiteral("maps Eins fr"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StorefrontSwitchTest,
                         ::testing::Values(StorefrontSwitchCase{"Succeeds", false}, StorefrontSwitchCase{"Fails", true}),
                         CaseName());

struct LanguageKeepCase {
    const char *name;
    QString language;
    QString storefront;
    // Empty when the choice falls back to the storefront's default.
    std::optional<QString> expected;
};

class LanguageKeepTest : public ModelTest, public ::testing::WithParamInterface<LanguageKeepCase> {};

TEST_P(LanguageKeepTest, AStorefrontSwitchKeepsOnlyALanguageItOffers)
{
    const LanguageKeepCase &c = GetParam();
    auto model = makeModel();
    // The check needs the languages that each storefront offers, and these come from the list.
    ASSERT_TRUE(finish(model->loadStorefronts()));
    model->store().assignLanguage(c.language);
    // Sets the selection without a load, so the one product request awaited below is that of the
    // storefront switch.
    model->store().setSelectedApp(app(QStringLiteral("11")));

    model->setStorefront(c.storefront);
    // Decided before the load starts.
    EXPECT_EQ(model->store().language(), c.expected);
    ASSERT_TRUE(waitForKind(product, 1));
    // An absent parameter reads as an empty optional, so the expected value covers both the kept
    // and the dropped language.
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("l")), c.expected);
}

// The storefront fr offers en-GB, which stays, but not de-DE, which is dropped. Nothing is known
// about xx, as it is not in the list, and so the choice is left alone.
INSTANTIATE_TEST_SUITE_P(Storefronts, LanguageKeepTest,
                         ::testing::Values(LanguageKeepCase{"OfferedLanguageStays", "en-GB", "fr", QStringLiteral("en-GB")},
                                           LanguageKeepCase{"UnofferedLanguageFallsBack", "de-DE", "fr", std::nullopt},
                                           LanguageKeepCase{"UnknownStorefrontKeepsIt", "de-DE", "xx", QStringLiteral("de-DE")}),
                         CaseName());

TEST_F(ModelTest, ALanguageChangeReloadsAndKeepsTheComparisonProducts)
{
    auto model = makeModel();
    model->select(app(QStringLiteral("11")));
    ASSERT_TRUE(waitUntil([&] { return model->loaded().product().has_value() && !model->loaded().loading(); }));
    // Planted to show the difference from a storefront switch: these products are stored by
    // language for the same app and storefront, so another chosen language does not make them
    // wrong.
    model->loaded().setLanguageProducts({{QStringLiteral("de-DE"), *model->loaded().product()}});

    model->setLanguage(QStringLiteral("en-GB"));
    ASSERT_TRUE(waitForKind(product, 2));
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("l")), QStringLiteral("en-GB"));
    // The name carries the language, so the product from before the change, "App 11 [-] de",
    // cannot meet this condition.
    ASSERT_TRUE(waitUntil([&] { return shownName(*model) == QStringLiteral("App 11 [en-GB] de"); }));
    EXPECT_EQ(model->loaded().languageProducts().keys(), QStringList{"de-DE"});
    EXPECT_EQ(model->effectiveLanguage(), QStringLiteral("en-GB"));

    // The same language again: nothing.
    model->setLanguage(QStringLiteral("en-GB"));
    ASSERT_TRUE(settle(*model));
    // Still the two requests from before: the first load and the one for en-GB.
    EXPECT_EQ(requestsOf(product).size(), 2);
}

struct VariantCase {
    const char *name;
    // The variant identifiers that the server's product contains.
    QStringList offered;
    QString before;
    QString after;
};

class VariantTest : public ModelTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantTest, KeepsTheVariantOnlyWhenTheProductHasIt)
{
    const VariantCase &c = GetParam();
    variants.insert(QStringLiteral("11"), c.offered);
    auto model = makeModel();
    // select() would reset the variant to the default before the load, and there would be nothing
    // left to keep or drop.
    model->store().setSelectedApp(app(QStringLiteral("11")));
    model->view().setVariantID(c.before);
    // Awaits load() directly, which includes settling the variant against the new product.
    ASSERT_TRUE(finish(model->load()));
    ASSERT_TRUE(model->loaded().product().has_value());
    EXPECT_EQ(model->view().variantID(), c.after);
}

// The whole identifier has to match: "abc/xyz" is dropped although "abc/def" shares its first
// part. A product without variants leads to the default as well.
INSTANTIATE_TEST_SUITE_P(Variants, VariantTest,
                         ::testing::Values(VariantCase{"Offered", {"abc/def"}, "abc/def", "abc/def"},
                                           VariantCase{"NotOffered", {"abc/def"}, "abc/xyz", "default/default"},
                                           VariantCase{"NoVariants", {}, "abc/def", "default/default"}),
                         CaseName());

struct StartCase {
    const char *name;
    // Stored before the model is built; when empty, the key is not written at all.
    std::optional<QString> lastApp;
    // An app selected before start() runs, which start() must not replace with the last app.
    std::optional<QString> preselected;
    QString developerID;
    // The selection right after start() returned; none for no selection.
    std::optional<QString> selectedName;
    // Number of requests for the developer's apps: one with a developer identifier, none without.
    int lookups;
};

class StartTest : public ModelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, LoadsListsThenReopensTheLastApp)
{
    const StartCase &c = GetParam();
    if (c.lastApp)
        settings->setValue(QStringLiteral("lastApp"), *c.lastApp);
    settings->setValue(QStringLiteral("developerID"), c.developerID);
    auto model = makeModel();
    // An outdated own app, which start() has to replace with the looked-up ones or clear when no
    // developer is set.
    model->lists().setOwnApps({app(QStringLiteral("3"))});
    if (c.preselected)
        model->store().setSelectedApp(app(*c.preselected, QStringLiteral("Vorher")));

    // The reopened app's product is held, so the selection is seen as
    // start() left it.
    hold = {product};
    // This finishes although the product is held, so start() does not wait for the reopened app to
    // load.
    ASSERT_TRUE(finish(model->start()));
    EXPECT_EQ(model->store().storefronts().size(), 3);
    EXPECT_EQ(requestsOf(lookup).size(), c.lookups);
    if (c.developerID.isEmpty()) {
        EXPECT_TRUE(model->lists().ownApps().isEmpty());
        EXPECT_FALSE(model->lists().developerName().has_value());
    } else {
        // Sorted by name by the store client.
        EXPECT_EQ(ids(model->lists().ownApps()), (QStringList{"702", "701"}));
    }
    // Turns the selection into an optional name, so that no selection at all can be compared with
    // the empty value of the case.
    EXPECT_EQ(model->store().selectedApp() ? std::optional<QString>(model->store().selectedApp()->name) : std::nullopt,
              c.selectedName);

    // A reopened app loads on the next turn; an earlier selection stays.
    if (c.lastApp && !c.preselected) {
        ASSERT_TRUE(waitForKind(product, 1));
        ASSERT_TRUE(server.releaseNext());
        ASSERT_TRUE(waitUntil([&] { return model->loaded().product().has_value(); }));
        EXPECT_EQ(model->loaded().product()->id, *c.lastApp);
    } else {
        // Lets deferred work run first, so that a load started by mistake would show up in the
        // check below.
        ASSERT_TRUE(settle(*model));
        EXPECT_TRUE(requestsOf(product).isEmpty());
    }
}

// 77 is in none of the lists and gets the placeholder name "App 77". 701 gets its real name, which
// is possible only when the own apps are loaded before the last app is looked up. A selection of
// app 5 made earlier wins over the stored 77.
INSTANTIATE_TEST_SUITE_P(Launches, StartTest,
                         ::testing::Values(StartCase{"ReopensAPlaceholder", QStringLiteral("77"), std::nullopt, "",
                                                     QStringLiteral("App 77"), 0},
                                           StartCase{"ReopensAKnownOwnApp", QStringLiteral("701"), std::nullopt, "123456",
                                                     QStringLiteral("Beta of 123456"), 1},
                                           StartCase{"KeepsAnEarlierSelection", QStringLiteral("77"), QStringLiteral("5"), "",
                                                     QStringLiteral("Vorher"), 0},
                                           StartCase{"WithoutLastApp", std::nullopt, std::nullopt, "123456", std::nullopt, 1}),
                         CaseName());

// The program starts the launch work before its window is built and the
// window's launch asks for it again: the store is asked once.
TEST_F(ModelTest, TheLaunchWorkRunsOnce)
{
    settings->setValue(QStringLiteral("lastApp"), QStringLiteral("77"));
    settings->setValue(QStringLiteral("developerID"), QStringLiteral("123456"));
    auto model = makeModel();
    // Started but not awaited, so the second call comes while the first may still be running. The
    // third call comes after both have finished, and neither may ask the store again.
    QCoro::Task<> first = model->start();
    ASSERT_TRUE(finish(model->start()));
    ASSERT_TRUE(finish(std::move(first)));
    ASSERT_TRUE(finish(model->start()));
    ASSERT_TRUE(waitUntil([&] { return model->loaded().product().has_value(); }));
    ASSERT_TRUE(settle(*model));
    // All three kinds are counted, since the launch leads to the storefront list, the developer
    // lookup and the product of the last app.
    EXPECT_EQ(requestsOf(storefrontList).size(), 1);
    EXPECT_EQ(requestsOf(lookup).size(), 1);
    EXPECT_EQ(requestsOf(product).size(), 1);
}

TEST_F(ModelTest, AStorefrontListFailureIsSilentAndTheNextLoadTriesAgain)
{
    auto model = makeModel();
    storefrontStatus = 500;
    model->store().setSelectedApp(app(QStringLiteral("11")));
    // A load goes on without the list: the product arrives, and the failure is not shown as an
    // error.
    ASSERT_TRUE(finish(model->load()));
    EXPECT_TRUE(model->store().storefronts().isEmpty());
    EXPECT_TRUE(model->loaded().product().has_value());
    EXPECT_FALSE(model->loaded().error().has_value());

    storefrontStatus = 200;
    // The list is still empty, so this load asks for it once more. The load after it finds three
    // storefronts and skips the request, which makes two in all.
    ASSERT_TRUE(finish(model->load()));
    EXPECT_EQ(model->store().storefronts().size(), 3);
    ASSERT_TRUE(finish(model->load()));
    EXPECT_EQ(requestsOf(storefrontList).size(), 2) << "a list once there is not fetched again";
}

// The parameter is true when the answer for the newer developer comes first.
class OwnAppsOrderTest : public ModelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OwnAppsOrderTest, ALookupForAReplacedDeveloperIsDropped)
{
    const bool newerFirst = GetParam();
    auto model = makeModel();
    hold = {lookup};
    model->setDeveloperID(QStringLiteral("111111"));
    ASSERT_TRUE(waitForKind(lookup, 1));
    // The field also takes the address of a developer page: from ".../id222222" the lookup uses
    // 222222.
    model->setDeveloperID(QStringLiteral("https://apps.example/developer/x/id222222"));
    ASSERT_TRUE(waitForKind(lookup, 2));
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("id")), QStringLiteral("222222"));

    if (newerFirst) {
        // Only lookups are sent in this test, so index 0 is the developer 111111 and index 1 is
        // 222222.
        ASSERT_TRUE(server.release(1));
        ASSERT_TRUE(waitUntil([&] { return model->lists().developerName().has_value(); }));
        ASSERT_TRUE(server.release(0));
    } else {
        ASSERT_TRUE(server.release(0));
        // One piece of work is left over: the newer lookup, which is still held.
        ASSERT_TRUE(settle(*model, 1));
        // Dropped: the identifier names another developer now.
        EXPECT_TRUE(model->lists().ownApps().isEmpty());
        EXPECT_FALSE(model->lists().developerName().has_value());
        ASSERT_TRUE(server.release(1));
        ASSERT_TRUE(waitUntil([&] { return model->lists().developerName().has_value(); }));
    }
    // Gives the older answer time to be handled when it was released last, before the final
    // checks.
    ASSERT_TRUE(settle(*model));
    EXPECT_EQ(model->lists().developerName(), QStringLiteral("Developer 222222"));
    ASSERT_EQ(model->lists().ownApps().size(), 2);
    EXPECT_EQ(model->lists().ownApps().first().name, QStringLiteral("Alpha of 222222"));
}

INSTANTIATE_TEST_SUITE_P(Orders, OwnAppsOrderTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "NewerFirst" : "OlderFirst"; });

TEST_F(ModelTest, ClearingTheDeveloperClearsTheOwnAppsWithoutALookup)
{
    auto model = makeModel();
    // Planted together with the name, so the test can see that both are cleared.
    model->lists().setOwnApps({app(QStringLiteral("1"))});
    model->lists().setDeveloperName(QStringLiteral("Someone"));
    // Blank text counts as no developer, so there is nothing to look up.
    model->setDeveloperID(QStringLiteral("  "));
    ASSERT_TRUE(waitUntil([&] { return model->lists().ownApps().isEmpty(); }));
    EXPECT_FALSE(model->lists().developerName().has_value());
    EXPECT_TRUE(requestsOf(lookup).isEmpty());
}

struct LanguageOptionsCase {
    const char *name;
    // Without the storefront list the model knows neither the languages offered nor a default.
    bool listLoaded;
    QString storefront;
    std::optional<QString> language;
    // The language in which the store delivered the loaded product; empty when no product is set.
    std::optional<QString> answered;
    QStringList options;
    std::optional<QString> effective;
};

class LanguageOptionsTest : public ModelTest, public ::testing::WithParamInterface<LanguageOptionsCase> {};

TEST_P(LanguageOptionsTest, OptionsAndEffectiveLanguage)
{
    const LanguageOptionsCase &c = GetParam();
    auto model = makeModel();
    if (c.listLoaded) {
        ASSERT_TRUE(finish(model->loadStorefronts()));
    }
    model->store().assignStorefront(c.storefront);
    model->store().assignLanguage(c.language);
    // A product with nothing but its language is enough, as the effective language needs no more
    // of it.
    if (c.answered) {
        Product product;
        product.storefrontLanguage = c.answered;
        model->loaded().setProduct(product);
    }
    EXPECT_EQ(model->store().languageOptions(), c.options);
    EXPECT_EQ(model->effectiveLanguage(), c.effective);
}

// The effective language is the one the store answered with, else the chosen one, else the
// storefront's default, else none. The options are the languages of the storefront, with a choice
// it does not offer added at the end: us has five, so choosing de-DE makes six. An answered
// language does not change the options, as en-US in the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOptionsTest,
    ::testing::Values(
        LanguageOptionsCase{"UnofferedChoiceComesLast",
                            true,
                            "us",
                            QStringLiteral("de-DE"),
                            std::nullopt,
                            {"en-US", "es-MX", "fr-FR", "ko-KR", "zh-Hans-CN", "de-DE"},
                            QStringLiteral("de-DE")},
        LanguageOptionsCase{
            "NoChoiceMeansTheDefault", true, "de", std::nullopt, std::nullopt, {"de-DE", "en-GB"}, QStringLiteral("de-DE")},
        LanguageOptionsCase{"NoListNoChoice", false, "de", std::nullopt, std::nullopt, {}, std::nullopt},
        LanguageOptionsCase{
            "NoListWithChoice", false, "de", QStringLiteral("fr-FR"), std::nullopt, {"fr-FR"}, QStringLiteral("fr-FR")},
        LanguageOptionsCase{"AnsweredLanguageWins",
                            true,
                            "de",
                            QStringLiteral("en-GB"),
                            QStringLiteral("en-US"),
                            {"de-DE", "en-GB"},
                            QStringLiteral("en-US")}),
    CaseName());
