/*
 * Checks how the rows of a device table are merged into models, what each model is called and
 * which media keys it tries in which order. The built-in table is grouped once per interface
 * language and compared entry by entry with a hand-written list; other tests take single steps
 * apart, from chain choice and name merging to the key that decides which rows belong together.
 * Positions in the list are fixed, so a new group shifts the models after it. Names are stored as
 * finished text, so the language guard has to stand before the models are built.
 */
#include "devices/DeviceGrouping.h"
#include "LanguageGuard.h"
#include "MediaKeysOf.h"
#include "catalog/AppLanguage.h"
#include "devices/BuiltInDevices.h"
#include "devices/MediaChains.h"

#include <gtest/gtest.h>

namespace {

struct ExpectedModel {
    // Compared as a whole, down to the last part: the two 1080x2340 phones agree in size, scale,
    // r440 and n, and only their endings keep iPhone 13 mini and iPhone 12 mini apart.
    QString id;
    QString germanName;
    QString germanSize;
    QString englishName;
    QString englishSize;
    // Name of the newest member exactly as the table spells it. Model 1 keeps "iPad Pro 13-inch
    // (M5) (16GB)" here, although its display name drops the memory size and joins M4 with M5.
    QString simulatorName;
};

// The grouped models of the built-in table, largest screen first.
const QList<ExpectedModel> kBuiltInModels{
    {"pad-2064x2752@2-r300-n-75FF89F9", "iPad Pro 13″ (M4/M5)", "13″", "iPad Pro 13″ (M4/M5)", "13″",
     "iPad Pro 13-inch (M5) (16GB)"},
    {"pad-2048x2732@2-r180-n-BC6B4A41", "iPad Air 13″ (M2/M3/M4) · iPad Pro 12,9″ (4./5./6. Gen.)", "12,9″",
     "iPad Air 13″ (M2/M3/M4) · iPad Pro 12.9″ (4th/5th/6th gen.)", "12.9″", "iPad Air 13-inch (M4)"},
    {"pad-1668x2420@2-r300-n-DF237373", "iPad Pro 11″ (M4/M5)", "11,1″", "iPad Pro 11″ (M4/M5)", "11.1″",
     "iPad Pro 11-inch (M5) (16GB)"},
    {"pad-1668x2388@2-r180-n-908A9FB5", "iPad Pro 11″ (2./3./4. Gen.)", "11″", "iPad Pro 11″ (2nd/3rd/4th gen.)", "11″",
     "iPad Pro (11-inch) (4th generation) (16GB)"},
    {"pad-1640x2360@2-r180-n-1D05B7BF", "iPad Air 11″ (M2/M3/M4) · iPad Air (4./5. Gen.)", "10,9″",
     "iPad Air 11″ (M2/M3/M4) · iPad Air (4th/5th gen.)", "10.9″", "iPad Air 11-inch (M4)"},
    {"pad-1640x2360@2-r250-n-754CDA4B", "iPad (10. Gen./A16)", "10,9″", "iPad (10th gen./A16)", "10.9″", "iPad (A16)"},
    {"pad-1620x2160@2-r0-n-s0", "iPad (9. Gen.)", "10,2″", "iPad (9th gen.)", "10.2″", "iPad (9th generation)"},
    {"pad-1488x2266@2-r215-n-6C3E86A6", "iPad mini (6. Gen./A17 Pro)", "8,3″", "iPad mini (6th gen./A17 Pro)", "8.3″",
     "iPad mini (A17 Pro)"},
    {"phone-1320x2868@3-r620-i-EB31C0E2", "iPhone 16/17/18 Pro Max", "6,9″", "iPhone 16/17/18 Pro Max", "6.9″",
     "iPhone 18 Pro Max"},
    {"phone-1290x2796@3-r550-i-35673A77", "iPhone 15/16 Plus · iPhone 14/15 Pro Max", "6,7″",
     "iPhone 15/16 Plus · iPhone 14/15 Pro Max", "6.7″", "iPhone 16 Plus"},
    {"phone-1284x2778@3-r533-n-B1DBC15F", "iPhone 14 Plus · iPhone 13 Pro Max", "6,7″", "iPhone 14 Plus · iPhone 13 Pro Max",
     "6.7″", "iPhone 14 Plus"},
    {"phone-1284x2778@3-r530-n-FD5FF41B", "iPhone 12 Pro Max", "6,7″", "iPhone 12 Pro Max", "6.7″", "iPhone 12 Pro Max"},
    {"phone-1260x2736@3-r620-i-1506CF9E", "iPhone Air", "6,5″", "iPhone Air", "6.5″", "iPhone Air"},
    {"phone-1242x2688@3-r390-n-92FAD0AB", "iPhone 11 Pro Max", "6,5″", "iPhone 11 Pro Max", "6.5″", "iPhone 11 Pro Max"},
    {"phone-1206x2622@3-r620-i-4E5532ED", "iPhone 16/17/18 Pro · iPhone 17", "6,3″", "iPhone 16/17/18 Pro · iPhone 17", "6.3″",
     "iPhone 18 Pro"},
    {"phone-1179x2556@3-r550-i-A6AC96E7", "iPhone 15/16 · iPhone 14/15 Pro", "6,1″", "iPhone 15/16 · iPhone 14/15 Pro", "6.1″",
     "iPhone 16"},
    {"phone-1170x2532@3-r473-n-9A0C207C", "iPhone 16e/17e · iPhone 13/14 · iPhone 13 Pro", "6,1″",
     "iPhone 16e/17e · iPhone 13/14 · iPhone 13 Pro", "6.1″", "iPhone 17e"},
    {"phone-1170x2532@3-r470-n-C97EA923", "iPhone 12 Pro · iPhone 12", "6,1″", "iPhone 12 Pro · iPhone 12", "6.1″",
     "iPhone 12 Pro"},
    {"phone-828x1792@2-r415-n-CF4D2A10", "iPhone 11", "6,1″", "iPhone 11", "6.1″", "iPhone 11"},
    {"phone-1125x2436@3-r390-n-CF2CF315", "iPhone 11 Pro", "5,9″", "iPhone 11 Pro", "5.9″", "iPhone 11 Pro"},
    {"phone-1080x2340@3-r440-n-51C7C897", "iPhone 13 mini", "5,4″", "iPhone 13 mini", "5.4″", "iPhone 13 mini"},
    {"phone-1080x2340@3-r440-n-B189ED7C", "iPhone 12 mini", "5,4″", "iPhone 12 mini", "5.4″", "iPhone 12 mini"},
    {"phone-750x1334@2-r0-n-s0", "iPhone SE (2./3. Gen.)", "4,7″", "iPhone SE (2nd/3rd gen.)", "4.7″",
     "iPhone SE (3rd generation)"},
};

} // namespace

// Sixty-three rows must shrink to twenty-three models. The count check comes before the loop
// because both lists are read with the same index, and a shorter expected list would be read past
// its end.
TEST(DeviceGrouping, BuiltInTableGivesTwentyThreeModelsInBothLanguages)
{
    ASSERT_EQ(BuiltInDevices::current().size(), 63);
    for (bool german : {true, false}) {
        LanguageGuard language(german);
        const QList<DeviceModel> models = DeviceGrouping::models(BuiltInDevices::current());
        ASSERT_EQ(models.size(), kBuiltInModels.size()) << (german ? "German" : "English");
        for (qsizetype i = 0; i < models.size(); ++i) {
            const ExpectedModel &expected = kBuiltInModels[i];
            SCOPED_TRACE(QStringLiteral("model %1 (%2)").arg(i + 1).arg(german ? "German" : "English").toStdString());
            EXPECT_EQ(models[i].id, expected.id);
            EXPECT_EQ(models[i].name, german ? expected.germanName : expected.englishName);
            EXPECT_EQ(models[i].size, german ? expected.germanSize : expected.englishSize);
            EXPECT_EQ(models[i].simulatorName, expected.simulatorName);
            EXPECT_EQ(models[i].family, expected.id.startsWith("pad") ? DeviceFamily::iPad : DeviceFamily::iPhone);
        }
    }
}

TEST(DeviceGrouping, ModelsCarryTheNewestDevicesGeometryShortNameAndMembers)
{
    LanguageGuard language(true);
    const QList<DeviceModel> models = DeviceGrouping::models(BuiltInDevices::current());
    ASSERT_EQ(models.size(), 23);

    // Model 1: one merged name standing for four devices, the newest first.
    EXPECT_EQ(models[0].shortName, "iPad Pro 13″ (M4/M5)");
    // Four rows share one name because cleaning drops the memory size: both M5 rows become M5,
    // both M4 rows become M4, and the two remaining parts merge to M4/M5. The member list still
    // keeps all four raw names.
    EXPECT_EQ(models[0].members, (QStringList{"iPad Pro 13-inch (M5) (16GB)", "iPad Pro 13-inch (M5)",
                                              "iPad Pro 13-inch (M4) (16GB)", "iPad Pro 13-inch (M4)"}));
    // Model 2: two merged names.
    EXPECT_EQ(models[1].shortName, "iPad Air 13″ (M2/M3/M4) …");
    // Model 16: equal runtimes put the larger name first.
    EXPECT_EQ(models[15].members, (QStringList{"iPhone 16", "iPhone 15 Pro", "iPhone 15", "iPhone 14 Pro"}));

    // Model 9 (iPhone 18 Pro Max): geometry of the newest device.
    const DeviceModel::Fallback &max = models[8].fallback;
    EXPECT_EQ(max.pixels, QSizeF(1320, 2868));
    EXPECT_EQ(max.scale, 3);
    EXPECT_EQ(max.cornerRadius, 62);
    EXPECT_EQ(max.bezel, EdgeInsetsF::uniform(18));
    // The radius 62, which is r620 in the identifier, plus the bezel of 18 gives 80 here. Model 7
    // shows that the sum is no general rule: its key says r0, its bezel is 83 and 47, and its
    // outer radius is 48.
    EXPECT_EQ(max.outerRadius, 80);
    // Model 7 (iPad 9th generation): uneven bezel.
    EXPECT_EQ(models[6].fallback.bezel, (EdgeInsetsF{83, 47, 83, 47}));
    EXPECT_EQ(models[6].fallback.outerRadius, 48);

    // Sensors: island models, the sensorless SE and iPads, notches for the rest.
    for (qsizetype i = 0; i < models.size(); ++i) {
        const int number = int(i) + 1;
        // Notch is the default, so only the exceptions are listed. The five island numbers belong
        // to the ids with -i- in the list above; models 1 to 8 are the iPads and 23 is the iPhone
        // SE.
        SensorHousing expected = SensorHousing::notch;
        if (number <= 8 || number == 23)
            expected = SensorHousing::none;
        else if (number == 9 || number == 10 || number == 13 || number == 15 || number == 16)
            expected = SensorHousing::dynamicIsland;
        EXPECT_EQ(models[i].fallback.sensor, expected) << "model " << number;
    }
}

TEST(DeviceGrouping, ChainsFollowFamilyAndPixelSize)
{
    using namespace MediaChains;
    const QList<MediaPick> pad1620 = picks({"ipad_10_5", "ipad", "ipad_11", "ipadPro_2018", "ipadPro"}) + iPhoneLarge();
    const QList<MediaPick> phone58 =
        picks({"iphone_5_8", "iphone_d73", "iphone_6_5", "iphone_d74", "iphone6+", "iphone6", "iphone5", "iphone"});
    // Holds the same eight keys as phone58; only the first four change places, so iphone_6_5 is
    // tried first and iphone_5_8 comes fourth.
    const QList<MediaPick> phone65 =
        picks({"iphone_6_5", "iphone_d74", "iphone_d73", "iphone_5_8", "iphone6+", "iphone6", "iphone5", "iphone"});
    struct Case {
        bool pad;
        int w, h;
        QList<MediaPick> chain;
    };
    // The last case is 1080x2340 turned on its side: it gets the medium chain instead of phone58,
    // so callers have to pass width and height in portrait order.
    const QList<Case> cases{
        {true, 2048, 2732, iPadLarge() + iPhoneLarge()},
        {true, 2064, 2752, iPadLarge() + iPhoneLarge()},
        {true, 1620, 2160, pad1620},
        {true, 1668, 2420, iPadMedium() + iPhoneLarge()},
        {true, 1488, 2266, iPadMedium() + iPhoneLarge()},
        {false, 750, 1334, iPhoneSmall()},
        {false, 1080, 2340, phone58},
        {false, 1125, 2436, phone58},
        {false, 1242, 2688, phone65},
        {false, 1284, 2778, phone65},
        {false, 1260, 2736, iPhoneLarge()},
        {false, 1290, 2796, iPhoneLarge()},
        {false, 1320, 2868, iPhoneLarge()},
        {false, 1206, 2622, iPhoneMedium()},
        {false, 1179, 2556, iPhoneMedium()},
        {false, 2340, 1080, iPhoneMedium()},
    };
    for (const Case &c : cases) {
        // Keys are compared first because their difference reads well in a failure; the comparison
        // after it also covers the required pixel size, which the keys alone would miss.
        EXPECT_EQ(keysOf(DeviceGrouping::chain(c.pad, c.w, c.h)), keysOf(c.chain))
            << (c.pad ? "pad " : "phone ") << c.w << "x" << c.h;
        EXPECT_EQ(DeviceGrouping::chain(c.pad, c.w, c.h), c.chain);
    }
}

TEST(DeviceGrouping, NamesAndSizesInBothLanguages)
{
    struct Case {
        QString input;
        QString german;
        QString english;
    };
    // Traced in German, the first input loses (16GB), its bracketed 12.9-inch becomes 12,9″, and
    // 6th generation becomes 6. Gen. The last one has two spaces in a row, which shrink to one.
    const QList<Case> normalized{
        {"iPad Pro (12.9-inch) (6th generation) (16GB)", "iPad Pro 12,9″ (6. Gen.)", "iPad Pro 12.9″ (6th gen.)"},
        {"iPad Air 11-inch (M2)", "iPad Air 11″ (M2)", "iPad Air 11″ (M2)"},
        {"iPhone SE (3rd generation)", "iPhone SE (3. Gen.)", "iPhone SE (3rd gen.)"},
        {"iPad Pro (11-inch) (1st generation)", "iPad Pro 11″ (1. Gen.)", "iPad Pro 11″ (1st gen.)"},
        {"iPhone  X", "iPhone X", "iPhone X"},
    };
    // Rounded to one decimal, and a zero after the point is dropped: 13.0303 gives 13.0 and prints
    // as 13. 8.25 lies exactly halfway and must go up to 8.3; rounding halves to even would give
    // 8.2.
    const QList<Case> sizes{{"6.8634", "6,9″", "6.9″"},
                            {"13.0303", "13″", "13″"},
                            {"11.0336", "11″", "11″"},
                            {"10.2273", "10,2″", "10.2″"},
                            {"8.25", "8,3″", "8.3″"}};
    for (bool german : {true, false}) {
        LanguageGuard language(german);
        for (const Case &c : normalized)
            EXPECT_EQ(DeviceGrouping::normalize(c.input), german ? c.german : c.english) << c.input.toStdString();
        for (const Case &c : sizes)
            EXPECT_EQ(DeviceGrouping::diagonalText(c.input.toDouble()), german ? c.german : c.english) << c.input.toStdString();
    }

    LanguageGuard language(true);
    struct Merge {
        QStringList input;
        QStringList output;
    };
    // Merging keeps the shared words and joins the differing parts with slashes in number order:
    // 16, 18, 17 becomes 16/17/18, and 9 comes before 10 although text order would put 10 first.
    // Raw names go in, so (16GB) is dropped and its twin disappears.
    const QList<Merge> merges{
        {{"iPhone 16 Pro", "iPhone 18 Pro", "iPhone 17 Pro"}, {"iPhone 16/17/18 Pro"}},
        {{"iPhone 17e", "iPhone 16e"}, {"iPhone 16e/17e"}},
        {{"iPad Air (5th generation)", "iPad Air (4th generation)"}, {"iPad Air (4./5. Gen.)"}},
        {{"iPad mini (A17 Pro)", "iPad mini (6th generation)"}, {"iPad mini (6. Gen./A17 Pro)"}},
        // Parts sort by the value of their digit runs, and repeat only once.
        {{"iPad (10th generation)", "iPad (9th generation)", "iPad (10th generation) (16GB)"}, {"iPad (9./10. Gen.)"}},
        // Different kinds of names never merge.
        {{"iPad (A16)", "iPad", "iPad (A15)"}, {"iPad (A15/A16)", "iPad"}},
        {{"iPhone 11 Pro Max"}, {"iPhone 11 Pro Max"}},
        {{}, {}},
    };
    for (const Merge &m : merges)
        EXPECT_EQ(DeviceGrouping::names(m.input), m.output) << m.input.join(", ").toStdString();
}

// Ties the key of a single row to the identifier of its model: the first three expected keys are
// the ids of models 9, 7 and 17 in the list above.
TEST(DeviceGrouping, GroupKeysAndTheFoldableDevice)
{
    const QList<DeviceSpec> &table = BuiltInDevices::current();
    auto spec = [&](const QString &name) {
        for (const DeviceSpec &s : table) {
            if (s.name == name)
                return s;
        }
        // ASSERT macros return without a value and cannot be used in a lambda that returns one. So
        // the failure is recorded, and an empty row lets the remaining checks run.
        ADD_FAILURE() << "no spec " << name.toStdString();
        return DeviceSpec();
    };
    EXPECT_EQ(spec("iPhone 16 Pro Max").groupKey(), "phone-1320x2868@3-r620-i-EB31C0E2");
    EXPECT_EQ(spec("iPad (9th generation)").groupKey(), "pad-1620x2160@2-r0-n-s0");
    EXPECT_EQ(spec("iPhone 13").groupKey(), "phone-1170x2532@3-r473-n-9A0C207C");
    // Without a mask the sensor class tells devices apart.
    DeviceSpec unmasked{"iPhone X", false, 1125, 2436, 3.9, 458, 0.25, false, 2, "", 11, {}, 0};
    // The scale 3.9 is cut to 3, while the radius 0.25 counts in tenths as 2.5 and rounds up to 3.
    // The sensor class 2 becomes s2, in the place where masked devices carry their eight-character
    // ending.
    EXPECT_EQ(unmasked.groupKey(), "phone-1125x2436@3-r3-n-s2");

    // "iPhone Duo" never becomes a grouped model, whatever its data.
    const QList<DeviceModel> models = DeviceGrouping::models({spec("iPhone Duo"), spec("iPhone Air")});
    ASSERT_EQ(models.size(), 1);
    EXPECT_EQ(models.first().name, "iPhone Air");
    EXPECT_TRUE(DeviceGrouping::models(QList<DeviceSpec>()).isEmpty());
}
