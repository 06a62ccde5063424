/*
 * Checks what Product derives from its per-platform attributes: the list of variants, the media of
 * one variant, the icon, the short AppRef and the supported languages. The helpers build platforms
 * whose media sets and icons carry their own name, so a test can tell which one was picked. Most
 * checks concern order and precedence between platforms, which must not depend on the order in
 * which the entries were added. The variant tests at the end cover labels, identifiers, equality
 * and hashing.
 */
#include "catalog/Product.h"
#include "catalog/AppLanguage.h"

#include <gtest/gtest.h>

namespace {

// The name becomes part of the address, so two icons can be told apart by url alone. The braces
// are left unfilled here; appRef fills them in.
Artwork icon(const QString &name)
{
    return Artwork{QStringLiteral("https://img.example/") + name + QStringLiteral("/{w}x{h}{c}.{f}"), 1024, 1024, std::nullopt};
}

// The key serves as a marker: a test that gets this set back can read from it which variant it
// belongs to.
MediaSet mediaNamed(const QString &key)
{
    MediaSet media;
    media.customCreativeArtworks = QMap<QString, Artwork>{{key, icon(key)}};
    return media;
}

// A platform offering the given variants ("outer/inner"), each with a media
// set that names its variant.
PlatformAttributes platformWith(const QStringList &variantIDs)
{
    PlatformAttributes platform;
    QMap<QString, QMap<QString, MediaSet>> custom;
    for (const QString &id : variantIDs) {
        // Only the first slash separates, so "a/b/c" is stored as outer a, inner b/c, and "a//b"
        // as outer a, inner /b. Each identifier passed in must contain a slash.
        const qsizetype slash = id.indexOf(QLatin1Char('/'));
        // The outer map is created on first use and then shared, so "a/b" and "a/b/c" both end up
        // under a.
        custom[id.left(slash)][id.mid(slash + 1)] = mediaNamed(id);
    }
    platform.customAttributes = custom;
    return platform;
}

// Keeps the order of the list, which the tests compare along with the content.
QStringList ids(const QList<Variant> &variants)
{
    QStringList out;
    for (const Variant &v : variants)
        out << v.id();
    return out;
}

TEST(ProductVariants, StandardFirstThenByIdentifier)
{
    Product product;
    EXPECT_TRUE(product.variants().isEmpty());
    product.attributes.platformAttributes[QStringLiteral("ios")] = PlatformAttributes{};
    // A platform without custom attributes offers no variants, not even the standard one.
    EXPECT_TRUE(product.variants().isEmpty());

    product.attributes.platformAttributes[QStringLiteral("ios")] =
        platformWith({QStringLiteral("b/a"), QStringLiteral("a/z"), QStringLiteral("default/default")});
    // By identifier alone "default/default" would come last, after "b/a"; it is moved to the front
    // and the others are sorted.
    EXPECT_EQ(ids(product.variants()),
              (QStringList{QStringLiteral("default/default"), QStringLiteral("a/z"), QStringLiteral("b/a")}));

    // Offered on two platforms: listed once.
    product.attributes.platformAttributes.clear();
    product.attributes.platformAttributes[QStringLiteral("ios")] =
        platformWith({QStringLiteral("default/default"), QStringLiteral("ppo/1234")});
    product.attributes.platformAttributes[QStringLiteral("osx")] =
        platformWith({QStringLiteral("ppo/1234"), QStringLiteral("default/default")});
    // The two platforms name the same variants in opposite order, which must affect neither the
    // result nor the count.
    EXPECT_EQ(ids(product.variants()), (QStringList{QStringLiteral("default/default"), QStringLiteral("ppo/1234")}));

    // The standard page is listed only when some platform has it.
    product.attributes.platformAttributes.remove(QStringLiteral("osx"));
    product.attributes.platformAttributes[QStringLiteral("ios")] = platformWith({QStringLiteral("ppo/1234")});
    EXPECT_EQ(ids(product.variants()), QStringList{QStringLiteral("ppo/1234")});
}

TEST(ProductMedia, SplitsIdentifierAndLooksUp)
{
    Product product;
    product.attributes.platformAttributes[QStringLiteral("ios")] =
        platformWith({QStringLiteral("default/default"), QStringLiteral("a/b/c"), QStringLiteral("a/b"), QStringLiteral("a//b")});

    // "a/", "/a" and "default" yield no two usable parts, whereas "x/y" splits well but is not
    // offered. Only leading slashes are skipped, so the double slash in "a//b" stays part of the
    // inner key.
    const struct {
        QString variantID;
        std::optional<QString> found; // the variant named by the media set found
    } cases[] = {
        {QStringLiteral("default/default"), QStringLiteral("default/default")},
        {QStringLiteral("a/b/c"), QStringLiteral("a/b/c")}, // outer a, inner b/c
        {QStringLiteral("/a/b"), QStringLiteral("a/b")},    // leading slashes skipped
        {QStringLiteral("a//b"), QStringLiteral("a//b")},   // outer a, inner /b
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("a/"), std::nullopt},
        {QStringLiteral("/a"), std::nullopt},
        {QStringLiteral("default"), std::nullopt},
        {QStringLiteral("x/y"), std::nullopt},
    };
    for (const auto &c : cases) {
        const auto media = product.media(QStringLiteral("ios"), c.variantID);
        // Fatal, because a mismatch would make the checks below read an empty optional.
        ASSERT_EQ(media.has_value(), c.found.has_value()) << c.variantID.toStdString();
        if (media) {
            // Finding some set is not enough: "a/b", "a/b/c" and "a//b" share the outer key, and
            // the marker shows that the right inner one was taken.
            EXPECT_TRUE(media->customCreativeArtworks->contains(*c.found)) << c.variantID.toStdString();
        }
    }
    // The same identifier exists on ios, but the lookup does not fall back to another platform.
    EXPECT_FALSE(product.media(QStringLiteral("osx"), QStringLiteral("default/default")));
}

TEST(ProductIcon, IOSFirstThenKeyOrder)
{
    Product product;
    product.id = QStringLiteral("42");
    product.attributes.name = QStringLiteral("Notizen");
    product.attributes.platformAttributes[QStringLiteral("appletv")].artwork = icon(QStringLiteral("tv"));
    product.attributes.platformAttributes[QStringLiteral("osx")].artwork = icon(QStringLiteral("mac"));
    product.attributes.platformAttributes[QStringLiteral("ios")].artwork = icon(QStringLiteral("phone"));
    // In key order appletv would come first, so this shows that ios has precedence over it.
    EXPECT_EQ(product.iconArtwork()->url, icon(QStringLiteral("phone")).url);
    // The template is filled with 128 for width and height, bb for {c} and png for {f}; the
    // artwork's own size of 1024 plays no part in the result.
    EXPECT_EQ(product.appRef().iconURL, QStringLiteral("https://img.example/phone/128x128bb.png"));

    product.attributes.platformAttributes[QStringLiteral("ios")].artwork.reset();
    // The ios entry still exists but has no artwork, so it is passed over. Among the rest key
    // order decides, and appletv sorts before osx.
    EXPECT_EQ(product.iconArtwork()->url, icon(QStringLiteral("tv")).url);

    product.attributes.platformAttributes[QStringLiteral("appletv")].artwork.reset();
    product.attributes.platformAttributes[QStringLiteral("osx")].artwork.reset();
    EXPECT_FALSE(product.iconArtwork());
    EXPECT_FALSE(product.appRef().iconURL);

    // An icon whose template is no web address gives no icon address.
    product.attributes.platformAttributes[QStringLiteral("ios")].artwork =
        Artwork{QStringLiteral("file:///tmp/{w}.{f}"), 64, 64, std::nullopt};
    // The artwork itself is still returned; the scheme matters only when an address is made from
    // it.
    EXPECT_TRUE(product.iconArtwork());
    EXPECT_FALSE(product.appRef().iconURL);
}

TEST(ProductAppRef, FieldsAndMacFlag)
{
    Product product;
    product.id = QStringLiteral("42");
    product.attributes.name = QStringLiteral("Notizen");
    product.attributes.artistName = QStringLiteral("Dev GmbH");

    // The flag needs osx to be the sole platform: ios beside it clears the flag, and so does
    // having no platform at all.
    const struct {
        QStringList platforms;
        bool isMac;
    } cases[] = {
        {{QStringLiteral("osx")}, true},
        {{QStringLiteral("ios"), QStringLiteral("osx")}, false},
        {{QStringLiteral("appletv")}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        // One product serves all cases, so platforms of the previous case must go first; a
        // leftover osx or ios would change the flag.
        product.attributes.platformAttributes.clear();
        for (const QString &key : c.platforms)
            product.attributes.platformAttributes[key] = PlatformAttributes{};
        const AppRef ref = product.appRef();
        EXPECT_EQ(ref.isMac, c.isMac) << c.platforms.join(u',').toStdString();
        EXPECT_EQ(ref.id, QStringLiteral("42"));
        EXPECT_EQ(ref.name, QStringLiteral("Notizen"));
        EXPECT_EQ(ref.developer, QStringLiteral("Dev GmbH"));
        EXPECT_FALSE(ref.developerID);
        // The platforms here carry no artwork, so there is no icon to make an address from.
        EXPECT_FALSE(ref.iconURL);
    }
}

TEST(ProductLocales, UnionAndLanguageTest)
{
    Product product;
    EXPECT_FALSE(product.hasLocalization(QStringLiteral("de")));

    product.attributes.platformAttributes[QStringLiteral("osx")].supportedLocales = QList<LocaleInfo>{
        {QStringLiteral("German (Mac)"), QStringLiteral("de-DE")}, {QStringLiteral("French"), QStringLiteral("fr-FR")}};
    // Added after osx, yet its locales lead the result. The tag de-DE occurs on both platforms and
    // is kept once, under the ios name "German" instead of "German (Mac)"; French, found only on
    // osx, follows.
    product.attributes.platformAttributes[QStringLiteral("ios")].supportedLocales = QList<LocaleInfo>{
        {QStringLiteral("English"), QStringLiteral("en-US")}, {QStringLiteral("German"), QStringLiteral("de-DE")}};
    const QList<LocaleInfo> locales = product.supportedLocales();
    EXPECT_EQ(locales, (QList<LocaleInfo>{{QStringLiteral("English"), QStringLiteral("en-US")},
                                          {QStringLiteral("German"), QStringLiteral("de-DE")},
                                          {QStringLiteral("French"), QStringLiteral("fr-FR")}}));

    const struct {
        QString tag;
        bool localized;
    } cases[] = {
        {QStringLiteral("de"), true},                                    // language part of de-DE
        {QStringLiteral("de-AT"), true},                                 // same language part
        {QStringLiteral("de-DE"), true}, {QStringLiteral("DE"), false},  // case counts
        {QStringLiteral("it"), false},   {QStringLiteral("-fr-"), true}, // empty pieces dropped
        {QStringLiteral(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(product.hasLocalization(c.tag), c.localized) << c.tag.toStdString();

    // Here the supported tag has no region. "de-CH" still matches through its language part de,
    // while "DE" fails on case.
    Product onlyGerman;
    onlyGerman.attributes.platformAttributes[QStringLiteral("ios")].supportedLocales =
        QList<LocaleInfo>{{QStringLiteral("Deutsch"), QStringLiteral("de")}};
    EXPECT_FALSE(onlyGerman.hasLocalization(QStringLiteral("DE")));
    EXPECT_TRUE(onlyGerman.hasLocalization(QStringLiteral("de-CH")));
}

TEST(VariantLabel, InterfaceLanguage)
{
    // The language is shared by the whole process, so it is saved here and put back at the end.
    // The checks between are non-fatal, which means the last line is reached even if one fails.
    const bool wasGerman = AppLanguage::isGerman();
    AppLanguage::setGermanForTesting(true);
    EXPECT_EQ((Variant{QStringLiteral("default"), QStringLiteral("default")}).label(), QStringLiteral("Standard"));
    // The label uses the first eight characters of the inner key, so "abcdefghijkl" is cut to
    // "abcdefgh"; the shorter "ab" below stays whole.
    EXPECT_EQ((Variant{QStringLiteral("ppo"), QStringLiteral("abcdefghijkl")}).label(), QStringLiteral("Variante abcdefgh"));
    EXPECT_EQ((Variant{QStringLiteral("ppo"), QStringLiteral("ab")}).label(), QStringLiteral("Variante ab"));
    // Characters, not UTF-16 units: an emoji is one character.
    EXPECT_EQ((Variant{QStringLiteral("x"), QStringLiteral("😀1234567890")}).label(), QStringLiteral("Variante 😀1234567"));

    AppLanguage::setGermanForTesting(false);
    EXPECT_EQ((Variant{QStringLiteral("default"), QStringLiteral("default")}).label(), QStringLiteral("Default"));
    EXPECT_EQ((Variant{QStringLiteral("ppo"), QStringLiteral("abcdefghijkl")}).label(), QStringLiteral("Variant abcdefgh"));
    AppLanguage::setGermanForTesting(wasGerman);
}

TEST(VariantIdentity, EqualByBothKeys)
{
    const Variant a{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(a.id(), QStringLiteral("a/b"));
    EXPECT_EQ(a, (Variant{QStringLiteral("a"), QStringLiteral("b")}));
    // The same two keys swapped make a different variant, so each must be compared with its own
    // counterpart.
    EXPECT_NE(a, (Variant{QStringLiteral("b"), QStringLiteral("a")}));
    // Equal values must have equal hashes, or a QSet or QHash could keep the same variant twice
    // and miss it on lookup.
    EXPECT_EQ(qHash(a), qHash(Variant{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
