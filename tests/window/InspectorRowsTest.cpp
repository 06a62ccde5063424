/*
 * Builds products, media choices and device data by hand, passes them to the functions that make
 * the inspector's sections, and compares the returned rows as plain data, with no window involved.
 * The small builders at the top supply shared input whose sizes, variants and video counts
 * reappear in the expected texts, so changing one means recomputing those texts. The expected
 * wording is German, and the interface language is global state, so the fixture sets it around
 * each test and tests that switch to English rely on that.
 */
#include "window/InspectorRows.h"
#include "catalog/AppLanguage.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaKeys.h"

#include <gtest/gtest.h>

using namespace InspectorRows;

namespace {

class InspectorRowsTest : public ::testing::Test {
protected:
    void SetUp() override { AppLanguage::setGermanForTesting(true); }
    // Puts German back even when a test ends early after switching to English.
    void TearDown() override { AppLanguage::setGermanForTesting(true); }
};

Artwork art(qint64 w, qint64 h)
{
    Artwork a;
    a.url = QStringLiteral("https://img.example/{w}x{h}.{f}");
    a.width = w;
    a.height = h;
    return a;
}

// With no videos given, the video field keeps its default instead of being assigned an empty map.
MediaSet mediaSet(const QMap<QString, QList<Artwork>> &shots, const QMap<QString, QList<VideoPreview>> &videos = {})
{
    MediaSet set;
    set.customScreenshotsByType = shots;
    if (!videos.isEmpty())
        set.customVideoPreviewsByType = videos;
    return set;
}

// The iOS page has a standard variant and a winter one, the Mac page the standard one alone; the
// tests of sets and variants depend on this difference. The only supported language is de-DE,
// which decides the "Lokalisiert" values.
Product product()
{
    Product p;
    p.id = QStringLiteral("1663500001");
    p.storefront = QStringLiteral("de");
    p.requestURL = QUrl(QStringLiteral("http://127.0.0.1:9/v1/catalog/de/apps/1663500001?platform=iphone"));
    PlatformAttributes ios;
    ios.supportedLocales = QList<LocaleInfo>{{QStringLiteral("Deutsch"), QStringLiteral("de-DE")}};
    QMap<QString, QMap<QString, MediaSet>> custom;
    custom[QStringLiteral("default")][QStringLiteral("default")] =
        mediaSet({{QStringLiteral("iphone_d74"), {art(1320, 2868), art(1320, 2868)}},
                  {QStringLiteral("iphone_6_5"), {art(1242, 2688), art(750, 1334), art(1242, 2688)}}},
                 {{QStringLiteral("iphone_d74"), {VideoPreview{}, VideoPreview{}}}});
    // The height of 0 is deliberate: it reaches the thumbnail calculation as a divisor that must
    // be avoided.
    custom[QStringLiteral("winter")][QStringLiteral("abcdefghij")] = mediaSet({{QStringLiteral("iphone_d74"), {art(1320, 0)}}});
    ios.customAttributes = custom;
    PlatformAttributes osx;
    QMap<QString, QMap<QString, MediaSet>> mac;
    mac[QStringLiteral("default")][QStringLiteral("default")] = mediaSet({{QStringLiteral("mac"), {art(2880, 1800)}}});
    osx.customAttributes = mac;
    p.attributes.platformAttributes.insert(QStringLiteral("osx"), osx);
    p.attributes.platformAttributes.insert(QStringLiteral("ios"), ios);
    return p;
}

DeviceConfiguration iphone()
{
    DeviceConfiguration config;
    config.model = DeviceCatalog::models().first();
    return config;
}

// Pairs steps[i] with the model's chain[i], so `steps` must not be longer than the chain. The last
// true step becomes the pick, and with no true step the pick stays unset: {false, false, true}
// picks chain[2]. Screenshots alternate between two sizes starting with 1242×2688, so 10 of them
// are five of each.
MediaChoice choice(QList<bool> steps, int screenshots = 0)
{
    MediaChoice c;
    c.config = iphone();
    c.platformKey = QStringLiteral("ios");
    const QList<MediaPick> &chain = c.config.model.chain;
    for (int i = 0; i < steps.size(); ++i) {
        c.steps.append({chain[i], steps[i]});
        if (steps[i])
            c.pick = chain[i];
    }
    for (int i = 0; i < screenshots; ++i)
        c.screenshots.append(i % 2 ? art(750, 1334) : art(1242, 2688));
    return c;
}

// Takes a pointer to a Row member, so one helper can compare titles, ids, symbols or details.
QStringList column(const Section &section, QString Row::*field)
{
    QStringList out;
    for (const Row &row : section.rows)
        out << row.*field;
    return out;
}

QStringList ids(const QList<Section> &sections)
{
    QStringList out;
    for (const Section &s : sections)
        out << s.id;
    return out;
}

} // namespace

TEST_F(InspectorRowsTest, DeliveryRowsForAChoiceWithAndWithoutPick)
{
    const Section none = delivery(choice({false, false}));
    // Without a pick, screenshots or videos, the rows for pixel size and videos are left out, not
    // shown empty.
    EXPECT_EQ(column(none, &Row::title), (QStringList{"Gerät", "Satz", "Status", "Bilder"}));
    EXPECT_EQ(none.rows[1].value, QStringLiteral("keiner"));
    EXPECT_EQ(none.rows[2].value, QStringLiteral("keine Bilder"));
    EXPECT_EQ(none.rows[2].tone, Tone::red);
    EXPECT_EQ(none.rows[3].value, QStringLiteral("0"));

    MediaChoice ten = choice({true}, 10);
    ten.videos.append(VideoPreview{});
    const Section shown = delivery(ten);
    EXPECT_EQ(column(shown, &Row::title), (QStringList{"Gerät", "Satz", "Status", "Bilder", "Pixelmaß", "Videos"}));
    EXPECT_EQ(shown.rows[2].value, QStringLiteral("eigener Satz"));
    EXPECT_EQ(shown.rows[2].tone, Tone::green);
    EXPECT_EQ(shown.rows[3].value, QStringLiteral("10"));
    // Sorted as text: the four-digit width before the three-digit one.
    EXPECT_EQ(shown.rows[4].value, QStringLiteral("1242×2688, 750×1334"));
    EXPECT_EQ(shown.rows[5].value, QStringLiteral("1"));
}

TEST_F(InspectorRowsTest, ChainRowsShowFoundFailedAndUntried)
{
    // The longest case tries three steps and expects a fourth, untried one. A shorter chain would
    // break that, and choice() would index past its end if it had fewer than three entries.
    ASSERT_GE(iphone().model.chain.size(), 4);
    struct Case {
        QList<bool> steps;
        QStringList symbols;
    };
    const QString ok = QStringLiteral("checkmark.circle.fill"), miss = QStringLiteral("xmark.circle"),
                  untried = QStringLiteral("circle.dotted");
    for (const Case &c : {Case{{true}, {ok, untried, untried}}, Case{{false, false, true}, {miss, miss, ok, untried}},
                          Case{{false, false}, {miss, miss, untried}}}) {
        const Section section = chain(choice(c.steps));
        const QStringList symbols = column(section, &Row::symbol);
        // Compares just the leading symbols, since the chain may be longer than a case lists.
        EXPECT_EQ(symbols.mid(0, c.symbols.size()), c.symbols);
        EXPECT_EQ(section.rows.size(), iphone().model.chain.size());
        // At most three steps are tried and the chain has at least four, so the last row is
        // untried in all three cases.
        EXPECT_EQ(section.rows.last().tone, Tone::secondary);
    }
    EXPECT_EQ(statusLook(choice({false, false, true}).status()).label, QStringLiteral("Rückfall, skaliert"));
}

TEST_F(InspectorRowsTest, LanguageRowsAndNotes)
{
    struct Case {
        const char *name;
        std::optional<QString> requested, delivered;
        QStringList values; // Angefragt, Ausgeliefert, Lokalisiert
        int notes;
    };
    // The store's own name is English here, so the " Deutschland" expected below has to come from
    // the interface language.
    const QList<Storefront> storefronts{{QStringLiteral("de"), {QStringLiteral("Germany"), {}, {}}}};
    // A note appears when the delivered language differs from the requested one (fr-FR against
    // de-DE) or is not among the app's locales (en-GB). With no delivered language nothing can be
    // compared, so there is no note although fr-FR was requested.
    for (const Case &c :
         {Case{"Matching", "de-DE", "de-DE", {"", "", "ja"}, 0}, Case{"DifferentRequested", "fr-FR", "de-DE", {"", "", "ja"}, 1},
          Case{"NoRequest", {}, "de-DE", {"Standard des Landes", "", "ja"}, 0},
          Case{"NotLocalized", {}, "en-GB", {"Standard des Landes", "", "nein"}, 1},
          Case{"NoDelivered", "fr-FR", {}, {"", "unbekannt", "unbekannt"}, 0}}) {
        SCOPED_TRACE(c.name);
        Product p = product();
        p.requestedLanguage = c.requested;
        p.storefrontLanguage = c.delivered;
        const Section section = language(p, storefronts, QStringLiteral("de"));
        int notes = 0;
        for (const Row &row : section.rows)
            notes += row.kind == Row::Kind::note;
        EXPECT_EQ(notes, c.notes);
        for (int i = 0; i < 3; ++i) {
            // Row 0 is the country, so values[i] belongs to rows[i + 1]: the "ja" at index 2 is
            // checked against row 3. Blank entries are not compared.
            if (!c.values[i].isEmpty())
                EXPECT_EQ(section.rows[i + 1].value, c.values[i]);
        }
        // The country in the interface language, not the store's own name.
        EXPECT_TRUE(section.rows[0].value.endsWith(QStringLiteral(" Deutschland")));
    }
    AppLanguage::setGermanForTesting(false);
    EXPECT_TRUE(language(product(), storefronts, QStringLiteral("de")).rows[0].value.endsWith(QStringLiteral(" Germany")));
    AppLanguage::setGermanForTesting(true);
    Product p = product();
    p.requestedLanguage = QStringLiteral("en-GB");
    p.storefrontLanguage = QStringLiteral("de-DE");
    const Section section = language(p, {}, QStringLiteral("de"));
    // Without the storefront list: flag and the code in upper case.
    EXPECT_TRUE(section.rows[0].value.endsWith(QStringLiteral(" DE")));
    // The note must name the languages exactly as rows 1 and 2 show them, so the expected text is
    // put together from those rows.
    EXPECT_EQ(section.rows.last().value,
              QStringLiteral("Das Land bietet %1 nicht an und liefert %2.").arg(section.rows[1].value, section.rows[2].value));
}

TEST_F(InspectorRowsTest, SetRowsInTextOrderWithActiveMarksAndDetails)
{
    MediaChoice shown = choice({true});
    // Replaces the pick that choice() took from the chain, so the active mark has to follow the
    // pick and not the steps.
    shown.pick = MediaPick{QStringLiteral("iphone_6_5"), {}};
    const Section sets = allSets(product(), QStringLiteral("default/default"), {shown});
    EXPECT_EQ(column(sets, &Row::id), (QStringList{"iphone_6_5", "iphone_d74", "mac"}));
    EXPECT_TRUE(sets.rows[0].active);
    EXPECT_EQ(sets.rows[0].symbol, QStringLiteral("eye"));
    EXPECT_FALSE(sets.rows[1].active);
    // The count covers all three artworks, while the sizes are listed once each although 1242×2688
    // occurs twice.
    EXPECT_EQ(sets.rows[0].detail, QStringLiteral("3 × 1242×2688, 750×1334"));
    EXPECT_EQ(sets.rows[1].detail, QStringLiteral("2 × 1320×2868 · 2 Video"));
    // The width follows from a fixed height of 32: 1320 × 32 / 2868 is about 14.7.
    EXPECT_DOUBLE_EQ(sets.rows[1].thumbnailWidth, 1320.0 * 32 / 2868);

    // The variant lacks the Mac page: its rows come from the standard page.
    // Its first artwork has a height of 0: a square thumbnail.
    const Section variant = allSets(product(), QStringLiteral("winter/abcdefghij"), {});
    // The fallback works per platform, not per set: iOS has the winter variant, so the standard
    // page's iphone_6_5 is not added, while the Mac set is.
    EXPECT_EQ(column(variant, &Row::id), (QStringList{"iphone_d74", "mac"}));
    EXPECT_DOUBLE_EQ(variant.rows[0].thumbnailWidth, 32.0);
    // No artwork and a width of 0 end in the same 32-wide square as a height of 0.
    EXPECT_DOUBLE_EQ(thumbnailWidth(std::nullopt), 32.0);
    EXPECT_DOUBLE_EQ(thumbnailWidth(art(0, 100)), 32.0);
}

TEST_F(InspectorRowsTest, VariantPickerOnlyWithTwoVariants)
{
    const auto picker = variants(product(), QStringLiteral("winter/abcdefghij"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->title, QStringLiteral("Produktseite"));
    // The label shortens the ten-character id to its first eight; the option value below keeps it
    // whole, because it has to identify the variant.
    EXPECT_EQ(picker->rows[0].options, (QStringList{"Standard", "Variante abcdefgh"}));
    EXPECT_EQ(picker->rows[0].optionValues, (QStringList{"default/default", "winter/abcdefghij"}));
    EXPECT_EQ(picker->rows[0].current, 1);
    Product single = product();
    // Removing winter leaves a single iOS variant, and then no section is returned at all.
    single.attributes.platformAttributes[QStringLiteral("ios")].customAttributes->remove(QStringLiteral("winter"));
    EXPECT_FALSE(variants(single, QStringLiteral("default/default")));
}

TEST_F(InspectorRowsTest, DisplayText)
{
    AppleDevice phone;
    phone.pixels = QSizeF(1320, 2868);
    phone.scale = 3;
    phone.ppi = 460;
    phone.cornerRadius = 62;
    EXPECT_EQ(displayText(iphone(), phone), QStringLiteral("1320×2868 px @3x · 460 ppi · Radius 62"));
    // An unknown density drops its part of the text together with the separator, whereas a corner
    // radius of 0 is still written out.
    phone.ppi.reset();
    phone.cornerRadius = 55.5;
    EXPECT_EQ(displayText(iphone(), phone), QStringLiteral("1320×2868 px @3x · Radius 55.5"));
    phone.cornerRadius = 0;
    EXPECT_EQ(displayText(iphone(), phone), QStringLiteral("1320×2868 px @3x · Radius 0"));

    DeviceConfiguration duo;
    duo.model = DeviceCatalog::duoModel();
    duo.duoOpen = true;
    phone.ppi = 420;
    // For the opened duo the pixel size is not the 1320×2868 of the device passed in, but the
    // density is. The radius is left out, though the same device printed "Radius 0" above.
    EXPECT_EQ(displayText(duo, phone), QStringLiteral("2007×2853 px @3x · 420 ppi"));

    DeviceConfiguration mac;
    mac.model = DeviceCatalog::macModel();
    AppleDevice window;
    window.pixels = QSizeF(1280, 800);
    window.scale = 1;
    // The Mac text gives the window in points and omits scale, density and radius.
    EXPECT_EQ(displayText(mac, window), QStringLiteral("Fenster 1280×800 pt"));
}

TEST_F(InspectorRowsTest, TechnicalDetails)
{
    AppleDevice device;
    device.pixels = QSizeF(1320, 2868);
    device.scale = 3;
    Section section = details(product(), iphone(), device, {QStringLiteral("Eine Notiz")}, std::nullopt);
    // The untitled row is the note. With neither a note nor a set key, its place at index 3 would
    // go to the address row.
    EXPECT_EQ(column(section, &Row::title), (QStringList{"App-ID", "Gerätedaten", "Display", "", "API-Adresse kopieren"}));
    EXPECT_EQ(section.rows[0].kind, Row::Kind::selectable);
    EXPECT_EQ(section.rows[1].value, QStringLiteral("eingebaute Maße"));
    EXPECT_EQ(section.rows[3].value, QStringLiteral("Eine Notiz"));
    EXPECT_EQ(section.rows.last().value, QStringLiteral("http://127.0.0.1:9/v1/catalog/de/apps/1663500001?platform=iphone"));

    device.source = AppleDevice::Source::xcode;
    // Now there is a key and no note, so the key's row stands at index 3.
    section = details(product(), iphone(), device, {}, QStringLiteral("iphone_d74"));
    EXPECT_EQ(section.rows[1].value, QStringLiteral("Xcode"));
    EXPECT_EQ(section.rows[3].title, QStringLiteral("Satz-Schlüssel"));
    EXPECT_TRUE(section.rows[3].monospace);
    device.modelIdentifier = QStringLiteral("iPhone17,2");
    EXPECT_EQ(details(product(), iphone(), device, {}, {}).rows[1].value, QStringLiteral("Xcode (iPhone17,2)"));
}

TEST_F(InspectorRowsTest, SectionOrderFollowsTheItems)
{
    Input input;
    // Without a product there is nothing to describe, so no section is built.
    EXPECT_TRUE(build(input).isEmpty());
    input.product = product();
    input.variantID = QStringLiteral("default/default");
    input.currentConfig = iphone();
    CanvasItem one{QStringLiteral("a"), iphone(), product(), choice({true}), QStringLiteral("A")};
    input.items = {one};
    EXPECT_EQ(ids(build(input)), (QStringList{"delivery", "language", "chain", "sets", "variants", "details"}));
    // An item still loading: it has neither product nor choice.
    CanvasItem loading{QStringLiteral("b"), iphone(), std::nullopt, std::nullopt, QStringLiteral("B")};
    input.items = {loading, one};
    const QList<Section> compared = build(input);
    // With two items the comparison replaces both the delivery and the chain section, which
    // describe a single choice. Its rows follow the order of the items, so the loading one comes
    // first and is pending.
    EXPECT_EQ(ids(compared), (QStringList{"compare", "language", "sets", "variants", "details"}));
    EXPECT_TRUE(compared[0].rows[0].pending);
    EXPECT_EQ(compared[0].rows[1].symbol, QStringLiteral("checkmark.circle.fill"));
    // The first item has no choice yet: no set key row.
    for (const Row &row : compared.last().rows)
        EXPECT_NE(row.title, QStringLiteral("Satz-Schlüssel"));
    input.items = {};
    // No items at all gives the comparison layout too; delivery and chain need exactly one item in
    // these cases.
    EXPECT_EQ(ids(build(input)), (QStringList{"compare", "language", "sets", "variants", "details"}));
}

TEST_F(InspectorRowsTest, EnglishSetLabelsUseADecimalPoint)
{
    const QString key = QStringLiteral("iphone_6_5");
    // Without a comma in the German label, the English check below would pass without proving
    // anything.
    ASSERT_TRUE(MediaKeys::labels().value(key).contains(QLatin1Char(',')));
    MediaChoice shown = choice({true});
    shown.pick = MediaPick{key, {}};
    EXPECT_TRUE(delivery(shown).rows[1].value.contains(QLatin1Char(',')));
    AppLanguage::setGermanForTesting(false);
    // The same choice is passed again, so the separator has to be settled when the row is built,
    // not when the choice is made.
    EXPECT_FALSE(delivery(shown).rows[1].value.contains(QLatin1Char(',')));
    EXPECT_TRUE(delivery(shown).rows[1].value.contains(QLatin1Char('.')));
}
