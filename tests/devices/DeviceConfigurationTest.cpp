/*
 * Pins down how a model, an orientation and the Duo's open flag together determine screen size,
 * top inset, identifier, title and note, and how the catalog looks up and lists models. Most tests
 * work on a BuiltInCatalog, whose library finds no Xcode data, so the expected numbers don't
 * depend on the machine. The catalog tests also cover the two fixed models, which stand at the end
 * of the list, and the lookup that answers an unknown identifier with the first model. Titles and
 * notes depend on the interface language, so it must be set before they are compared.
 */
#include "devices/DeviceConfiguration.h"
#include "catalog/AppLanguage.h"
#include "devices/AppleDeviceLibrary.h"
#include "devices/BuiltInDevices.h"
#include "devices/DeviceCatalog.h"
#include "devices/DeviceGrouping.h"
#include "devices/MediaChains.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Models built from the built-in table plus the two fixed models, measured by
// a library over an empty folder: every device comes from built-in geometry.
struct BuiltInCatalog {
    // Must stay above `library`: members are initialised in the order of declaration, and the
    // library's initialiser needs this folder's path. Destruction runs the other way round, so the
    // folder also outlives the library.
    QTemporaryDir empty;
    AppleDeviceLibrary library{empty.path()};
    QList<DeviceModel> models = DeviceCatalog::withFixedModels(DeviceGrouping::models(BuiltInDevices::current()));

    // An unknown id doesn't fail here but gives the first model, so a stale constant shows up only
    // through wrong values in a test.
    DeviceModel model(const QString &id) const { return DeviceCatalog::modelIn(models, id); }
};

// The ids carry the pixel size and scale, from which the expected screens follow: 1320x2868@3 is
// 440 x 956 points. They must match the grouped models letter for letter, so a change to the
// built-in table can require new ones.
const QString kMaxId = QStringLiteral("phone-1320x2868@3-r620-i-EB31C0E2");
const QString kSeId = QStringLiteral("phone-750x1334@2-r0-n-s0");
const QString kMiniId = QStringLiteral("phone-1080x2340@3-r440-n-51C7C897");
const QString kIPadId = QStringLiteral("pad-2064x2752@2-r300-n-75FF89F9");

} // namespace

TEST(DeviceConfiguration, ScreenSizesSwapInLandscape)
{
    BuiltInCatalog catalog;
    using O = DeviceOrientation;
    struct Case {
        QString model;
        O orientation;
        bool open;
        QSizeF screen;
    };
    // Portrait size is pixels divided by scale, and both landscape directions swap the sides: the
    // iPad's 2064 x 2752 at 2 gives 1032 x 1376, then 1376 x 1032. The closed Duo follows from its
    // fixed model, 1398 / 3 = 466 and 2034 / 3 = 678; opened, it has a screen of its own, 669 x
    // 951.
    const QList<Case> cases{
        {kMaxId, O::portrait, false, {440, 956}},       {kMaxId, O::landscapeLeft, false, {956, 440}},
        {kMaxId, O::landscapeRight, false, {956, 440}}, {"duo", O::portrait, false, {466, 678}},
        {"duo", O::landscapeRight, false, {678, 466}},  {"duo", O::portrait, true, {669, 951}},
        {"duo", O::landscapeLeft, true, {951, 669}},    {"duo", O::landscapeRight, true, {951, 669}},
        {kSeId, O::portrait, false, {375, 667}},        {kIPadId, O::landscapeLeft, false, {1376, 1032}},
        {"mac", O::portrait, false, {1280, 800}}, // the open flag means nothing outside the Duo
        {kMaxId, O::portrait, true, {440, 956}},
    };
    for (const Case &c : cases) {
        const DeviceConfiguration config{catalog.model(c.model), c.orientation, c.open};
        EXPECT_EQ(config.screen(catalog.library), c.screen) << config.id().toStdString();
    }
}

TEST(DeviceConfiguration, TopInsetByFamilyOrientationAndSensor)
{
    BuiltInCatalog catalog;
    using O = DeviceOrientation;
    struct Case {
        QString model;
        O orientation;
        bool open;
        double inset;
    };
    // The iPad keeps 24 when turned and the Mac has none. Phones drop to 20 in landscape, and
    // kSeId has 20 already in portrait, where the other two have 59. The closed Duo behaves like
    // those two; opened, it has 32 in portrait and 20 in landscape.
    const QList<Case> cases{
        {kIPadId, O::portrait, false, 24},    {kIPadId, O::landscapeLeft, false, 24}, {"mac", O::portrait, false, 0},
        {"mac", O::landscapeRight, false, 0}, {kMaxId, O::landscapeLeft, false, 20},  {kMaxId, O::portrait, false, 59},
        {kMiniId, O::portrait, false, 59},    {kSeId, O::portrait, false, 20},        {"duo", O::portrait, true, 32},
        {"duo", O::landscapeLeft, true, 20},  {"duo", O::portrait, false, 59},
    };
    for (const Case &c : cases) {
        const DeviceConfiguration config{catalog.model(c.model), c.orientation, c.open};
        EXPECT_EQ(config.topInset(catalog.library), c.inset) << config.id().toStdString();
    }
}

TEST(DeviceConfiguration, IdentifiersTitlesAndNotes)
{
    // A static setting, not part of the catalog, so it applies to everything that runs after it.
    AppLanguage::setGermanForTesting(true);
    BuiltInCatalog catalog;
    const DeviceModel duo = catalog.model("duo");
    const DeviceModel mac = catalog.model("mac");
    const DeviceModel max = catalog.model(kMaxId);
    using O = DeviceOrientation;
    struct Case {
        DeviceConfiguration config;
        QString id;
        QString title;
        bool hasNote;
    };
    // The id spells out model, orientation and flag, so it tells left from right, while the title
    // just says "quer" for both. A phone in portrait gets no suffix, the Duo names its fold state
    // and orientation each time, and the Mac's title ignores orientation.
    const QList<Case> cases{
        {{duo, O::portrait, true}, "duo-portrait-true", "iPhone Duo · aufgeklappt, hoch", true},
        {{duo, O::landscapeLeft, true}, "duo-landscapeLeft-true", "iPhone Duo · aufgeklappt, quer", true},
        {{duo, O::landscapeRight, false}, "duo-landscapeRight-false", "iPhone Duo · zugeklappt, quer", true},
        {{duo, O::portrait, false}, "duo-portrait-false", "iPhone Duo · zugeklappt, hoch", true},
        {{mac, O::portrait, false}, "mac-portrait-false", "Mac App Store", false},
        {{mac, O::landscapeLeft, false}, "mac-landscapeLeft-false", "Mac App Store", false},
        {{max, O::portrait, false}, kMaxId + "-portrait-false", "iPhone 16/17/18 Pro Max", false},
        {{max, O::landscapeRight, false}, kMaxId + "-landscapeRight-false", "iPhone 16/17/18 Pro Max · quer", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.config.id(), c.id);
        EXPECT_EQ(c.config.title(), c.title) << c.id.toStdString();
        EXPECT_EQ(c.config.note().has_value(), c.hasNote) << c.id.toStdString();
    }
    // The note changes with the fold state; the size it names is the pixel size of the Duo's fixed
    // model.
    EXPECT_EQ(DeviceConfiguration({duo, O::portrait, false}).note(),
              "Annahme: Das Außendisplay zeigt Duo-Bilder im Außenformat (1398×2034), sonst die iPhone-Sätze.");
    EXPECT_EQ(DeviceConfiguration({duo, O::portrait, true}).note(),
              "Annahme: Ohne Duo-Satz greift das Innendisplay auf iPad-, dann auf iPhone-Sätze zurück.");

    // The English interface takes the translations of the same texts.
    AppLanguage::setGermanForTesting(false);
    EXPECT_EQ(DeviceConfiguration({duo, O::landscapeLeft, false}).title(), "iPhone Duo · folded, landscape");
    EXPECT_EQ(DeviceConfiguration({max, O::landscapeLeft, false}).title(), "iPhone 16/17/18 Pro Max · landscape");
    // Back to German, as set at the start, because the setting outlives this test's objects. The
    // checks above are EXPECTs, which don't end the test, so a failed one still reaches this line.
    AppLanguage::setGermanForTesting(true);

    // Equality and hashing follow id, orientation and the open flag only.
    DeviceModel renamed = max;
    renamed.name = "Other";
    const DeviceConfiguration a{max, O::portrait, false};
    const DeviceConfiguration b{renamed, O::portrait, false};
    EXPECT_EQ(a, b);
    // Both calls need the same seed, since qHash may give different values for different seeds.
    EXPECT_EQ(qHash(a, 1), qHash(b, 1));
    // The flag counts for equality even on a phone, where it doesn't change the screen. The outer
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_NE(a, (DeviceConfiguration{max, O::portrait, true}));
}

TEST(DeviceCatalog, FixedModelsLookUpAndComparisons)
{
    const QList<DeviceModel> &models = DeviceCatalog::models();
    // Ends the test before size() - 2 could become a negative index. The fixed models are
    // addressed from the end, so the number of grouped models before them doesn't matter.
    ASSERT_GE(models.size(), 2);
    const DeviceModel duo = models[models.size() - 2];
    const DeviceModel mac = models.last();

    EXPECT_EQ(duo.id, "duo");
    EXPECT_EQ(duo.family, DeviceFamily::duo);
    EXPECT_EQ(duo.name, "iPhone Duo");
    EXPECT_EQ(duo.size, "Duo");
    EXPECT_EQ(duo.simulatorName, "iPhone Duo");
    EXPECT_EQ(duo.fallback.pixels, QSizeF(1398, 2034));
    EXPECT_EQ(duo.fallback.scale, 3);
    EXPECT_EQ(duo.fallback.cornerRadius, 59);
    EXPECT_EQ(duo.fallback.bezel, (EdgeInsetsF{14, 26, 14, 22}));
    EXPECT_EQ(duo.fallback.outerRadius, 80);
    EXPECT_EQ(duo.fallback.sensor, SensorHousing::dynamicIsland);
    EXPECT_EQ(duo.chain, MediaChains::duoOuterChain());
    EXPECT_FALSE(duo.shortName.has_value());
    EXPECT_TRUE(duo.members.isEmpty());

    EXPECT_EQ(mac.id, "mac");
    EXPECT_EQ(mac.family, DeviceFamily::mac);
    EXPECT_EQ(mac.name, "Mac App Store");
    EXPECT_EQ(mac.size, "Mac");
    EXPECT_FALSE(mac.simulatorName.has_value());
    EXPECT_EQ(mac.fallback.pixels, QSizeF(1280, 800));
    EXPECT_EQ(mac.fallback.scale, 1);
    EXPECT_EQ(mac.fallback.cornerRadius, 10);
    EXPECT_EQ(mac.fallback.bezel, EdgeInsetsF());
    EXPECT_EQ(mac.fallback.outerRadius, 10);
    EXPECT_EQ(mac.fallback.sensor, SensorHousing::none);
    EXPECT_EQ(mac.chain, MediaChains::picks({"mac"}) + MediaChains::iPadLarge() + MediaChains::iPhoneLarge());

    // Unknown identifiers give the first model; "duo" gives the Duo.
    EXPECT_EQ(DeviceCatalog::model("iPhone 16 Pro Max").id, models.first().id);
    EXPECT_EQ(DeviceCatalog::model("").id, models.first().id);
    EXPECT_EQ(DeviceCatalog::model("duo").name, "iPhone Duo");
    EXPECT_EQ(DeviceCatalog::models(DeviceFamily::duo).size(), 1);
    EXPECT_EQ(DeviceCatalog::models(DeviceFamily::mac).size(), 1);

    QStringList duoIds;
    for (const DeviceConfiguration &config : DeviceCatalog::comparisonConfigurations(DeviceFamily::duo))
        duoIds.append(config.id());
    // The order is part of the expectation: closed before open, starting and ending in portrait,
    // with one landscape direction for each fold state.
    EXPECT_EQ(duoIds,
              (QStringList{"duo-portrait-false", "duo-landscapeRight-false", "duo-landscapeLeft-true", "duo-portrait-true"}));
    const QList<DeviceConfiguration> macs = DeviceCatalog::comparisonConfigurations(DeviceFamily::mac);
    // An ASSERT, because first() on an empty list is invalid.
    ASSERT_EQ(macs.size(), 1);
    EXPECT_EQ(macs.first().id(), "mac-portrait-false");
}

TEST(DeviceCatalog, BuiltInComparisonListsEveryModelOfTheFamilyInPortrait)
{
    BuiltInCatalog catalog;
    const QList<DeviceConfiguration> phones = DeviceCatalog::comparisonConfigurationsIn(catalog.models, DeviceFamily::iPhone);
    ASSERT_EQ(phones.size(), 15);
    EXPECT_EQ(phones.first().model.id, kMaxId);
    EXPECT_EQ(phones.last().model.id, kSeId);
    for (const DeviceConfiguration &config : phones) {
        EXPECT_EQ(config.orientation, DeviceOrientation::portrait);
        EXPECT_FALSE(config.duoOpen);
    }
    EXPECT_EQ(DeviceCatalog::comparisonConfigurationsIn(catalog.models, DeviceFamily::iPad).size(), 8);
    // The 15 iPhones and 8 iPads above plus the Duo and the Mac. A new built-in device changes
    // these counts only if it forms a model of its own instead of joining an existing one.
    EXPECT_EQ(catalog.models.size(), 25);
    // Without Xcode data no model takes its geometry from Xcode.
    EXPECT_EQ(catalog.library.xcodeModelCount(catalog.models), 0);
}

TEST(DeviceCatalog, WithoutGroupedModelsOnlyTheDuoAndTheMacRemain)
{
    const QList<DeviceModel> models = DeviceCatalog::withFixedModels({});
    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(models[0].id, "duo");
    EXPECT_EQ(models[1].id, "mac");
    // This id exists in the built-in table but not in this list, so the lookup falls back to the
    // first model, which is now the Duo.
    EXPECT_EQ(DeviceCatalog::modelIn(models, "phone-1320x2868@3-r620-i-EB31C0E2").id, "duo");
    EXPECT_TRUE(DeviceCatalog::modelsIn(models, DeviceFamily::iPhone).isEmpty());
    EXPECT_TRUE(DeviceCatalog::comparisonConfigurationsIn(models, DeviceFamily::iPad).isEmpty());
    // The Duo's four views come from its fixed model, so they remain without any grouped devices.
    EXPECT_EQ(DeviceCatalog::comparisonConfigurationsIn(models, DeviceFamily::duo).size(), 4);
}
