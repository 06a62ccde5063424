/*
 * Checks what the model makes of device, zoom and comparison choices, through the values it
 * reports and the notifications it sends. The table-driven model tests prepare a model, attach a
 * SignalCount only then, run one action and compare state and count. The canvas tests read
 * canvasItems(), which combines the device choice, the comparison mode and the loaded products
 * into tiles. The last tests need no model: they check captions and names, partly under a switched
 * interface language that has to be set back.
 */
#include "CaseName.h"
#include "ModelFixture.h"

#include "app/LanguageCaption.h"
#include "devices/DeviceCatalog.h"

#include <cmath>
#include <limits>

using O = DeviceOrientation;
using F = DeviceFamily;

// --- Family, model, rotation and fold ----------------------------------------

struct DeviceCase {
    const char *name;
    // State before the action. The fold is given for the other families too, since the model keeps
    // it whatever the family.
    F family;
    O orientation;
    bool duoOpen;
    std::function<void(AppModel &)> action;
    F expectedFamily;
    O expectedOrientation;
    bool expectedDuoOpen;
    // Notifications of the orientation field during the action alone: two for two turns, none
    // where the family can't turn.
    int orientationSignals;
};

class DeviceTransitionTest : public ModelTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceTransitionTest, Transitions)
{
    const DeviceCase &c = GetParam();
    auto model = makeModel();
    // The assign calls store a value and leave the rotation alone, while setFamily() and
    // setDuoOpen() turn the device, as the cases below show. With setDuoOpen(false) in the setup,
    // an iPhone meant to start in landscapeLeft would stand upright before the action ran.
    model->device().assignFamily(c.family);
    model->device().setOrientation(c.orientation);
    model->device().assignDuoOpen(c.duoOpen);
    SignalCount orientationSignals(&model->device(), DeviceChoice::Field::orientation);

    c.action(*model);
    EXPECT_EQ(model->device().family(), c.expectedFamily);
    EXPECT_EQ(model->device().orientation(), c.expectedOrientation);
    EXPECT_EQ(model->device().duoOpen(), c.expectedDuoOpen);
    EXPECT_EQ(orientationSignals.count(), c.orientationSignals);
}

// The rules behind the rows: choosing a family, even the current one, sets portrait, or
// landscapeLeft for a Duo that is unfolded. Setting the fold open gives landscapeLeft, outside the
// Duo too, and folding the Duo gives portrait. A turn moves one step along landscapeLeft,
// portrait, landscapeRight. The Mac ignores turns and keeps even a stored landscapeLeft, without a
// notification.
INSTANTIATE_TEST_SUITE_P(
    Actions, DeviceTransitionTest,
    ::testing::Values(DeviceCase{"FoldedDuoUnfolds", F::duo, O::portrait, false, [](AppModel &m) { m.device().setDuoOpen(true); },
                                 F::duo, O::landscapeLeft, true, 1},
                      DeviceCase{"UnfoldedDuoFolds", F::duo, O::landscapeLeft, true,
                                 [](AppModel &m) { m.device().setDuoOpen(false); }, F::duo, O::portrait, false, 1},
                      DeviceCase{"FoldStateOutsideTheDuoStillTurns", F::iPad, O::portrait, false,
                                 [](AppModel &m) { m.device().setDuoOpen(true); }, F::iPad, O::landscapeLeft, true, 1},
                      DeviceCase{"LandscapeIPhoneToIPad", F::iPhone, O::landscapeRight, false,
                                 [](AppModel &m) { m.device().setFamily(F::iPad); }, F::iPad, O::portrait, false, 1},
                      DeviceCase{"ToAnUnfoldedDuo", F::iPhone, O::portrait, true,
                                 [](AppModel &m) { m.device().setFamily(F::duo); }, F::duo, O::landscapeLeft, true, 1},
                      DeviceCase{"SameFamilyStandsUp", F::iPhone, O::landscapeLeft, false,
                                 [](AppModel &m) { m.device().setFamily(F::iPhone); }, F::iPhone, O::portrait, false, 1},
                      DeviceCase{"RotateLeftFromPortrait", F::iPhone, O::portrait, false,
                                 [](AppModel &m) { m.device().rotateLeft(); }, F::iPhone, O::landscapeLeft, false, 1},
                      DeviceCase{"RotateLeftTwice", F::iPhone, O::portrait, false,
                                 [](AppModel &m) {
                                     // From portrait the first turn gives landscapeLeft and the
                                     // second goes back to portrait, so the row ends where it
                                     // began but counts two notifications.
                                     m.device().rotateLeft();
                                     m.device().rotateLeft();
                                 },
                                 F::iPhone, O::portrait, false, 2},
                      DeviceCase{"RotateLeftFromTheOtherSide", F::iPad, O::landscapeRight, false,
                                 [](AppModel &m) { m.device().rotateLeft(); }, F::iPad, O::portrait, false, 1},
                      DeviceCase{"RotateRightFromPortrait", F::duo, O::portrait, false,
                                 [](AppModel &m) { m.device().rotateRight(); }, F::duo, O::landscapeRight, false, 1},
                      DeviceCase{"RotateRightFromTheOtherSide", F::iPhone, O::landscapeLeft, false,
                                 [](AppModel &m) { m.device().rotateRight(); }, F::iPhone, O::portrait, false, 1},
                      DeviceCase{"MacRotateLeft", F::mac, O::landscapeLeft, false, [](AppModel &m) { m.device().rotateLeft(); },
                                 F::mac, O::landscapeLeft, false, 0},
                      DeviceCase{"MacRotateRight", F::mac, O::portrait, false, [](AppModel &m) { m.device().rotateRight(); },
                                 F::mac, O::portrait, false, 0}),
    CaseName());

TEST_F(ModelTest, EachFamilyStartsOnItsFirstModelAndRemembersTheChosenOne)
{
    auto model = makeModel();
    // No model has been chosen yet, so each family falls back to the first in its catalog list.
    for (F family : DeviceFamilies::all()) {
        model->device().setFamily(family);
        EXPECT_EQ(model->device().currentModel().id, DeviceCatalog::models(family).first().id);
    }

    const QList<DeviceModel> phones = DeviceCatalog::models(F::iPhone);
    ASSERT_GE(phones.size(), 2);
    model->device().setFamily(F::iPhone);
    SignalCount modelSignals(&model->device(), DeviceChoice::Field::modelIDs);
    model->device().setModel(phones[1].id);
    model->device().setModel(phones[1].id);
    EXPECT_EQ(modelSignals.count(), 2) << "replaced and announced even when equal";
    // Away and back: the choice is stored per family, so the visit to the iPad doesn't disturb it.
    model->device().setFamily(F::iPad);
    model->device().setFamily(F::iPhone);
    EXPECT_EQ(model->device().currentModel().id, phones[1].id);

    // An identifier no model has gives the catalog's first model.
    model->device().setModel(QStringLiteral("no-such-model"));
    EXPECT_EQ(model->device().currentModel().id, DeviceCatalog::models().first().id);
}

TEST_F(ModelTest, CurrentConfigurationIgnoresStatesTheFamilyCannotHave)
{
    auto model = makeModel();
    // For a Mac the configuration has neither rotation nor fold: landscapeLeft and an open fold
    // are stored, yet it reports portrait and closed.
    model->device().assignFamily(F::mac);
    model->device().setOrientation(O::landscapeLeft);
    model->device().assignDuoOpen(true);
    DeviceConfiguration config = model->device().currentConfig();
    EXPECT_EQ(config.model.family, F::mac);
    EXPECT_EQ(config.orientation, O::portrait);
    EXPECT_FALSE(config.duoOpen);
    // The stored choice is kept for the way back.
    EXPECT_EQ(model->device().orientation(), O::landscapeLeft);

    // assignFamily() matters here: setFamily() would itself turn an unfolded Duo to landscapeLeft
    // and so hide whether the stored rotation had survived.
    model->device().assignFamily(F::duo);
    config = model->device().currentConfig();
    EXPECT_EQ(config.orientation, O::landscapeLeft);
    EXPECT_TRUE(config.duoOpen);
}

// --- Zoom ----------------------------------------------------------------------

struct ZoomCase {
    const char *name;
    ZoomMode start;
    // Where the step starts when the mode is fit. With a fixed factor it plays no part:
    // scale(0.525) with 1.0 here still gives 0.65625.
    double lastFitScale;
    bool zoomIn;
    double expected;
    bool notifies;
};

class ZoomTest : public ModelTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, StepsByAQuarterWithinBounds)
{
    const ZoomCase &c = GetParam();
    auto model = makeModel();
    model->view().setZoom(c.start);
    model->view().setLastFitScale(c.lastFitScale);
    SignalCount zoomSignals(&model->view(), ViewOptions::Field::zoom);
    if (c.zoomIn)
        model->view().zoomIn();
    else
        model->view().zoomOut();
    // Zooming leaves the fit mode for a fixed factor; the assertion stops the test before factor()
    // is read from a mode that still fits.
    ASSERT_FALSE(model->view().zoom().isFit());
    EXPECT_DOUBLE_EQ(model->view().zoom().factor(), c.expected);
    EXPECT_EQ(zoomSignals.count(), c.notifies ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomTest,
                         ::testing::Values(ZoomCase{"InFromFit", ZoomMode::fit(), 0.42, true, 0.525, true},
                                           ZoomCase{"InFromAFactor", ZoomMode::scale(0.525), 1.0, true, 0.65625, true},
                                           ZoomCase{"InCappedAtThree", ZoomMode::fit(), 2.8, true, 3.0, true},
                                           ZoomCase{"InAtThreeStays", ZoomMode::scale(3.0), 1.0, true, 3.0, false},
                                           ZoomCase{"OutFromFit", ZoomMode::fit(), 1.0, false, 0.8, true},
                                           ZoomCase{"OutFloorAtATenth", ZoomMode::scale(0.11), 1.0, false, 0.1, true},
                                           ZoomCase{"OutAtATenthStays", ZoomMode::scale(0.1), 1.0, false, 0.1, false},
                                           // A fit scale that is no positive number would carry NaN
                                           // or zero into the layout: zooming starts from 1.
                                           ZoomCase{"InFromAnUnusableFit", ZoomMode::fit(),
                                                    std::numeric_limits<double>::quiet_NaN(), true, 1.25, true},
                                           ZoomCase{"OutFromAZeroFit", ZoomMode::fit(), 0.0, false, 0.8, true}),
                         CaseName());

// The NaN row follows from comparing doubles: NaN equals nothing, itself included. Fit and a fixed
// factor of 1.0 are different modes.
TEST(ZoomModeTest, Equality)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        ZoomMode a;
        ZoomMode b;
        bool equal;
    } cases[] = {
        {ZoomMode::fit(), ZoomMode::fit(), true},
        {ZoomMode::scale(1.5), ZoomMode::scale(1.5), true},
        {ZoomMode::scale(1.0), ZoomMode::fit(), false},
        {ZoomMode::scale(1.0), ZoomMode::scale(1.25), false},
        {ZoomMode::scale(nan), ZoomMode::scale(nan), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.a == c.b, c.equal);
}

// --- Canvas items ----------------------------------------------------------------

TEST_F(ModelTest, WithoutComparisonOneTileForTheCurrentConfiguration)
{
    auto model = makeModel();
    model->device().setFamily(F::iPad);
    // The iPad stands upright after setFamily(), so one turn gives landscapeLeft, the middle part
    // of the identifier checked below; the last part is the fold state.
    model->device().rotateLeft();
    QList<CanvasItem> items = model->canvasItems();
    ASSERT_EQ(items.size(), 1);
    const DeviceModel first = DeviceCatalog::models(F::iPad).first();
    EXPECT_EQ(items[0].id, first.id + QStringLiteral("-landscapeLeft-false"));
    EXPECT_EQ(items[0].config, model->device().currentConfig());
    EXPECT_EQ(items[0].caption, first.name);
    // Media are chosen from a product, so without one a tile has a configuration and a caption but
    // no choice.
    EXPECT_FALSE(items[0].product.has_value());
    EXPECT_FALSE(items[0].choice.has_value());

    Product product;
    product.attributes.name = QStringLiteral("Gezeigt");
    model->loaded().setProduct(product);
    // The list held here is a copy from before the product was set, so it has to be asked for
    // again.
    items = model->canvasItems();
    ASSERT_TRUE(items[0].product.has_value());
    EXPECT_EQ(items[0].product->attributes.name, QStringLiteral("Gezeigt"));
    ASSERT_TRUE(items[0].choice.has_value());
    EXPECT_EQ(items[0].choice->config, items[0].config);

    model->device().setFamily(F::mac);
    EXPECT_EQ(model->canvasItems().first().caption, QStringLiteral("Mac App Store"));
}

TEST_F(ModelTest, TheDuoComparisonShowsItsFourStates)
{
    auto model = makeModel();
    model->device().setFamily(F::duo);
    model->setCompare(CompareMode::models);
    Product product;
    product.attributes.name = QStringLiteral("Gezeigt");
    model->loaded().setProduct(product);

    const QList<CanvasItem> items = model->canvasItems();
    // Identifiers read model, rotation, fold. The landscape side depends on the fold: the folded
    // tile lies in landscapeRight, the unfolded one in landscapeLeft. The order of the rows
    // counts, as the loop compares by index.
    const struct {
        const char *id;
        const char *caption;
    } expected[] = {
        {"duo-portrait-false", "Zugeklappt, hoch"},
        {"duo-landscapeRight-false", "Zugeklappt, quer"},
        {"duo-landscapeLeft-true", "Aufgeklappt, quer"},
        {"duo-portrait-true", "Aufgeklappt, hoch"},
    };
    ASSERT_EQ(items.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].id, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(items[i].caption, QString::fromUtf8(expected[i].caption));
        ASSERT_TRUE(items[i].product.has_value());
        EXPECT_EQ(items[i].product->attributes.name, QStringLiteral("Gezeigt"));
        // Each tile has a choice made for its own configuration, not for the one set on the
        // device.
        ASSERT_TRUE(items[i].choice.has_value());
        EXPECT_EQ(items[i].choice->config, items[i].config);
    }
}

TEST_F(ModelTest, EveryTileChoosesItsMediaForTheCurrentVariant)
{
    const QString variantNote = QStringLiteral("Die gewählte Variante hat keine ios-Daten – Standard verwendet.");
    auto model = makeModel();
    ASSERT_TRUE(finish(model->loadStorefronts()));
    Product product;
    // An entry for "ios" without content is enough: the platform is found, but it holds no variant
    // of its own.
    product.attributes.platformAttributes.insert(QStringLiteral("ios"), PlatformAttributes{});
    model->loaded().setProduct(product);
    model->loaded().setLanguageProducts({{QStringLiteral("en-GB"), product}});

    for (CompareMode mode : {CompareMode::off, CompareMode::languages}) {
        model->setCompare(mode);
        // Set anew on each pass, since the pass before leaves the unknown variant behind.
        model->view().setVariantID(QStringLiteral("default/default"));
        // Without comparison the last tile is the only one, so the same lines serve both modes.
        CanvasItem item = model->canvasItems().last();
        ASSERT_TRUE(item.choice.has_value()) << CompareModes::name(mode).toStdString();
        EXPECT_EQ(item.choice->platformKey, QStringLiteral("ios"));
        EXPECT_FALSE(item.choice->notes.contains(variantNote));

        // The product has no such variant, so the choice falls back to the default data and says
        // so in a note.
        model->view().setVariantID(QStringLiteral("spring/1234"));
        item = model->canvasItems().last();
        ASSERT_TRUE(item.choice.has_value());
        EXPECT_TRUE(item.choice->notes.contains(variantNote)) << item.choice->notes.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ModelTest, TheModelComparisonShowsEveryModelOfTheFamilyUpright)
{
    auto model = makeModel();
    model->setCompare(CompareMode::models);
    // Turns the device to landscapeRight while the comparison is on; the tiles must stay in
    // portrait all the same.
    model->device().rotateRight();
    const QList<DeviceModel> phones = DeviceCatalog::models(F::iPhone);
    const QList<CanvasItem> items = model->canvasItems();
    ASSERT_EQ(items.size(), phones.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].config.model.id, phones[i].id);
        EXPECT_EQ(items[i].config.orientation, O::portrait);
        EXPECT_EQ(items[i].caption, phones[i].name);
        EXPECT_FALSE(items[i].product.has_value());
    }
}

TEST(LanguageCaptionTest, NamesTheLanguageInTheInterfaceLanguage)
{
    // A tag with a region adds it in brackets, one without gives the language alone. An unknown
    // language, an empty text and a malformed tag come back as they are.
    const struct {
        const char *tag;
        const char *locale;
        const char *caption;
    } cases[] = {
        {"en-GB", "de_DE", "Englisch (Vereinigtes Königreich)"},
        {"en-GB", "en_US", "English (United Kingdom)"},
        {"de", "de_DE", "Deutsch"},
        {"de-DE", "en_US", "German (Germany)"},
        {"xx", "de_DE", "xx"},
        {"", "de_DE", ""},
        {"!!", "en_US", "!!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanguageCaption::forTag(QString::fromLatin1(c.tag), QString::fromLatin1(c.locale)),
                  QString::fromUtf8(c.caption))
            << c.tag << " in " << c.locale;
}

TEST(AppearanceTest, NamesAndTitles)
{
    // The titles depend on this switch, so the test sets it instead of relying on the tests before
    // it.
    AppLanguage::setGermanForTesting(true);
    const struct {
        DeviceAppearance appearance;
        const char *name;
        const char *title;
    } cases[] = {
        {DeviceAppearance::system, "system", "Wie System"},
        {DeviceAppearance::light, "light", "Hell"},
        {DeviceAppearance::dark, "dark", "Dunkel"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DeviceAppearances::name(c.appearance), QString::fromLatin1(c.name));
        EXPECT_EQ(DeviceAppearances::fromName(QString::fromLatin1(c.name)), c.appearance);
        EXPECT_EQ(DeviceAppearances::title(c.appearance), QString::fromUtf8(c.title));
    }
    // Names are matched with their case: "dark" is known, "Dark" is not.
    EXPECT_EQ(DeviceAppearances::fromName(QStringLiteral("Dark")), std::nullopt);

    // Looked up at every call: a switch of the interface language shows at once.
    AppLanguage::setGermanForTesting(false);
    EXPECT_EQ(DeviceAppearances::title(DeviceAppearance::system), QStringLiteral("Match System"));
    EXPECT_EQ(DeviceAppearances::title(DeviceAppearance::dark), QStringLiteral("Dark"));
    // Set back for the tests that run later in this process. The checks above are EXPECTs, which
    // go on after a failure, so this line is reached even then.
    AppLanguage::setGermanForTesting(true);
    for (CompareMode mode : CompareModes::all)
        EXPECT_EQ(CompareModes::fromName(CompareModes::name(mode)), mode);
}
