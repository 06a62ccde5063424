/*
 * Pins down the small value types that grouping and media lookup build on: which raw texts name a
 * family or orientation, when two models or media picks count as equal, which keys each fixed
 * chain holds, and how keys turn into labels and corner factors. Chain order carries meaning,
 * because a chain is read from front to back and an earlier key wins. Labels depend on the
 * language guard in force at the time of the call; raw values, hashes and corner factors are
 * tested without one.
 */
#include "LanguageGuard.h"
#include "MediaKeysOf.h"
#include "catalog/AppLanguage.h"
#include "devices/DeviceFamily.h"
#include "devices/DeviceModel.h"
#include "devices/DeviceOrientation.h"
#include "devices/MediaChains.h"
#include "devices/MediaKeys.h"
#include "devices/MediaPick.h"

#include <QSet>
#include <gtest/gtest.h>

// Matching is case-sensitive and a miss gives an empty optional, not a default family: iphone, Mac
// and landscaperight are all refused.
TEST(DeviceRecords, FamilyAndOrientationReadOnlyTheirExactRawValues)
{
    struct Case {
        QString text;
        std::optional<DeviceFamily> family;
    };
    const QList<Case> cases{{"iPhone", DeviceFamily::iPhone},
                            {"duo", DeviceFamily::duo},
                            {"iPad", DeviceFamily::iPad},
                            {"mac", DeviceFamily::mac},
                            {"iphone", std::nullopt},
                            {"Mac", std::nullopt},
                            {"", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(DeviceFamilies::fromRawValue(c.text), c.family) << c.text.toStdString();

    EXPECT_EQ(DeviceFamilies::all(),
              (QList<DeviceFamily>{DeviceFamily::iPhone, DeviceFamily::duo, DeviceFamily::iPad, DeviceFamily::mac}));
    QStringList titles;
    for (DeviceFamily family : DeviceFamilies::all())
        titles.append(DeviceFamilies::shortTitle(family));
    EXPECT_EQ(titles, (QStringList{"iPhone", "Duo", "iPad", "Mac"}));
    EXPECT_EQ(qHash(DeviceFamily::duo, 7), qHash(QStringLiteral("duo"), 7));

    EXPECT_EQ(DeviceOrientations::fromRawValue("landscapeLeft"), DeviceOrientation::landscapeLeft);
    EXPECT_EQ(DeviceOrientations::fromRawValue("landscaperight"), std::nullopt);
    EXPECT_EQ(DeviceOrientations::rawValue(DeviceOrientation::landscapeRight), "landscapeRight");
}

// Equality and hash look at the id alone, and they have to agree, since a set finds an equal model
// only if its hash matches too. The changed name and family leave one entry in the set; the id
// ending in s1 makes a different model.
TEST(DeviceRecords, ModelsAreEqualByIdentifierAlone)
{
    DeviceModel a;
    a.id = "phone-1x2@3-r0-n-s0";
    a.name = "One";
    DeviceModel b = a;
    b.name = "Other";
    b.family = DeviceFamily::iPad;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a, 3), qHash(b, 3));
    EXPECT_EQ(QSet<DeviceModel>({a, b}).size(), 1);
    b.id = "phone-1x2@3-r0-n-s1";
    EXPECT_NE(a, b);
}

// A missing size is a value of its own, not a wildcard: the same key with and without 1398x2034
// stays two entries in the set, and the repeated one is dropped.
TEST(DeviceRecords, PickWithoutSizeDiffersFromPickWithSize)
{
    const MediaPick any{"cassatt", std::nullopt};
    const MediaPick sized{"cassatt", std::array<int, 2>{1398, 2034}};
    EXPECT_NE(any, sized);
    EXPECT_EQ(sized, (MediaPick{"cassatt", std::array<int, 2>{1398, 2034}}));
    EXPECT_EQ(QSet<MediaPick>({any, sized, any}).size(), 2);
}

TEST(DeviceRecords, ChainsHoldTheirKeysInOrder)
{
    using namespace MediaChains;
    const QStringList large{"iphone_d74", "iphone_6_5", "iphone_d73", "iphone_5_8", "iphone6+", "iphone6", "iphone5", "iphone"};
    const QStringList medium{"iphone_d73", "iphone_d74", "iphone_6_5", "iphone_5_8", "iphone6+", "iphone6", "iphone5", "iphone"};
    const QStringList padLarge{"ipadPro_2018", "ipadPro", "ipad_11", "ipad_10_5", "ipad"};
    EXPECT_EQ(keysOf(iPhoneLarge()), large);
    EXPECT_EQ(keysOf(iPhoneMedium()), medium);
    EXPECT_EQ(keysOf(iPhoneSmall()),
              (QStringList{"iphone6", "iphone6+", "iphone_5_8", "iphone_d73", "iphone_6_5", "iphone_d74", "iphone5", "iphone"}));
    EXPECT_EQ(keysOf(iPadLarge()), padLarge);
    EXPECT_EQ(keysOf(iPadMedium()), (QStringList{"ipad_11", "ipadPro_2018", "ipadPro", "ipad_10_5", "ipad"}));

    ASSERT_EQ(duoOuterChain().size(), 9);
    EXPECT_EQ(duoOuterChain().first(), (MediaPick{"cassatt", std::array<int, 2>{1398, 2034}}));
    EXPECT_EQ(keysOf(duoOuterChain().mid(1)), medium);

    // Fourteen entries are one sized pick, five iPad keys and eight iPhone keys, in that order;
    // the outer chain has nine, the sized pick and the eight medium keys.
    ASSERT_EQ(duoInnerChain().size(), 14);
    EXPECT_EQ(duoInnerChain().first(), (MediaPick{"cassatt", std::array<int, 2>{2007, 2853}}));
    EXPECT_EQ(keysOf(duoInnerChain().mid(1)), padLarge + large);

    // The two cassatt entries are the only sized picks of any static chain.
    for (const auto *chain : {&iPhoneLarge(), &iPhoneMedium(), &iPhoneSmall(), &iPadLarge(), &iPadMedium()}) {
        for (const MediaPick &pick : *chain)
            EXPECT_FALSE(pick.pixels.has_value()) << pick.key.toStdString();
    }
    EXPECT_EQ(picks({"a", "b"}), (QList<MediaPick>{{"a", std::nullopt}, {"b", std::nullopt}}));
}

TEST(DeviceRecords, LabelsFollowTheInterfaceLanguage)
{
    struct Case {
        MediaPick pick;
        QString german;
        QString english;
        QString shortGerman;
    };
    // The sized cassatt pick adds its pixels to the label. appleWatch_ultra_2 gets its prefix
    // spelled out and its underscores turned into spaces, while tv_4,5 comes back unchanged in
    // both languages, comma included.
    const QList<Case> cases{
        {{"iphone_d74", std::nullopt}, "iPhone 6,9″", "iPhone 6.9″", "6,9″"},
        {{"iphone_6_5", std::nullopt}, "iPhone 6,5″", "iPhone 6.5″", "6,5″"},
        {{"iphone5", std::nullopt}, "iPhone 4″", "iPhone 4″", "4″"},
        {{"cassatt", std::array<int, 2>{1398, 2034}}, "iPhone Duo (1398×2034)", "iPhone Duo (1398×2034)", "Duo"},
        {{"ipad_10_5", std::nullopt}, "iPad 10,5″", "iPad 10.5″", "iPad 10,5″"},
        {{"mac", std::nullopt}, "Mac", "Mac", "Mac"},
        {{"appleWatch_ultra_2", std::nullopt}, "Apple Watch ultra 2", "Apple Watch ultra 2", "Apple Watch ultra 2"},
        {{"appleWatch", std::nullopt}, "Apple Watch", "Apple Watch", "Apple Watch"},
        {{"tv_4,5", std::nullopt}, "tv_4,5", "tv_4,5", "tv_4,5"},
    };
    for (bool german : {true, false}) {
        LanguageGuard language(german);
        for (const Case &c : cases) {
            EXPECT_EQ(c.pick.label(), german ? c.german : c.english) << c.pick.key.toStdString();
            // Short labels are checked in German only. They take a bare key, so the sized Duo pick
            // gives just Duo without its pixels.
            if (german) {
                EXPECT_EQ(MediaKeys::shortLabel(c.pick.key), c.shortGerman) << c.pick.key.toStdString();
            }
        }
    }
    EXPECT_EQ(MediaKeys::labels().size(), 17);
}

TEST(DeviceRecords, CornerFactorByExactKey)
{
    // Keys match exactly, so IPHONE_D74 gets 0.04 instead of 0.1279. The same 0.04 is expected for
    // iphone6+ and ipad, so this value alone does not tell a known key from an unknown one.
    const QList<std::pair<QString, double>> cases{
        {"iphone_d74", 0.1279}, {"iphone_5_8", 0.1279}, {"cassatt", 0.08}, {"mac", 0.02},       {"appleTV", 0.02},
        {"iphone6+", 0.04},     {"ipad", 0.04},         {"", 0.04},        {"IPHONE_D74", 0.04}};
    for (const auto &[key, factor] : cases)
        EXPECT_DOUBLE_EQ(MediaKeys::cornerFactor(key), factor) << key.toStdString();
}
