/*
 * Checks the wording, symbols and small decisions behind the window by calling static functions
 * with plain values, so no window or network is involved in the code here. Most tests walk a table
 * of inputs and expected results, and a wrong rule shows up as one failing row. The interface
 * language is state shared between tests: those whose expected words depend on it hold a guard
 * object, which sets the language before the first call and puts German back at the end of its
 * scope. The remaining tests expect results without setting a language.
 */
#include "catalog/AppLanguage.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "window/CanvasState.h"
#include "window/DeliveryBadgeText.h"
#include "window/Flags.h"
#include "window/MenuState.h"
#include "window/ShareAddress.h"
#include "window/StorefrontFilter.h"
#include "window/ToolbarSymbols.h"
#include "window/WindowAppearance.h"
#include "window/WindowApplication.h"
#include "window/WindowTitle.h"

#include <QKeySequence>
#include <gtest/gtest.h>

namespace {

// Builds a delivery result with just enough content for the badge. The number of steps decides
// between an own set and a fallback: one step is expected to read as native, two or more as
// fallback, although every step carries the same key. With picked false the pick stays empty while
// the steps are still there, which is the case of a search that found nothing.
MediaChoice choice(const QString &key, int steps, int screenshots, bool picked = true)
{
    MediaChoice c;
    if (picked)
        c.pick = MediaPick{key, std::nullopt};
    // Only the last step gets true: steps = 3 yields false, false, true. With steps = 0 the list
    // stays empty.
    for (int i = 0; i < steps; ++i)
        c.steps << MediaChoice::Step{MediaPick{key, std::nullopt}, i == steps - 1};
    // Empty artworks are enough, because the badge texts expected below depend on how many there
    // are and not on their content.
    for (int i = 0; i < screenshots; ++i)
        c.screenshots << Artwork{};
    return c;
}

// Scope guard for the interface language. The destructor sets German rather than the earlier
// value, so a guard nested inside an English one would leave German behind. It needs a named
// variable: an unnamed temporary would be destroyed at the end of its own statement, before the
// checks run.
struct German {
    explicit German(bool german) { AppLanguage::setGermanForTesting(german); }
    ~German() { AppLanguage::setGermanForTesting(true); }
};

} // namespace

TEST(DeliveryBadgeText, TextsPerStateInBothForms)
{
    const German german(true);
    // The literals hold UTF-8 (umlauts, the inch mark, the middle dot), hence fromUtf8 when
    // comparing. The rows with 1 and 0 images pin the plural: "1 Bild" but "0 Bilder". Zero images
    // with a pick is still native; missing needs an absent pick, while a choice that is absent
    // altogether means loading.
    const struct {
        std::optional<MediaChoice> choice;
        const char *full;
        const char *compact;
        DeliveryBadgeText::State state;
    } cases[] = {
        {std::nullopt, "Lädt …", "Lädt …", DeliveryBadgeText::State::loading},
        {choice({}, 3, 0, false), "Keine Bilder für dieses Gerät", "keine Bilder", DeliveryBadgeText::State::missing},
        {choice("iphone_6_5", 1, 1), "Eigener Satz · 6,5″ · 1 Bild", "6,5″ · 1", DeliveryBadgeText::State::native},
        {choice("iphone_6_5", 1, 0), "Eigener Satz · 6,5″ · 0 Bilder", "6,5″ · 0", DeliveryBadgeText::State::native},
        {choice("iphone_6_5", 3, 3), "Rückfall auf iPhone 6,5″ · 3 Bilder", "6,5″ · 3", DeliveryBadgeText::State::fallback},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DeliveryBadgeText::state(c.choice), c.state) << c.full;
        EXPECT_EQ(DeliveryBadgeText::text(c.choice, false), QString::fromUtf8(c.full));
        EXPECT_EQ(DeliveryBadgeText::text(c.choice, true), QString::fromUtf8(c.compact));
    }
    EXPECT_EQ(DeliveryBadgeText::symbol(DeliveryBadgeText::State::loading), QStringLiteral("hourglass"));
    EXPECT_EQ(DeliveryBadgeText::symbol(DeliveryBadgeText::State::missing), QStringLiteral("xmark.circle.fill"));
    EXPECT_EQ(DeliveryBadgeText::symbol(DeliveryBadgeText::State::native), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(DeliveryBadgeText::symbol(DeliveryBadgeText::State::fallback), QStringLiteral("arrow.uturn.down.circle.fill"));
}

TEST(DeliveryBadgeText, EnglishInterfaceUsesPointsAndTranslations)
{
    // The same key has to give "6,5″" in German and "6.5″" here, so the decimal separator must
    // follow the language along with the words.
    const German english(false);
    EXPECT_EQ(DeliveryBadgeText::text(std::nullopt, false), QStringLiteral("Loading …"));
    EXPECT_EQ(DeliveryBadgeText::text(choice({}, 2, 0, false), true), QStringLiteral("no images"));
    EXPECT_EQ(DeliveryBadgeText::text(choice("iphone_6_5", 1, 1), false), QString::fromUtf8("Own set · 6.5″ · 1 image"));
    EXPECT_EQ(DeliveryBadgeText::text(choice("iphone_6_5", 2, 4), false),
              QString::fromUtf8("Fallback to iPhone 6.5″ · 4 images"));
    EXPECT_EQ(DeliveryBadgeText::text(choice("iphone_6_5", 2, 4), true), QString::fromUtf8("6.5″ · 4"));
}

TEST(Flags, TwoLettersBecomeAFlagEverythingElseTheGlobe)
{
    // A flag is a pair of regional indicator characters, one per letter counted from U+1F1E6 for
    // A. D is 3 further on, U+1F1E9, and E is 4 further on, U+1F1EA. The length passed to fromUcs4
    // counts code points, so it is 2 here even though the string then takes four UTF-16 units.
    const QString germany = QString::fromUcs4(U"\U0001F1E9\U0001F1EA", 2);
    const QString globe = QString::fromUcs4(U"\U0001F310", 1);
    EXPECT_EQ(Flags::emoji(QStringLiteral("de")), germany);
    EXPECT_EQ(Flags::emoji(QStringLiteral("DE")), germany);
    // Length alone is not enough: "d1" and "dé" have two characters but not two ASCII letters. "
    // de" shows that the input is not trimmed first.
    for (const QString &other : {QString(), QStringLiteral("d"), QStringLiteral("deu"), QStringLiteral("d1"),
                                 QString::fromUtf8("dé"), QStringLiteral(" de")})
        EXPECT_EQ(Flags::emoji(other), globe) << other.toStdString();
}

TEST(StorefrontFilter, MatchesNameCodeOrStoreNameInListOrder)
{
    QList<Storefront> list;
    // std::pair deduces const char * from the literals, so names of different length still give
    // one common type, which the braced list requires.
    for (const auto &[id, name] : {std::pair{"at", "Austria"}, std::pair{"de", "Germany"}, std::pair{"zz", "Zedland"}}) {
        Storefront s;
        s.id = QString::fromLatin1(id);
        s.attributes.name = QString::fromLatin1(name);
        list << s;
    }
    // Stands in for the lookup of country names in the interface language. Falling back to the
    // store's name for "zz" means that entry has no separate translated name to match.
    const auto country = [](const Storefront &s) {
        // The interface names two of them; it has no name for "zz".
        if (s.id == QLatin1String("at"))
            return QStringLiteral("Österreich");
        if (s.id == QLatin1String("de"))
            return QStringLiteral("Deutschland");
        return s.attributes.name;
    };
    // Joining the ids into one string lets a single comparison check which storefronts match,
    // their order and that none appears twice.
    const auto ids = [&](const QString &query) {
        QStringList out;
        for (const Storefront &s : StorefrontFilter::filtered(list, query, country))
            out << s.id;
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(ids(QStringLiteral("   ")), QStringLiteral("at,de,zz"));
    EXPECT_EQ(ids(QStringLiteral("")), QStringLiteral("at,de,zz"));
    EXPECT_EQ(ids(QStringLiteral("deutsch")), QStringLiteral("de")) << "the interface's name";
    EXPECT_EQ(ids(QStringLiteral("  deutsch\t")), QStringLiteral("de")) << "blanks around it";
    // Case is ignored. Both the code "de" and the name "Deutschland" match this query, yet the
    // storefront is listed once.
    EXPECT_EQ(ids(QStringLiteral("DE")), QStringLiteral("de")) << "the code";
    EXPECT_EQ(ids(QStringLiteral("zedl")), QStringLiteral("zz")) << "the store's own name";
    EXPECT_EQ(ids(QStringLiteral("e")), QStringLiteral("at,de,zz")) << "order kept";
    EXPECT_EQ(ids(QStringLiteral("oster")), QString()) << "marks still count";
    EXPECT_EQ(ids(QStringLiteral("de\n")), QString()) << "line breaks are not trimmed";
}

// The result is optional: it is empty when the identifier or the base address is refused.
// Identifiers must consist of ASCII digits only; the Arabic-Indic digits in the list are there
// because Unicode, and so QChar::isDigit, counts them as digits too.
TEST(ShareAddress, BuiltFromPartsOfTheCatalogAddress)
{
    // A base with a port, so the test notices if only scheme and host are carried over.
    const QUrl demo(QStringLiteral("http://127.0.0.1:8123"));
    const QUrl real(QStringLiteral("https://apps.example.com"));
    EXPECT_EQ(ShareAddress::productPage(QStringLiteral("1663500001"), demo),
              QUrl(QStringLiteral("http://127.0.0.1:8123/app/id1663500001")));
    EXPECT_EQ(ShareAddress::productPage(QStringLiteral("42"), real), QUrl(QStringLiteral("https://apps.example.com/app/id42")));
    // An identifier from stored data must not change the path or add a query.
    for (const QString &bad : {QString(), QStringLiteral("12?x=1"), QStringLiteral("12/../evil"), QStringLiteral("12#f"),
                               QStringLiteral("١٢"), QStringLiteral(" 12"), QStringLiteral("abc")})
        EXPECT_FALSE(ShareAddress::productPage(bad, real)) << bad.toStdString();
    // The identifier is valid here, so the refusal comes from the base address alone.
    EXPECT_FALSE(ShareAddress::productPage(QStringLiteral("12"), QUrl(QStringLiteral("file:///tmp"))));
}

TEST(ToolbarSymbols, FollowTheModel)
{
    const German german(true);
    EXPECT_EQ(ToolbarSymbols::appearance(DeviceAppearance::system), QStringLiteral("circle.lefthalf.filled"));
    EXPECT_EQ(ToolbarSymbols::appearance(DeviceAppearance::light), QStringLiteral("sun.max"));
    EXPECT_EQ(ToolbarSymbols::appearance(DeviceAppearance::dark), QStringLiteral("moon"));
    EXPECT_EQ(ToolbarSymbols::compare(CompareMode::off), QStringLiteral("rectangle.split.3x1"));
    EXPECT_EQ(ToolbarSymbols::compare(CompareMode::models), QStringLiteral("rectangle.split.3x1.fill"));
    EXPECT_EQ(ToolbarSymbols::compare(CompareMode::languages), QStringLiteral("rectangle.split.3x1.fill"));
    const struct {
        DeviceFamily family;
        const char *symbol;
        const char *name;
        DevicePickerControls controls;
    } families[] = {
        {DeviceFamily::iPhone, "iphone", "iPhone", {DevicePickerControls::Second::model, true}},
        {DeviceFamily::duo, "rectangle.split.2x1", "iPhone Duo", {DevicePickerControls::Second::duoState, true}},
        {DeviceFamily::iPad, "ipad", "iPad", {DevicePickerControls::Second::model, true}},
        {DeviceFamily::mac, "macbook", "Mac", {DevicePickerControls::Second::none, false}},
    };
    // The shortcut number is the family's place in the table, starting at 1: iPhone 1, iPhone Duo
    // 2, iPad 3, Mac 4. Reordering or inserting rows therefore changes the expected help texts.
    int position = 1;
    for (const auto &f : families) {
        EXPECT_EQ(ToolbarSymbols::family(f.family), QString::fromLatin1(f.symbol));
        EXPECT_EQ(ToolbarSymbols::familyName(f.family), QString::fromLatin1(f.name));
        // EXPECT_EQ evaluates its arguments once, so position advances by exactly one per row.
        EXPECT_EQ(ToolbarSymbols::familyHelp(f.family),
                  QStringLiteral("%1 (Strg+%2)").arg(QString::fromLatin1(f.name)).arg(position++));
        EXPECT_EQ(DevicePickerControls::of(f.family), f.controls) << f.name;
    }
}

// Key names in menus and help texts follow the interface language through
// Qt's own translations.
TEST(ShortcutTexts, FollowTheInterfaceLanguage)
{
    const struct {
        bool german;
        QKeySequence keys;
        const char *text;
    } cases[] = {
        {true, QKeySequence(Qt::CTRL | Qt::Key_Left), "Strg+Links"},
        {true, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), "Strg+Alt+I"},
        {true, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), "Strg+Umschalt+U"},
        {false, QKeySequence(Qt::CTRL | Qt::Key_Left), "Ctrl+Left"},
        {false, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), "Ctrl+Alt+I"},
    };
    for (const auto &c : cases) {
        // Must come before toString, since NativeText is translated at the moment of the call and
        // not when the sequence is built. PortableText would stay "Ctrl+Left" in either language.
        const German language(c.german);
        EXPECT_EQ(c.keys.toString(QKeySequence::NativeText), QString::fromUtf8(c.text));
    }
    // Needed again after the loop, because the last guard in it has already switched back to
    // German.
    const German english(false);
    EXPECT_EQ(ToolbarSymbols::familyHelp(DeviceFamily::duo), QStringLiteral("iPhone Duo (Ctrl+2)"));
}

TEST(MenuState, TitlesAndEnabledStatesPerModelState)
{
    const German german(true);
    // In these rows reload follows the first input, the fold title the third, the tip's visibility
    // the fourth and its "erneut" wording the fifth. Rotating depends on the family, being off for
    // the Mac but on even when the first input is false. Titles are filled in for disabled items
    // too: the iPad row expects "Duo zuklappen" although the Duo item is off.
    const struct {
        MenuState::Inputs in;
        bool reload, rotate, duo, tip;
        const char *duoTitle;
        const char *tipTitle;
    } cases[] = {
        {{false, DeviceFamily::iPhone, false, false, false},
         false,
         true,
         false,
         false,
         "Duo aufklappen",
         "Vitrolan unterstützen …"},
        {{true, DeviceFamily::iPad, true, false, false}, true, true, false, false, "Duo zuklappen", "Vitrolan unterstützen …"},
        {{true, DeviceFamily::mac, false, true, false}, true, false, false, true, "Duo aufklappen", "Vitrolan unterstützen …"},
        {{true, DeviceFamily::duo, true, true, true}, true, true, true, true, "Duo zuklappen", "Vitrolan erneut unterstützen …"},
    };
    for (const auto &c : cases) {
        const MenuState s = MenuState::of(c.in);
        EXPECT_EQ(s.reloadEnabled, c.reload);
        EXPECT_EQ(s.rotateEnabled, c.rotate);
        EXPECT_EQ(s.duoEnabled, c.duo);
        EXPECT_EQ(s.tipVisible, c.tip);
        EXPECT_EQ(s.duoTitle, QString::fromUtf8(c.duoTitle));
        EXPECT_EQ(s.tipTitle, QString::fromUtf8(c.tipTitle));
    }
    const German english(false);
    EXPECT_EQ(MenuState::of({true, DeviceFamily::duo, false, true, true}).duoTitle, QStringLiteral("Unfold Duo"));
}

TEST(CanvasState, FirstMatchWins)
{
    using S = CanvasState;
    // Each row leaves the later flags true where it can, so a changed order of checks fails.
    // Nothing selected gives welcome even with a product present; a product beats loading, loading
    // beats error, and waiting remains when none applies.
    const struct {
        bool selected, product, loading, error;
        S state;
    } cases[] = {
        {false, true, true, true, S::welcome}, {true, true, true, true, S::stage},      {true, false, true, true, S::loading},
        {true, false, false, true, S::error},  {true, false, false, false, S::waiting},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CanvasStates::of(c.selected, c.product, c.loading, c.error), c.state);
}

TEST(WindowAppearance, OnlyExactlyLightIsLight)
{
    using L = WindowAppearance::Look;
    // The desktop setting counts only while the variable is unset. Once set, everything but the
    // exact text "light" means dark, including other capitalisation. The last row is a variable
    // that is set but empty, which differs from std::nullopt: with a light desktop it still gives
    // dark.
    const struct {
        std::optional<QString> variable;
        bool desktopDark;
        L look;
    } cases[] = {
        {std::nullopt, false, L::light},           {std::nullopt, true, L::dark},
        {QStringLiteral("light"), true, L::light}, {QStringLiteral("Light"), false, L::dark},
        {QStringLiteral("LIGHT"), false, L::dark}, {QStringLiteral("dark"), false, L::dark},
        {QStringLiteral("1"), false, L::dark},     {QString(), false, L::dark},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WindowAppearance::choose(c.variable, c.desktopDark), c.look) << c.variable.value_or("unset").toStdString();
    // Ties the two functions together: isDark has to classify both palettes made by palette()
    // correctly.
    EXPECT_FALSE(WindowAppearance::isDark(WindowAppearance::palette(L::light)));
    EXPECT_TRUE(WindowAppearance::isDark(WindowAppearance::palette(L::dark)));
}

TEST(WindowTitle, NameAndDeveloper)
{
    const German german(true);
    EXPECT_EQ(WindowTitle::caption(std::nullopt), QStringLiteral("Vitrolan"));
    // The same app is filled in step by step, so the order matters: the caption without a
    // developer must be checked before the developer is set.
    AppRef app;
    app.id = QStringLiteral("1");
    app.name = QStringLiteral("App 1");
    EXPECT_EQ(WindowTitle::caption(app), QStringLiteral("App 1")) << "no developer, no subtitle";
    app.developer = QStringLiteral("Maker");
    EXPECT_EQ(WindowTitle::subtitle(app), QStringLiteral("Maker"));
    EXPECT_EQ(WindowTitle::caption(app), QString::fromUtf8("App 1 – Maker"));
}

TEST(WindowApplication, TakesOnlyAVitrolanAddressArgument)
{
    EXPECT_EQ(WindowApplication::addressArgument({QStringLiteral("vitrolan"), QStringLiteral("vitrolan://danke")}),
              QStringLiteral("vitrolan://danke"));
    // Even a fitting address is ignored in first place, because the search starts at element 1. No
    // match gives an empty string.
    EXPECT_EQ(WindowApplication::addressArgument({QStringLiteral("vitrolan:danke")}), QString()) << "element 0 is the program";
    EXPECT_EQ(WindowApplication::addressArgument({QStringLiteral("v"), QStringLiteral("https://x")}), QString());
}
