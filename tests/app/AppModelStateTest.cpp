/*
 * Checks how the app model starts from stored settings, which assignments notify listeners or
 * write a settings key, and which start network loads. Two tables of cases drive the restore and
 * assignment tests; the remaining tests follow single sequences that a table row cannot express.
 * The model tests share the fixture's settings store and its test server, so an effect is judged
 * by comparing keys and values or by counting requests. Order matters throughout: settings are
 * filled before the model is made, and signal counters are attached before the assignment they
 * measure. The last two tests leave the model out and exercise the settings wrapper directly.
 */
#include "AnySignal.h"
#include "CaseName.h"
#include "ModelFixture.h"

#include "app/AppDefaults.h"
#include "app/FieldWatch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Goes through the app's own encoder, so the restore cases feed the model the same record form
// that the app encodes, rather than JSON typed by hand.
QByteArray listBytes(const QList<AppRef> &refs)
{
    return AppRef::encodeList(refs);
}

// Fills the optional text fields as well as id and name, so a round trip has something to lose in
// each of them. For id "4" the name becomes "Name 4" and the icon file "4.png", which keeps two
// references with different ids unequal in more than the id.
AppRef fullRef(const QString &id)
{
    AppRef ref;
    ref.id = id;
    ref.name = QStringLiteral("Name ") + id;
    ref.developer = QStringLiteral("Dev");
    ref.developerID = QStringLiteral("900");
    ref.iconURL = QStringLiteral("https://img.example/") + id + QStringLiteral(".png");
    return ref;
}

} // namespace

// --- Construction from the stored settings ---------------------------------

struct RestoreCase {
    const char *name;
    // Pairs written to the settings before the model exists. A key not listed stays absent, which
    // is how the empty cases test the fallbacks. QVariant lets one row mix plain text with the raw
    // JSON bytes used for the lists.
    QList<std::pair<QString, QVariant>> stored;
    // Decides the storefront only when none is stored: the German locale yields "de" with empty
    // settings, but "fr" in the row that stores "fr".
    QLocale locale;
    QString storefront;
    // No value means that no language was stored; there is no fallback from the locale, as the
    // German row with empty settings shows.
    std::optional<QString> language;
    DeviceAppearance appearance;
    IOSTextSize textSize;
    QString developerID;
    // Compared as an ordered list, so a restore that returned the right apps in another order
    // would fail.
    QStringList watchedIDs;
    QStringList recentIDs;
};

// WithParamInterface adds only GetParam; the test base class, the settings and the server come in
// through ModelTest.
class RestoreTest : public ModelTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, RestoresFieldsAndWritesNothing)
{
    const RestoreCase &c = GetParam();
    for (const auto &[key, value] : c.stored)
        settings->setValue(key, value);
    // Taken after the case's values are stored and before the model is made, so any difference
    // found at the end was caused by the model.
    const QStringList keysBefore = settings->allKeys();
    // The key list alone would miss an overwrite. If construction replaced the damaged "Dark" with
    // a valid name under the same key, only this copy of the values would reveal it.
    const QMap<QString, QVariant> before = [&] {
        QMap<QString, QVariant> values;
        for (const QString &key : keysBefore)
            values.insert(key, settings->value(key));
        return values;
    }();

    auto model = makeModel(c.locale);
    // Work begun during construction gets its chance to run here. Without the wait, a request
    // count of zero at the end could just mean that nothing had been sent yet.
    ASSERT_TRUE(settle(*model));

    // The current choice and the saved default are separate values that start out equal, so both
    // are checked. Later assignments to the default leave the current choice alone.
    EXPECT_EQ(model->store().storefront(), c.storefront);
    EXPECT_EQ(model->settings().defaultStorefront(), c.storefront);
    EXPECT_EQ(model->store().language(), c.language);
    EXPECT_EQ(model->settings().defaultLanguage(), c.language);
    EXPECT_EQ(model->view().deviceAppearance(), c.appearance);
    EXPECT_EQ(model->view().textSize(), c.textSize);
    EXPECT_EQ(model->settings().developerID(), c.developerID);
    QStringList watched, recents;
    for (const AppRef &ref : model->lists().watched())
        watched.append(ref.id);
    for (const AppRef &ref : model->lists().recents())
        recents.append(ref.id);
    EXPECT_EQ(watched, c.watchedIDs);
    EXPECT_EQ(recents, c.recentIDs);

    // Fields that never come from the settings.
    EXPECT_FALSE(model->store().selectedApp().has_value());
    // The values from here on are the same for all cases, so they are written out here instead of
    // taking up columns in the table.
    EXPECT_EQ(model->device().family(), DeviceFamily::iPhone);
    EXPECT_EQ(model->device().orientation(), DeviceOrientation::portrait);
    EXPECT_FALSE(model->device().duoOpen());
    EXPECT_EQ(model->view().compare(), CompareMode::off);
    EXPECT_EQ(model->view().variantID(), QStringLiteral("default/default"));
    EXPECT_TRUE(model->view().zoom().isFit());
    EXPECT_TRUE(model->view().showBezel());
    EXPECT_TRUE(model->view().showInspector());
    EXPECT_EQ(model->view().lastFitScale(), 1.0);
    EXPECT_FALSE(model->loaded().loading());
    EXPECT_FALSE(model->loaded().error().has_value());

    // Construction writes nothing (damaged values stay until the next save)
    // and starts no load.
    EXPECT_EQ(settings->allKeys(), keysBefore);
    for (const QString &key : keysBefore)
        EXPECT_EQ(settings->value(key), before.value(key)) << key.toStdString();
    EXPECT_EQ(server.requestCount(), 0);
}

// The rows cover empty settings with and without a region, a full set of valid values, and damaged
// ones. In the damaged row "Dark" differs from the valid "dark" only in case and still falls back
// to the system appearance, so matching is case sensitive. "huge" falls back to the large text
// size, and bytes that are not JSON give an empty watched list. One bad key does not spoil the
// others: the recents still yield "9".
INSTANTIATE_TEST_SUITE_P(
    Settings, RestoreTest,
    ::testing::Values(RestoreCase{"EmptyGermanLocale",
                                  {},
                                  QLocale(QLocale::German, QLocale::Germany),
                                  "de",
                                  std::nullopt,
                                  DeviceAppearance::system,
                                  IOSTextSize::large,
                                  "",
                                  {},
                                  {}},
                      RestoreCase{"EmptyLocaleWithoutRegion",
                                  {},
                                  QLocale::c(),
                                  "us",
                                  std::nullopt,
                                  DeviceAppearance::system,
                                  IOSTextSize::large,
                                  "",
                                  {},
                                  {}},
                      RestoreCase{"ValidValues",
                                  {{"deviceAppearance", "dark"},
                                   {"textSize", "xxLarge"},
                                   {"developerID", "https://apps.example/developer/id123456"},
                                   {"defaultStorefront", "fr"},
                                   {"defaultLanguage", "en-GB"},
                                   {"watched", listBytes({fullRef("1"), fullRef("2")})},
                                   {"recents", listBytes({fullRef("3")})}},
                                  QLocale(QLocale::German, QLocale::Germany),
                                  "fr",
                                  QStringLiteral("en-GB"),
                                  DeviceAppearance::dark,
                                  IOSTextSize::xxLarge,
                                  "https://apps.example/developer/id123456",
                                  {"1", "2"},
                                  {"3"}},
                      RestoreCase{"DamagedValues",
                                  {{"deviceAppearance", "Dark"},
                                   {"textSize", "huge"},
                                   {"watched", QByteArray("not json at all")},
                                   // One entry without "isMac", one with a number for a name,
                                   // one sound: only the sound one survives.
                                   {"recents", QByteArray(R"([{"id":"7","name":"Seven"},{"id":"8","name":8,"isMac":false},)"
                                                          R"({"id":"9","name":"Nine","isMac":true}])")}},
                                  QLocale(QLocale::English, QLocale::UnitedStates),
                                  "us",
                                  std::nullopt,
                                  DeviceAppearance::system,
                                  IOSTextSize::large,
                                  "",
                                  {},
                                  {"9"}}),
    CaseName());

// --- Which assignment notifies, and which writes which key ------------------

struct AssignCase {
    const char *name;
    // Runs twice on the same model and must set a value that differs from the starting one, or the
    // first run would not notify. The bezel starts out shown, for example, so its case hides it.
    std::function<void(AppModel &)> assign;
    // A function instead of a ready counter, because the table is built before any model exists.
    // The test calls it once its own model is made.
    std::function<SignalCount(AppModel *)> signal;
    // Emissions after the same value was assigned twice.
    int emissions;
    // The settings key written, with its stored text; none for fields that
    // are not persisted.
    const char *key;
    // Compared as text, so enum settings are checked by their stored name. Left empty and not read
    // when there is no key.
    QString stored;
};

class AssignTest : public ModelTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(AssignTest, NotifiesOnChangeAndPersistsEveryAssignment)
{
    const AssignCase &c = GetParam();
    auto model = makeModel();
    // Must come before the first assignment, which is the one expected to notify in the cases that
    // count 1.
    SignalCount count = c.signal(model.get());

    c.assign(*model);
    // Removing the key makes the second write visible. If it stayed, the value left by the first
    // assignment would satisfy the check below even when the second wrote nothing.
    if (c.key) {
        EXPECT_EQ(settings->value(QString::fromLatin1(c.key)).toString(), c.stored);
        // Assigning the same value again writes again.
        settings->remove(QString::fromLatin1(c.key));
    }
    c.assign(*model);
    // Fields that compare old and new give 1 for two equal assignments. The product and the
    // language products give 2, since they notify on each assignment.
    EXPECT_EQ(count.count(), c.emissions);

    QStringList expectedKeys;
    if (c.key) {
        expectedKeys.append(QString::fromLatin1(c.key));
        EXPECT_EQ(settings->value(QString::fromLatin1(c.key)).toString(), c.stored);
    }
    // The complete key list is compared, so an assignment that also wrote some other key fails,
    // and a field without a key must leave the settings empty.
    EXPECT_EQ(settings->allKeys(), expectedKeys);
}

// Two rows are easy to misread. Setting the watched list directly writes nothing, although a
// "watched" key is read at launch, and assigning the current storefront leaves "defaultStorefront"
// alone. The developer and the comparison are set through the model instead of a part, but the
// counter still listens to the part that holds the field.
INSTANTIATE_TEST_SUITE_P(
    Fields, AssignTest,
    ::testing::Values(AssignCase{"DeviceAppearance", [](AppModel &m) { m.view().setDeviceAppearance(DeviceAppearance::dark); },
                                 [](AppModel *m) { return SignalCount(&m->view(), ViewOptions::Field::deviceAppearance); }, 1,
                                 "deviceAppearance", "dark"},
                      AssignCase{"TextSize", [](AppModel &m) { m.view().setTextSize(IOSTextSize::xxxLarge); },
                                 [](AppModel *m) { return SignalCount(&m->view(), ViewOptions::Field::textSize); }, 1, "textSize",
                                 "xxxLarge"},
                      AssignCase{"DeveloperID", [](AppModel &m) { m.setDeveloperID(QStringLiteral("4242")); },
                                 [](AppModel *m) { return SignalCount(&m->settings(), SavedSettings::Field::developerID); }, 1,
                                 "developerID", "4242"},
                      AssignCase{"DefaultStorefront",
                                 [](AppModel &m) { m.settings().setDefaultStorefront(QStringLiteral("fr")); },
                                 [](AppModel *m) { return SignalCount(&m->settings(), SavedSettings::Field::defaultStorefront); },
                                 1, "defaultStorefront", "fr"},
                      AssignCase{"DefaultLanguage", [](AppModel &m) { m.settings().setDefaultLanguage(QStringLiteral("en-GB")); },
                                 [](AppModel *m) { return SignalCount(&m->settings(), SavedSettings::Field::defaultLanguage); },
                                 1, "defaultLanguage", "en-GB"},
                      AssignCase{"Zoom",
                                 [](AppModel &m) { m.view().setZoom(ZoomMode::scale(2)); },
                                 [](AppModel *m) { return SignalCount(&m->view(), ViewOptions::Field::zoom); },
                                 1,
                                 nullptr,
                                 {}},
                      AssignCase{"ShowBezel",
                                 [](AppModel &m) { m.view().setShowBezel(false); },
                                 [](AppModel *m) { return SignalCount(&m->view(), ViewOptions::Field::showBezel); },
                                 1,
                                 nullptr,
                                 {}},
                      AssignCase{"SearchText",
                                 [](AppModel &m) { m.lists().setSearchText(QStringLiteral("maps")); },
                                 [](AppModel *m) { return SignalCount(&m->lists(), SidebarLists::Field::searchText); },
                                 1,
                                 nullptr,
                                 {}},
                      AssignCase{"SelectedApp",
                                 [](AppModel &m) { m.store().setSelectedApp(ModelTest::app(QStringLiteral("1"))); },
                                 [](AppModel *m) { return SignalCount(&m->store(), StoreChoice::Field::selectedApp); },
                                 1,
                                 nullptr,
                                 {}},
                      AssignCase{"PlainStorefront",
                                 [](AppModel &m) { m.store().assignStorefront(QStringLiteral("fr")); },
                                 [](AppModel *m) { return SignalCount(&m->store(), StoreChoice::Field::storefront); },
                                 1,
                                 nullptr,
                                 {}},
                      AssignCase{"Watched",
                                 [](AppModel &m) { m.lists().setWatched({ModelTest::app(QStringLiteral("1"))}); },
                                 [](AppModel *m) { return SignalCount(&m->lists(), SidebarLists::Field::watched); },
                                 1,
                                 nullptr,
                                 {}},
                      AssignCase{"Product",
                                 [](AppModel &m) { m.loaded().setProduct(Product{}); },
                                 [](AppModel *m) { return SignalCount(&m->loaded(), ProductLoad::Field::product); },
                                 2,
                                 nullptr,
                                 {}},
                      AssignCase{"LanguageProducts",
                                 [](AppModel &m) { m.loaded().setLanguageProducts({}); },
                                 [](AppModel *m) { return SignalCount(&m->loaded(), ProductLoad::Field::languageProducts); },
                                 2,
                                 nullptr,
                                 {}},
                      AssignCase{"Compare",
                                 [](AppModel &m) { m.setCompare(CompareMode::models); },
                                 [](AppModel *m) { return SignalCount(&m->view(), ViewOptions::Field::compare); },
                                 1,
                                 nullptr,
                                 {}}),
    CaseName());

TEST_F(ModelTest, PlainStorefrontAndLanguageAssignmentsStartNoLoad)
{
    auto model = makeModel();
    // An app is chosen first so that there is something a load could ask for; without it, zero
    // requests would prove little.
    model->store().setSelectedApp(app(QStringLiteral("11")));
    model->store().assignStorefront(QStringLiteral("fr"));
    model->store().assignLanguage(QStringLiteral("en-GB"));
    model->setCompare(CompareMode::models);
    // Read before any waiting, to catch work that is queued but has not yet sent a request. The
    // request count after settling covers the rest.
    EXPECT_EQ(model->backgroundWork(), 0);
    ASSERT_TRUE(settle(*model));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ModelTest, SelectedAppNotifiesOnlyForADifferentReference)
{
    auto model = makeModel();
    AppRef ref = app(QStringLiteral("1"));
    model->store().setSelectedApp(ref);
    // Attached after the first selection, so that change is not counted.
    SignalCount count(&model->store(), StoreChoice::Field::selectedApp);

    model->store().setSelectedApp(ref);
    EXPECT_EQ(count.count(), 0);
    // The id stays "1" and only the icon changes, yet one notification is due: equality covers
    // more of the reference than its id.
    ref.iconURL = QStringLiteral("https://img.example/new.png");
    model->store().setSelectedApp(ref);
    EXPECT_EQ(count.count(), 1);
}

TEST_F(ModelTest, LastFitScaleNotifiesNobody)
{
    auto model = makeModel();
    AnySignal any(model.get());
    // Differs from the starting scale of 1.0, so the silence cannot be put down to an equal value.
    model->view().setLastFitScale(0.42);
    EXPECT_EQ(model->view().lastFitScale(), 0.42);
    EXPECT_TRUE(any.names.isEmpty()) << any.names.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ModelTest, NoDefaultLanguageRemovesTheKeyAndTheNextLaunchStartsWithout)
{
    {
        // The inner block destroys this model before the next one is made over the same settings,
        // which stands in for quitting and launching again.
        auto model = makeModel();
        model->settings().setDefaultLanguage(QStringLiteral("en-GB"));
        model->settings().setDefaultStorefront(QStringLiteral("us"));
        EXPECT_TRUE(settings->contains(QStringLiteral("defaultLanguage")));
        // Clearing removes the key instead of storing an empty value, so the next model finds no
        // language at all.
        model->settings().setDefaultLanguage(std::nullopt);
        EXPECT_FALSE(settings->contains(QStringLiteral("defaultLanguage")));
        // The defaults wait for the next launch.
        EXPECT_EQ(model->store().storefront(), QStringLiteral("de"));
    }
    auto next = makeModel();
    EXPECT_EQ(next->store().language(), std::nullopt);
    EXPECT_EQ(next->store().storefront(), QStringLiteral("us"));
}

TEST_F(ModelTest, EveryAssignmentOfTheLanguageComparisonStartsOneLoad)
{
    auto model = makeModel();
    ASSERT_TRUE(finish(model->loadStorefronts()));
    model->store().setSelectedApp(app(QStringLiteral("11")));
    // Twice in one turn: two runs, each asking for both languages of "de"
    // since neither has a product when they start.
    model->setCompare(CompareMode::languages);
    model->setCompare(CompareMode::languages);
    EXPECT_EQ(requestsOf(product).size(), 0) << "the loads start on a later turn";
    // Two runs times two languages make four requests. A second run that was merged into the first
    // or dropped would leave this at two, and the wait would fail.
    ASSERT_TRUE(waitForKind(product, 4));
    // Sorted, so the check does not depend on the order in which the requests reach the server.
    EXPECT_EQ(sortedProductLanguages(), (QStringList{"de-DE", "de-DE", "en-GB", "en-GB"}));
}

TEST_F(ModelTest, EveryAssignmentOfTheDeveloperReloadsTheOwnApps)
{
    auto model = makeModel();
    model->setDeveloperID(QStringLiteral("123456"));
    model->setDeveloperID(QStringLiteral("123456"));
    EXPECT_EQ(requestsOf(lookup).size(), 0) << "the loads start on a later turn";
    ASSERT_TRUE(waitForKind(lookup, 2));
    // The server sees a request before the model has handled the reply, so the list needs a wait
    // of its own after the one for the lookups.
    ASSERT_TRUE(waitUntil([&] { return model->lists().ownApps().size() == 2; }));
    EXPECT_EQ(model->lists().developerName(), QStringLiteral("Developer 123456"));
}

// A panel that reads a few fields of a part hears their changes and no other
// change of that part: the stage must not redraw when the inspector column is
// toggled.
TEST_F(ModelTest, AWatchHearsItsFieldsOnly)
{
    auto model = makeModel();
    int heard = 0;
    watchFields(model->view(), {ViewOptions::Field::zoom, ViewOptions::Field::compare}, model.get(), [&] { ++heard; });

    // Both fields start as true, so these are real changes. The count stays at 0 because the watch
    // filters by field, not because the values were equal.
    model->view().setShowInspector(false);
    model->view().setShowBezel(false);
    EXPECT_EQ(heard, 0) << "fields it does not read";
    model->view().setZoom(ZoomMode::scale(2));
    EXPECT_EQ(heard, 1);
    model->view().setZoom(ZoomMode::scale(2));
    EXPECT_EQ(heard, 1) << "an equal value is no change";
    // Set through the model and not the view part, and the watch on the view still hears it. The
    // count goes from 1 to 2.
    model->setCompare(CompareMode::models);
    EXPECT_EQ(heard, 2);
}

// --- The settings store itself ----------------------------------------------

TEST_F(ModelTest, StoredListsSurviveALaunchAndKeepTheirRecordForm)
{
    AppDefaults defaults(settings.get());
    AppRef bare = app(QStringLiteral("5"), QStringLiteral("Bare"));
    defaults.setAppList(AppDefaults::watchedKey, {fullRef("4"), bare});

    // Reads the raw bytes past the wrapper, because a round trip through matching encode and
    // decode steps could hide a change in the stored form.
    const QJsonArray array = QJsonDocument::fromJson(settings->value(QStringLiteral("watched")).toByteArray()).array();
    // Stops here on a wrong size, since the next check indexes the second entry. QJsonObject
    // returns its keys sorted, hence the order expected there. "isMac" has to be present: a
    // restored entry without it is dropped, as the damaged recents show.
    ASSERT_EQ(array.size(), 2);
    // Absent optional values are left out, never written as null.
    EXPECT_EQ(array[1].toObject().keys(), (QStringList{"id", "isMac", "name"}));
    // Compares whole references, so the developer and icon fields of the full one must survive as
    // well as the gaps in the bare one.
    EXPECT_EQ(defaults.appList(AppDefaults::watchedKey), (QList<AppRef>{fullRef("4"), bare}));
}

// A plain TEST, since the function takes only a locale and needs neither settings nor a server.
TEST(StorefrontForRegion, FollowsTheLocaleRegion)
{
    // Austria shows that the region decides and not the language: German gives "at" there and "de"
    // in Germany. The C locale names no region and falls back to "us".
    const struct {
        QLocale locale;
        const char *expected;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "de"},
        {QLocale(QLocale::German, QLocale::Austria), "at"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "gb"},
        {QLocale::c(), "us"},
    };
    // The expected code is added to the failure message to tell which row failed, as all rows
    // share one check.
    for (const auto &c : cases)
        EXPECT_EQ(AppDefaults::storefrontForRegion(c.locale), QString::fromLatin1(c.expected)) << c.expected;
}
