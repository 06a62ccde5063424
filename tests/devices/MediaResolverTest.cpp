/*
 * Feeds small made-up products through the resolver and checks each result as a whole: platform
 * key, steps tried, delivering pick, screenshots, videos, notes and status. Helpers build a
 * product from a nested map of platform, variant and media key, and put a short name into each
 * picture address so that results can be compared as lists of names. A call settles on a platform
 * and a variant and walks the chain of the configuration until a key delivers screenshots that
 * pass the size filter. Note texts are compared literally, so the language guard must come before
 * the call.
 */
#include "devices/MediaResolver.h"
#include "LanguageGuard.h"
#include "catalog/AppLanguage.h"
#include "catalog/Product.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaChains.h"
#include "devices/MediaKeys.h"

#include <gtest/gtest.h>

namespace {

using Steps = QList<MediaChoice::Step>;
using Status = MediaChoice::Status;

// Outer and inner identifier of the standard variant, joined by a slash as product() expects. It
// serves both as a key in the fixtures and as the variant asked for.
const QString kStandard = QStringLiteral("default/default");

// An artwork recognisable by its name in the address template.
Artwork shot(const QString &name, qint64 width, qint64 height)
{
    return Artwork{QStringLiteral("https://img.test/") + name + QStringLiteral("/{w}x{h}{c}.{f}"), width, height, std::nullopt};
}

// The frame gets the name so that videos can be compared like screenshots. Its 1920x1080 matches
// neither Duo size, yet the Duo cases expect all three cassatt videos back, which shows that the
// size filter leaves videos alone.
VideoPreview video(const QString &name)
{
    return VideoPreview{shot(name, 1920, 1080), QStringLiteral("https://img.test/") + name + QStringLiteral(".mp4")};
}

// Split at slashes, a fixture address has the scheme, an empty piece and the host in places 0 to
// 2, so the name is piece 3. A fixture name with a slash in it would come back cut.
QStringList namesOf(const QList<Artwork> &artworks)
{
    QStringList names;
    for (const Artwork &artwork : artworks)
        names.append(artwork.url.section(QLatin1Char('/'), 3, 3));
    return names;
}

QStringList namesOf(const QList<VideoPreview> &videos)
{
    QList<Artwork> frames;
    for (const VideoPreview &preview : videos)
        frames.append(preview.previewFrame);
    return namesOf(frames);
}

MediaSet mediaSet(QMap<QString, QList<Artwork>> screenshots, QMap<QString, QList<VideoPreview>> videos = {})
{
    MediaSet set;
    set.customScreenshotsByType = std::move(screenshots);
    if (!videos.isEmpty())
        set.customVideoPreviewsByType = std::move(videos);
    return set;
}

// A product with the given platforms; each maps variant identifiers
// ("outer/inner") to media sets. A platform without variants has no media.
Product product(const QMap<QString, QMap<QString, MediaSet>> &platforms)
{
    Product p;
    p.id = QStringLiteral("1");
    p.storefront = QStringLiteral("de");
    p.attributes.name = QStringLiteral("Fixture");
    for (auto platform = platforms.begin(); platform != platforms.end(); ++platform) {
        PlatformAttributes attributes;
        // A platform without variants is still inserted below, only without custom attributes.
        // That is how {"ios", {}} gives a product that has the ios platform key but no media in
        // it.
        if (!platform->isEmpty()) {
            QMap<QString, QMap<QString, MediaSet>> custom;
            for (auto variant = platform->begin(); variant != platform->end(); ++variant) {
                // The key needs a slash, because without one parts[1] would be out of range. The
                // outer map is created on first use, so default/default and pp1/abc end up in
                // separate branches.
                const QStringList parts = variant.key().split(QLatin1Char('/'));
                custom[parts[0]][parts[1]] = *variant;
            }
            attributes.customAttributes = custom;
        }
        p.attributes.platformAttributes.insert(platform.key(), attributes);
    }
    return p;
}

// Three keys are enough to tell the outcomes apart: a set under iphone_d74 delivers at once, one
// under iphone_d73 only at the third step, and one under ipad not at all.
DeviceModel phone()
{
    DeviceModel model;
    model.id = QStringLiteral("phone");
    model.family = DeviceFamily::iPhone;
    model.name = QStringLiteral("Test Phone");
    model.chain = MediaChains::picks({"iphone_d74", "iphone_6_5", "iphone_d73"});
    return model;
}

// Steps of a chain walked up to `tried` entries, the last one delivering
// when `hit` is set.
Steps walked(const QList<MediaPick> &chain, qsizetype tried, bool hit)
{
    // walked(chain, 3, true) gives two misses and a hit, walked(chain, 3, false) three misses. The
    // count must not exceed the length of the chain, since it bounds the index.
    Steps steps;
    for (qsizetype i = 0; i < tried; ++i)
        steps.append({chain[i], hit && i == tried - 1});
    return steps;
}

const QString kOuterNote =
    QStringLiteral("Annahme: Das Außendisplay zeigt Duo-Bilder im Außenformat (1398×2034), sonst die iPhone-Sätze.");
const QString kInnerNote =
    QStringLiteral("Annahme: Ohne Duo-Satz greift das Innendisplay auf iPad-, dann auf iPhone-Sätze zurück.");
const QString kMacNote =
    QStringLiteral("Keine Mac-Daten im Katalog – gezeigt werden die iOS-Daten (iPhone-/iPad-App auf dem Mac).");

// One resolver call with all it must return. Media are given by fixture name, and the steps hold
// the tried entries including the misses, so a walk that finds the right picture by a wrong route
// still fails.
struct Case {
    const char *name;
    Product product;
    DeviceConfiguration config;
    QString variant;
    std::optional<QString> platformKey;
    Steps steps;
    QStringList screenshots;
    QStringList videos;
    QStringList notes;
    Status status;
};

void expectChoice(const Case &c)
{
    SCOPED_TRACE(c.name);
    const MediaChoice choice = MediaResolver::resolve(c.product, c.config, c.variant);
    EXPECT_EQ(choice.config, c.config);
    EXPECT_EQ(choice.platformKey, c.platformKey);
    EXPECT_EQ(choice.steps, c.steps);
    // The pick is the delivering (last) step, and only when one delivered.
    if (!c.steps.isEmpty() && c.steps.last().found)
        EXPECT_EQ(choice.pick, c.steps.last().pick);
    else
        EXPECT_FALSE(choice.pick.has_value());
    EXPECT_EQ(namesOf(choice.screenshots), c.screenshots);
    EXPECT_EQ(namesOf(choice.videos), c.videos);
    EXPECT_EQ(choice.notes, c.notes);
    EXPECT_EQ(choice.status(), c.status);
}

} // namespace

// A pick compares the two sides of a picture as a pair in either order, so 1398x2034 and 2034x1398
// both pass. What passes keeps its order in the list, as the name comparison requires.
TEST(MediaPick, FilterAcceptsTheRequiredSizeInEitherOrientation)
{
    // The near misses are off by one pixel, 1397 in width and 2035 in height, so the match has no
    // tolerance. The square has one correct side and must still be refused, which catches a check
    // that tests each side separately.
    const QList<Artwork> shots{shot("portrait", 1398, 2034), shot("landscape", 2034, 1398), shot("narrow", 1397, 2034),
                               shot("tall", 1398, 2035),     shot("square", 1398, 1398),    shot("empty", 0, 0)};
    struct Case {
        MediaPick pick;
        QStringList accepted;
    };
    const QList<Case> cases{
        // Without a size nothing is dropped, not even an empty image.
        {{"cassatt", std::nullopt}, {"portrait", "landscape", "narrow", "tall", "square", "empty"}},
        {{"cassatt", std::array<int, 2>{1398, 2034}}, {"portrait", "landscape"}},
        // A landscape requirement takes portrait screenshots of the same size.
        {{"cassatt", std::array<int, 2>{2034, 1398}}, {"portrait", "landscape"}},
        {{"cassatt", std::array<int, 2>{2007, 2853}}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(namesOf(c.pick.filter(shots)), c.accepted) << c.pick.label().toStdString();
}

TEST(MediaResolver, WalksTheChainOverThePlatformMedia)
{
    LanguageGuard language(true);
    const DeviceConfiguration iPhone{phone()};
    const QList<MediaPick> &chain = iPhone.model.chain;
    // The last value is the fold state: false means folded and leads to the outer chain, true
    // means unfolded and leads to the inner one.
    const DeviceConfiguration folded{DeviceCatalog::duoModel(), DeviceOrientation::portrait, false};
    const DeviceConfiguration unfolded{DeviceCatalog::duoModel(), DeviceOrientation::portrait, true};
    // A Duo whose own chain would deliver the Mac set: its fold state decides.
    DeviceModel oddDuo = DeviceCatalog::duoModel();
    oddDuo.chain = MediaChains::picks({"mac"});
    const DeviceConfiguration oddFolded{oddDuo, DeviceOrientation::landscapeLeft, false};
    const DeviceConfiguration oddUnfolded{oddDuo, DeviceOrientation::landscapeLeft, true};
    DeviceModel bare = phone();
    bare.chain.clear();
    const DeviceConfiguration mac{DeviceCatalog::macModel()};
    const auto &outer = MediaChains::duoOuterChain();
    const auto &inner = MediaChains::duoInnerChain();
    const auto &macChain = mac.model.chain;

    // Has sets for phone and iPad at once: a phone stops at iphone_d74 and does not get to
    // iphone_d73, while the Mac misses its first key and takes the ipadPro_2018 set at step two.
    const Product phoneApp =
        product({{"ios",
                  {{kStandard, mediaSet({{"iphone_d74", {shot("d74a", 1320, 2868), shot("d74b", 1320, 2868)}},
                                         {"iphone_d73", {shot("d73", 1206, 2622)}},
                                         {"ipadPro_2018", {shot("pad", 2064, 2752)}}},
                                        {{"iphone_d74", {video("v1"), video("v2")}}, {"ipadPro_2018", {video("vpad")}}})}}}});
    // Only the third key of the phone chain has a set, so the walk delivers but the status is
    // fallback.
    const Product laterKeyOnly = product({{"ios", {{kStandard, mediaSet({{"iphone_d73", {shot("d73", 1206, 2622)}}})}}}});
    const Product padOnly = product({{"ios", {{kStandard, mediaSet({{"ipad", {shot("ipad", 1536, 2048)}}})}}}});
    // Duo sets: outer size in landscape, a near miss, the inner size, a
    // phone set; videos of any size.
    const Product duoApp = product({{"ios",
                                     {{kStandard, mediaSet({{"cassatt",
                                                             {shot("outerLand", 2034, 1398), shot("nearMiss", 1397, 2034),
                                                              shot("innerPort", 2007, 2853), shot("outerPort", 1398, 2034)}},
                                                            {"iphone_d73", {shot("d73", 1206, 2622)}}},
                                                           {{"cassatt", {video("vc1"), video("vc2"), video("vc3")}}})}}}});
    // The Duo key exists, but with no screenshot of a Duo size.
    const Product duoWrongSizes =
        product({{"ios",
                  {{kStandard, mediaSet({{"cassatt", {shot("nearMiss", 1397, 2034), shot("phoneSized", 1320, 2868)}},
                                         {"ipad_11", {shot("ipad11", 1668, 2388)}},
                                         {"iphone_d74", {shot("d74", 1320, 2868)}}})}}}});
    // A Mac gets this as native data. A phone or the Duo finds no usable platform; the steps then
    // still list the whole chain as misses, three for the phone and nine for the Duo.
    const Product osxOnly = product({{"osx", {{kStandard, mediaSet({{"mac", {shot("mac", 2880, 1800)}}})}}}});
    const Product noPlatforms = product({});
    // Written with osx first, while the expected note names appletv before osx, so the listing
    // order is by name and not by entry.
    const Product tvAndMac = product({{"osx", {}}, {"appletv", {}}});
    const Product noMedia = product({{"ios", {}}});
    // Both variants use iphone_d74, so only the picture name tells which variant was read. Asking
    // for pp1/abc gives variantLand; asking for pp2/xyz falls back to standard and adds a note.
    // The status stays native, because it depends on the chain step and not on the variant.
    const Product variants = product({{"ios",
                                       {{kStandard, mediaSet({{"iphone_d74", {shot("standard", 1320, 2868)}}})},
                                        {"pp1/abc", mediaSet({{"iphone_d74", {shot("variantLand", 2868, 1320)}}})}}}});
    // There is no standard variant to fall back to. Asking for pp2/xyz then gives the note but no
    // media; asking for the standard gives neither.
    const Product variantOnly = product({{"ios", {{"pp1/abc", mediaSet({{"iphone_d74", {shot("variantOnly", 1320, 2868)}}})}}}});
    const QString variantNote = QStringLiteral("Die gewählte Variante hat keine ios-Daten – Standard verwendet.");

    // For the product with wrong Duo sizes, the folded Duo tries cassatt, iphone_d73 and
    // iphone_d74 and stops at step 3; the unfolded one tries cassatt, ipadPro_2018, ipadPro and
    // ipad_11 and stops at step 4. The folded Duo's own note is expected whether the walk ends
    // native, fallback or missing.
    const QList<Case> cases{
        {"first key delivers",
         phoneApp,
         iPhone,
         kStandard,
         "ios",
         walked(chain, 1, true),
         {"d74a", "d74b"},
         {"v1", "v2"},
         {},
         Status::native},
        {"third key delivers, without videos",
         laterKeyOnly,
         iPhone,
         kStandard,
         "ios",
         walked(chain, 3, true),
         {"d73"},
         {},
         {},
         Status::fallback},
        {"no key of the chain", padOnly, iPhone, kStandard, "ios", walked(chain, 3, false), {}, {}, {}, Status::missing},
        {"empty chain", phoneApp, DeviceConfiguration{bare}, kStandard, "ios", {}, {}, {}, {}, Status::missing},

        // The outer Duo size in either orientation, never the near miss or
        // the inner size; all of the key's videos.
        {"folded Duo",
         duoApp,
         folded,
         kStandard,
         "ios",
         walked(outer, 1, true),
         {"outerLand", "outerPort"},
         {"vc1", "vc2", "vc3"},
         {kOuterNote},
         Status::native},
        {"unfolded Duo",
         duoApp,
         unfolded,
         kStandard,
         "ios",
         walked(inner, 1, true),
         {"innerPort"},
         {"vc1", "vc2", "vc3"},
         {kInnerNote},
         Status::native},
        {"folded Duo ignores its model chain",
         duoApp,
         oddFolded,
         kStandard,
         "ios",
         walked(outer, 1, true),
         {"outerLand", "outerPort"},
         {"vc1", "vc2", "vc3"},
         {kOuterNote},
         Status::native},
        {"unfolded Duo ignores its model chain",
         duoApp,
         oddUnfolded,
         kStandard,
         "ios",
         walked(inner, 1, true),
         {"innerPort"},
         {"vc1", "vc2", "vc3"},
         {kInnerNote},
         Status::native},
        // Screenshots of the wrong size count as not found: the walk goes on
        // to iPhone sets (outer: d73 before d74) or iPad sets (inner).
        {"folded Duo, wrong sizes",
         duoWrongSizes,
         folded,
         kStandard,
         "ios",
         walked(outer, 3, true),
         {"d74"},
         {},
         {kOuterNote},
         Status::fallback},
        {"unfolded Duo, wrong sizes",
         duoWrongSizes,
         unfolded,
         kStandard,
         "ios",
         walked(inner, 4, true),
         {"ipad11"},
         {},
         {kInnerNote},
         Status::fallback},

        // Platforms.
        {"Mac shows iOS data",
         phoneApp,
         mac,
         kStandard,
         "ios",
         walked(macChain, 2, true),
         {"pad"},
         {"vpad"},
         {kMacNote},
         Status::fallback},
        {"Mac on its own data", osxOnly, mac, kStandard, "osx", walked(macChain, 1, true), {"mac"}, {}, {}, Status::native},
        {"Mac-only app on an iPhone",
         osxOnly,
         iPhone,
         kStandard,
         std::nullopt,
         walked(chain, 3, false),
         {},
         {},
         {"Die App ist für dieses Gerät nicht erhältlich (nur osx)."},
         Status::missing},
        {"no platform data",
         noPlatforms,
         iPhone,
         kStandard,
         std::nullopt,
         walked(chain, 3, false),
         {},
         {},
         {"Die App ist für dieses Gerät nicht erhältlich (nur )."},
         Status::missing},
        {"other platforms listed ascending",
         tvAndMac,
         iPhone,
         kStandard,
         std::nullopt,
         walked(chain, 3, false),
         {},
         {},
         {"Die App ist für dieses Gerät nicht erhältlich (nur appletv, osx)."},
         Status::missing},
        // The platform note comes before the configuration's own note.
        {"Mac-only app on the Duo",
         osxOnly,
         folded,
         kStandard,
         std::nullopt,
         walked(outer, 9, false),
         {},
         {},
         {"Die App ist für dieses Gerät nicht erhältlich (nur osx).", kOuterNote},
         Status::missing},

        // Variants.
        {"variant present", variants, iPhone, "pp1/abc", "ios", walked(chain, 1, true), {"variantLand"}, {}, {}, Status::native},
        {"variant missing",
         variants,
         iPhone,
         "pp2/xyz",
         "ios",
         walked(chain, 1, true),
         {"standard"},
         {},
         {variantNote},
         Status::native},
        {"variant and standard missing",
         variantOnly,
         iPhone,
         "pp2/xyz",
         "ios",
         walked(chain, 3, false),
         {},
         {},
         {variantNote},
         Status::missing},
        {"standard without media", variantOnly, iPhone, kStandard, "ios", walked(chain, 3, false), {}, {}, {}, Status::missing},
        {"platform without any variant", noMedia, iPhone, kStandard, "ios", walked(chain, 3, false), {}, {}, {}, Status::missing},
        // The variant note comes after the configuration's note and after
        // the platform note.
        {"variant missing on the Duo",
         variants,
         folded,
         "pp2/xyz",
         "ios",
         walked(outer, 3, true),
         {"standard"},
         {},
         {kOuterNote, variantNote},
         Status::fallback},
        {"variant missing on the Mac",
         phoneApp,
         mac,
         "pp2/xyz",
         "ios",
         walked(macChain, 2, true),
         {"pad"},
         {"vpad"},
         {kMacNote, variantNote},
         Status::fallback},
    };
    for (const Case &c : cases)
        expectChoice(c);
}

// Runs the same calls in both languages. Notes are finished text inside the result, so resolve()
// has to be called while the guard is alive; label() is asked afterwards and follows the language
// of that moment.
TEST(MediaResolver, NotesAndLabelsFollowTheInterfaceLanguage)
{
    // No variants are needed here: the platform entry alone makes the note list osx.
    const Product osxOnly = product({{"osx", {}}});
    const Product duoApp = product(
        {{"ios",
          {{kStandard, mediaSet({{"cassatt", {shot("outer", 1398, 2034)}}, {"iphone_d74", {shot("d74", 1320, 2868)}}})}}}});
    const DeviceConfiguration iPhone{phone()};
    // Only the model is given. The sized label expected below, 1398×2034, shows that the
    // configuration starts out folded.
    const DeviceConfiguration folded{DeviceCatalog::duoModel()};
    const DeviceConfiguration mac{DeviceCatalog::macModel()};
    struct Case {
        bool german;
        QStringList macNotes;
        QStringList iPhoneNotes;
        QString phoneLabel;
        QString duoLabel;
    };
    const QList<Case> cases{
        {true,
         {kMacNote, "Die gewählte Variante hat keine ios-Daten – Standard verwendet."},
         {"Die App ist für dieses Gerät nicht erhältlich (nur osx)."},
         "iPhone 6,9″",
         "iPhone Duo (1398×2034)"},
        {false,
         {"No Mac data in the catalog – showing the iOS data (iPhone/iPad app on the Mac).",
          "The selected variant has no ios data – using the default."},
         {"The app is not available for this device (only osx)."},
         "iPhone 6.9″",
         "iPhone Duo (1398×2034)"},
    };
    for (const Case &c : cases) {
        LanguageGuard language(c.german);
        // One call raises both notes: the product has no osx entry, so the Mac falls back to ios
        // data, and ios has no pp9/none variant, so the standard is used.
        EXPECT_EQ(MediaResolver::resolve(duoApp, mac, "pp9/none").notes, c.macNotes);
        EXPECT_EQ(MediaResolver::resolve(osxOnly, iPhone, kStandard).notes, c.iPhoneNotes);

        const MediaChoice phoneChoice = MediaResolver::resolve(duoApp, iPhone, kStandard);
        ASSERT_TRUE(phoneChoice.pick.has_value());
        EXPECT_EQ(phoneChoice.pick->label(), c.phoneLabel);
        const MediaChoice duoChoice = MediaResolver::resolve(duoApp, folded, kStandard);
        ASSERT_TRUE(duoChoice.pick.has_value());
        EXPECT_EQ(duoChoice.pick->label(), c.duoLabel);
        EXPECT_DOUBLE_EQ(MediaKeys::cornerFactor(duoChoice.pick->key), 0.08);
    }

    // Pages pass the empty key when nothing was chosen.
    const MediaChoice none = MediaResolver::resolve(osxOnly, iPhone, kStandard);
    EXPECT_DOUBLE_EQ(MediaKeys::cornerFactor(none.pick ? none.pick->key : QString()), 0.04);
}

// status() is worked out from the two other fields: a pick with a hit at the first step is native,
// a pick reached after a miss is fallback, and no pick is missing, even when no step was taken at
// all.
TEST(MediaChoice, StatusAndStepIdentity)
{
    const MediaPick first{"iphone_d74", std::nullopt};
    const MediaPick sized{"cassatt", std::array<int, 2>{1398, 2034}};
    struct Case {
        std::optional<MediaPick> pick;
        Steps steps;
        Status status;
    };
    const QList<Case> cases{
        {first, {{first, true}}, Status::native},
        {first, {{sized, false}, {first, true}}, Status::fallback},
        {std::nullopt, {{sized, false}, {first, false}}, Status::missing},
        {std::nullopt, {}, Status::missing},
    };
    for (const Case &c : cases) {
        MediaChoice choice;
        choice.pick = c.pick;
        choice.steps = c.steps;
        EXPECT_EQ(choice.status(), c.status);
    }

    // Steps compare and hash over both fields; a sized pick differs from the
    // same key without a size.
    const MediaChoice::Step a{sized, true};
    EXPECT_EQ(a, (MediaChoice::Step{sized, true}));
    EXPECT_EQ(qHash(a, 7), qHash(MediaChoice::Step{sized, true}, 7));
    EXPECT_NE(a, (MediaChoice::Step{sized, false}));
    EXPECT_NE(a, (MediaChoice::Step{MediaPick{"cassatt", std::nullopt}, true}));
}
