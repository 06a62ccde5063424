/*
 * Tests how device geometry, masks and hulls are read from an Xcode folder tree, and what is
 * answered when parts of it are absent or damaged. Most tests fill a temporary XcodeFixture with
 * device types and hulls, point an AppleDeviceLibrary at its root and compare the device, border
 * or spec list that comes back. The library caches its answers, so files have to be in place
 * before the first question, except where caching itself is tested. Small helpers build the
 * dictionaries and, for damaged lists, the raw bytes of a binary property list.
 */
#include "XcodeFixture.h"

#include "devices/AppleDeviceLibrary.h"
#include "devices/DeviceGrouping.h"
#include "devices/PropertyList.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <limits>
#include <thread>

namespace {

using Format = XcodeFixture::Format;

const QString kName = QStringLiteral("iPhone Test");

// Tags a number as NegativeInteger, the form these tests use whenever a property list is to hold
// an integer below zero. Negative reals, such as the scale -3.0, are passed as plain doubles.
QVariant negative(qint64 value)
{
    return QVariant::fromValue(NegativeInteger{value});
}

// A model whose built-in geometry differs from every fixture device.
DeviceModel modelFor(const std::optional<QString> &simulatorName, const QString &id = QStringLiteral("test"))
{
    DeviceModel model;
    // Tests that put different models to the same library give each its own id; the others ask
    // about a single model and keep the default.
    model.id = id;
    model.simulatorName = simulatorName;
    // The tests recognise a fallback by its 100 by 200 pixels, scale 2 and corner radius 7. The
    // radius can also turn up in a device read from Xcode, when that device's own radius is
    // missing or unusable.
    model.fallback = DeviceModel::Fallback{QSizeF(100, 200), 2, 7, EdgeInsetsF::uniform(5), 9, SensorHousing::none};
    return model;
}

// Gives the dictionary that belongs under the "capabilities" key of the file, not the whole file.
// The "no capabilities key" case writes it bare, and the device type is then refused.
QVariantMap capabilities(const QVariantMap &screen = XcodeFixture::screen(1320, 2868, 3, 460))
{
    return {{"ScreenDimensionsCapability", screen}, {"DeviceCornerRadius", 55.0}};
}

QVariantMap profile(const QVariantMap &extra = {})
{
    // The extras are inserted after the default, so an entry in extra with the same key replaces
    // it.
    QVariantMap map{{"modelIdentifier", "iPhone17,2"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The copy ends at the first NUL, which suits JSON text. Bytes with a NUL inside need the
// QByteArray constructor with an explicit length, as in the binary list tests.
QByteArray json(const char *text)
{
    return QByteArray(text);
}

// A binary property list written byte by byte (the library's writer cannot
// put a NUL into a text): the objects in order, the first one the root,
// one-byte offsets and references.
QByteArray binaryPlist(const QList<QByteArray> &objects)
{
    // The parts follow each other as 8 header bytes, the objects, the offset table and a 32-byte
    // trailer. For the single object ascii("ab") the object starts at 8 and takes 3 bytes, the
    // table is at 11 with one entry, and the trailer runs from 12 to the end at 44.
    QByteArray bytes = "bplist00";
    QByteArray offsets;
    for (const QByteArray &object : objects) {
        // Taken before the object is appended, so it is the object's start. One byte holds at most
        // 255, so every object must start below 256. The longest list in these tests starts its
        // last object at 8 + 3 + 27 = 38.
        offsets.append(char(bytes.size()));
        bytes.append(object);
    }
    const qsizetype tableAt = bytes.size();
    bytes.append(offsets);
    // Fills the eight bytes from the last to the first, taking the lowest byte of the value and
    // shifting it out each time. The value 3 thus becomes seven zero bytes and a 3, the byte order
    // the format asks for.
    const auto bigEndian64 = [](quint64 value) {
        QByteArray out(8, 0);
        for (int i = 7; i >= 0; --i, value >>= 8)
            out[i] = char(value & 0xFF);
        return out;
    };
    // The trailer starts here and must be the last 32 bytes, because a reader finds the table and
    // the root from the end of the data. Its parts are 6 + 1 + 1 + 8 + 8 + 8 bytes, in this order.
    bytes.append(QByteArray(6, 0));
    bytes.append(char(1)); // offset width
    bytes.append(char(1)); // reference width
    bytes.append(bigEndian64(quint64(objects.size())));
    bytes.append(bigEndian64(0)); // root
    bytes.append(bigEndian64(quint64(tableAt)));
    return bytes;
}

// Objects of a binary list: an ASCII string, a UTF-16 string, a dictionary
// of one entry (references to the key and the value object).
QByteArray ascii(const QByteArray &text)
{
    // The high half of the marker byte, 5, means an ASCII string and the low half is its length,
    // so three characters give 0x53. This holds up to 14 characters: 15 in the low half announces
    // a separate length object, and larger sizes would spill into the type bits.
    return char(0x50 | text.size()) + text;
}
QByteArray utf16(const QString &text)
{
    // The length counts UTF-16 units, not bytes, and has the same limit of 14. Each unit follows
    // with its high byte first, so "a" becomes 0x61 0x00 0x61.
    QByteArray out(1, char(0x60 | text.size()));
    for (const QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}
QByteArray oneEntryDictionary(int keyRef, int valueRef)
{
    // 0xD1 marks a dictionary with one entry, followed by the key reference and then the value
    // reference. References are positions in the object list given to binaryPlist: with (1, 2) as
    // the first object, the key is the second object and the value the third.
    return QByteArray(1, char(0xD1)) + char(keyRef) + char(valueRef);
}

// A hull with all the parts the reader knows, every image a small PDF.
void writeFullHull(const XcodeFixture &fixture, const QString &hull)
{
    // Several parts are broken on purpose, and the hull tests count on it. The left piece names a
    // PDF that is never written. Of the six inputs only the first two are usable: the third has no
    // PDF, the fourth no offsets, the fifth no "normal" offset, and the last is not an object. The
    // second gives nothing but y, so that the defaults for the rest show.
    const QString folder = fixture.hullFolder(hull);
    XcodeFixture::writeFile(folder + "/chrome.json", json(R"({
        "images": {
            "sizing": {"topHeight": 18, "leftWidth": 19, "bottomHeight": 20, "rightWidth": 21},
            "devicePadding": {"top": 1, "left": 2, "bottom": 3, "right": 4},
            "composite": "body",
            "topLeft": "tl", "top": "t", "topRight": "tr", "right": "r",
            "bottomRight": "br", "bottom": "b", "bottomLeft": "bl", "left": "missing-piece"
        },
        "paths": {"simpleOutsideBorder": {"cornerRadiusX": 80}},
        "inputs": [
            {"image": "button", "anchor": "right", "align": "center", "onTop": true,
             "offsets": {"normal": {"x": -2, "y": 300}}},
            {"image": "button", "offsets": {"normal": {"y": 12}}},
            {"image": "no-such-button", "offsets": {"normal": {"x": 1, "y": 1}}},
            {"image": "button"},
            {"image": "button", "offsets": {"rollover": {"x": 1, "y": 1}}},
            "not an object"
        ]
    })"));
    XcodeFixture::writePdf(folder + "/body.pdf", QSizeF(476, 992));
    for (const char *piece : {"tl", "t", "tr", "r", "br", "b", "bl"})
        XcodeFixture::writePdf(folder + "/" + piece + ".pdf", QSizeF(60, 60));
    XcodeFixture::writePdf(folder + "/button.pdf", QSizeF(6, 100));
}

} // namespace

// Both formats must give the same values. The -1 inside the list checks that negative numbers are
// put right in nested values too, not just at the top level.
TEST(AppleDeviceLibrary, PropertyListsInBothFormats)
{
    XcodeFixture fixture;
    const QVariantMap content{{"int", 5},
                              {"negative", negative(-3)},
                              {"real", 2.5},
                              {"text", "x"},
                              {"flag", true},
                              {"list", QVariantList{1, negative(-1)}},
                              {"dict", QVariantMap{{"inner", "y"}}}};
    for (Format format : {Format::xml, Format::binary}) {
        const QString path = fixture.root() + (format == Format::xml ? "/a.plist" : "/b.plist");
        XcodeFixture::writePlist(path, content, format);
        const auto read = PropertyList::read(path);
        ASSERT_TRUE(read.has_value());
        const QVariantMap map = read->toMap();
        EXPECT_EQ(map.value("int"), QVariant(qint64(5)));
        // The reader gives negative integers as huge unsigned values: they
        // must arrive as the negative number, never as a large positive one.
        EXPECT_EQ(map.value("negative"), QVariant(qint64(-3)));
        EXPECT_EQ(map.value("real"), QVariant(2.5));
        EXPECT_EQ(map.value("text"), QVariant("x"));
        EXPECT_EQ(map.value("flag"), QVariant(true));
        EXPECT_EQ(map.value("list").toList(), (QVariantList{qint64(1), qint64(-1)}));
        EXPECT_EQ(map.value("dict").toMap().value("inner"), QVariant("y"));
    }
    // The text breaks off inside the dictionary. A damaged file and a missing one give the same
    // empty result, so a caller cannot tell them apart by it.
    XcodeFixture::writeFile(fixture.root() + "/broken.plist", "<plist><dict><key>a</key>");
    EXPECT_FALSE(PropertyList::read(fixture.root() + "/broken.plist").has_value());
    EXPECT_FALSE(PropertyList::read(fixture.root() + "/missing.plist").has_value());
}

TEST(AppleDeviceLibrary, WithoutXcodeEverythingIsBuiltIn)
{
    XcodeFixture fixture;
    AppleDeviceLibrary library(fixture.root());
    EXPECT_EQ(library.profilesURL(), fixture.root() + "/Library/Developer/CoreSimulator/Profiles/DeviceTypes");
    EXPECT_EQ(library.chromeURL(), fixture.root() + "/Library/Developer/DeviceKit/Chrome");
    // With no device types there is no list at all. An empty list means something else: device
    // types were found, but none passed the runtime filter, as in the "nothing runs" case further
    // down.
    EXPECT_FALSE(library.supportedSpecs().has_value());

    const AppleDevice device = library.device(modelFor(kName));
    EXPECT_EQ(device.source, AppleDevice::Source::builtIn);
    EXPECT_EQ(device.pixels, QSizeF(100, 200));
    EXPECT_EQ(device.scale, 2);
    EXPECT_EQ(device.cornerRadius, 7);
    EXPECT_FALSE(device.ppi || device.modelIdentifier || device.mask || device.secondaryMask || device.sensorBar
                 || device.chrome);
    EXPECT_EQ(library.xcodeModelCount({modelFor(kName), modelFor(std::nullopt, "other")}), 0);

    // An empty name, a hull that does not exist and a name that would leave the folder all get the
    // default border, 18 on each side with radius 70. The result is present in all three cases.
    for (const QString &hull : {QString(), QStringLiteral("phone"), QStringLiteral("../phone")}) {
        const auto border = library.chromeBorder(hull);
        ASSERT_TRUE(border) << hull.toStdString();
        EXPECT_EQ(border->bezel, EdgeInsetsF::uniform(18)) << hull.toStdString();
        EXPECT_EQ(border->radius, 70) << hull.toStdString();
    }
}

// Each failing row spoils one required thing and leaves the rest in order. The fallback is taken
// as a whole: a width of -1320 gives 100 by 200 pixels at scale 2, never a built-in width beside
// the height from Xcode.
TEST(AppleDeviceLibrary, RequiredDataDecideBetweenXcodeAndFallback)
{
    using Setup = std::function<void(const XcodeFixture &)>;
    struct Case {
        const char *what;
        Setup setup;
        std::optional<QString> simulatorName;
        bool fromXcode;
    };
    // The parameters are variants so that a row can pass an integer, a real, a text or a tagged
    // negative number for any of the three values.
    const auto screen = [](QVariant w, QVariant h, QVariant s) { return capabilities(XcodeFixture::screen(w, h, s)); };
    const QList<Case> cases{
        {"complete XML", [](auto &f) { f.addDeviceType(kName, capabilities(), profile()); }, kName, true},
        {"complete binary", [](auto &f) { f.addDeviceType(kName, capabilities(), profile(), Format::binary); }, kName, true},
        {"numeric texts", [&](auto &f) { f.addDeviceType(kName, screen("1320", "2868", "3"), profile()); }, kName, true},
        {"no simulator name", [](auto &f) { f.addDeviceType(kName, capabilities(), profile()); }, std::nullopt, false},
        {"no capabilities file", [](auto &f) { f.addDeviceType(kName, QVariant(), profile()); }, kName, false},
        {"no profile file", [](auto &f) { f.addDeviceType(kName, capabilities(), QVariant()); }, kName, false},
        {"capabilities not a dictionary", [](auto &f) { f.addDeviceType(kName, QVariantList{QVariant(1)}, profile()); }, kName,
         false},
        {"no capabilities key",
         [](auto &f) {
             // The invalid QVariant makes the fixture leave the capabilities file out. It is then
             // written by hand without the outer key, so the right values are there, but one level
             // too high.
             f.addDeviceType(kName, QVariant(), profile());
             XcodeFixture::writePlist(f.deviceTypeFolder(kName) + "/capabilities.plist", capabilities(), Format::xml);
         },
         kName, false},
        {"broken capabilities",
         [](auto &f) {
             f.addDeviceType(kName, QVariant(), profile());
             XcodeFixture::writeFile(f.deviceTypeFolder(kName) + "/capabilities.plist", "not a plist");
         },
         kName, false},
        {"profile not a dictionary", [](auto &f) { f.addDeviceType(kName, capabilities(), QVariantList{}); }, kName, false},
        {"no screen dimensions",
         [](auto &f) {
             f.addDeviceType(kName, QVariantMap{{"DeviceCornerRadius", 55.0}}, profile());
         },
         kName, false},
        {"no height",
         [](auto &f) {
             // Starts from a complete screen dictionary and removes one key, so the height is the
             // only thing missing.
             QVariantMap dims = XcodeFixture::screen(1320, 2868, 3);
             dims.remove("main-screen-height");
             f.addDeviceType(kName, capabilities(dims), profile());
         },
         kName, false},
        {"scale 0", [&](auto &f) { f.addDeviceType(kName, screen(1320, 2868, 0), profile()); }, kName, false},
        {"negative scale", [&](auto &f) { f.addDeviceType(kName, screen(1320, 2868, negative(-3)), profile()); }, kName, false},
        {"negative real scale", [&](auto &f) { f.addDeviceType(kName, screen(1320, 2868, -3.0), profile()); }, kName, false},
        {"infinite scale text", [&](auto &f) { f.addDeviceType(kName, screen(1320, 2868, "inf"), profile()); }, kName, false},
        {"negative width", [&](auto &f) { f.addDeviceType(kName, screen(negative(-1320), 2868, 3), profile()); }, kName, false},
        {"zero height", [&](auto &f) { f.addDeviceType(kName, screen(1320, 0, 3), profile()); }, kName, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every row gets its own folder tree and its own library, so neither files nor cached
        // answers carry over. The setup has to run before the first call of device(), which reads
        // the files.
        XcodeFixture fixture;
        c.setup(fixture);
        AppleDeviceLibrary library(fixture.root());
        const AppleDevice device = library.device(modelFor(c.simulatorName));
        if (c.fromXcode) {
            EXPECT_EQ(device.source, AppleDevice::Source::xcode);
            EXPECT_EQ(device.pixels, QSizeF(1320, 2868));
            EXPECT_EQ(device.scale, 3);
            EXPECT_EQ(device.modelIdentifier, "iPhone17,2");
        } else {
            EXPECT_EQ(device.source, AppleDevice::Source::builtIn);
            EXPECT_EQ(device.pixels, QSizeF(100, 200));
            EXPECT_EQ(device.scale, 2);
        }
    }
}

// A text or key with U+0000 inside cannot come from a device folder in
// working order: the list reads as damaged, never as a text cut short, and a
// device type with one falls back to the built-in data.
TEST(AppleDeviceLibrary, NulInsideABinaryListTextIsDamageNotAnAbort)
{
    // The NUL is added as a QChar because a conversion from a C string would stop in front of it.
    // Passed through utf16 the key becomes 0x62 0x00 0x61 0x00 0x00, with the NUL counted in the
    // length.
    const QString nulKey = QStringLiteral("a") + QChar(0);
    struct Case {
        const char *what;
        QByteArray bytes;
        std::optional<QVariant> read;
    };
    // The damaged rows cover strings and keys, each in ASCII and in UTF-16. The clean rows use the
    // same builders and must succeed, which shows that the NUL is what gets the others refused and
    // not a mistake in the hand-made bytes.
    const Case cases[] = {
        {"string", binaryPlist({ascii(QByteArray("a\0b", 3))}), std::nullopt},
        {"UTF-16 string", binaryPlist({utf16(nulKey)}), std::nullopt},
        {"ASCII key", binaryPlist({oneEntryDictionary(1, 2), ascii(QByteArray("a\0", 2)), ascii("x")}), std::nullopt},
        {"UTF-16 key", binaryPlist({oneEntryDictionary(1, 2), utf16(nulKey), ascii("x")}), std::nullopt},
        // The same lists without the NUL read normally.
        {"clean UTF-16 key", binaryPlist({oneEntryDictionary(1, 2), utf16("a"), ascii("x")}), QVariantMap{{"a", "x"}}},
        {"clean string", binaryPlist({ascii("ab")}), QVariant("ab")},
        // A leading U+FEFF is a character of the text, not a byte-order mark.
        {"leading U+FEFF", binaryPlist({utf16(QString(QChar(0xFEFF)) + "a")}), QVariant(QString(QChar(0xFEFF)) + "a")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PropertyList::parse(c.bytes), c.read);
    }

    // The same damage is now met inside a device folder. The profile is intact, so the
    // capabilities file alone causes the fallback. Its key has 12 letters and the NUL, 13 units in
    // all, which still fits the short length of the marker byte.
    XcodeFixture fixture;
    fixture.addDeviceType(kName, QVariant(), profile(), Format::binary);
    XcodeFixture::writeFile(fixture.deviceTypeFolder(kName) + "/capabilities.plist",
                            binaryPlist({oneEntryDictionary(1, 2), utf16("capabilities" + QString(QChar(0))), ascii("x")}));
    AppleDeviceLibrary library(fixture.root());
    const AppleDevice device = library.device(modelFor(kName));
    EXPECT_EQ(device.source, AppleDevice::Source::builtIn);
    EXPECT_EQ(device.pixels, QSizeF(100, 200));
}

// Damage in an optional field costs that field and not the device. A missing or unusable radius
// takes the model's 7, but a radius of 0 is a real value and stays 0. Pitch and model identifier
// have no substitute and stay unset, as with the number 12 given as an identifier. A pitch of
// 458.9 is cut to 458, not rounded to 459.
TEST(AppleDeviceLibrary, OptionalFieldsAndMendedValues)
{
    struct Case {
        const char *what;
        QVariant pitch;  // invalid: key left out
        QVariant radius; // invalid: key left out
        QVariant modelIdentifier;
        std::optional<int> ppi;
        double cornerRadius;
        std::optional<QString> identifier;
    };
    // Numbers no real device has are damage (see DeviceBoundsTest).
    const QList<Case> cases{
        {"all present", 460, 55.0, "iPhone17,2", 460, 55, "iPhone17,2"},
        {"fractional pitch truncates", 458.9, 39.5, "x", 458, 39.5, "x"},
        {"pitch as text", "326", "41.5", "x", 326, 41.5, "x"},
        {"missing", QVariant(), QVariant(), QVariant(), std::nullopt, 7, std::nullopt},
        {"square corners", QVariant(), 0.0, 12, std::nullopt, 0, std::nullopt},
        {"of no numeric kind", "abc", QVariantList{}, "x", std::nullopt, 7, "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XcodeFixture fixture;
        QVariantMap caps{{"ScreenDimensionsCapability", XcodeFixture::screen(1320, 2868, 3, c.pitch)}};
        if (c.radius.isValid())
            caps.insert("DeviceCornerRadius", c.radius);
        // In the "missing" row this map stays empty. An empty dictionary still counts as a
        // readable profile, so the device must come from Xcode all the same.
        QVariantMap prof;
        if (c.modelIdentifier.isValid())
            prof.insert("modelIdentifier", c.modelIdentifier);
        fixture.addDeviceType(kName, caps, prof);
        AppleDeviceLibrary library(fixture.root());
        const AppleDevice device = library.device(modelFor(kName));
        // This must hold before the fields are compared, since a fallback device would also show
        // radius 7. A failure here ends the whole test, not just the row.
        ASSERT_EQ(device.source, AppleDevice::Source::xcode);
        EXPECT_EQ(device.ppi, c.ppi);
        EXPECT_EQ(device.cornerRadius, c.cornerRadius);
        EXPECT_EQ(device.modelIdentifier, c.identifier);
    }
}

// Without a sensor image name there is no sensor, whatever the island key says. With a name, the
// key must be the boolean true to give a Dynamic Island; a missing key, false and the integer 1
// all give a notch.
TEST(AppleDeviceLibrary, SensorFollowsTheProfileNotTheImage)
{
    struct Case {
        bool sensorName;
        QVariant island; // invalid: key left out
        SensorHousing expected;
    };
    const QList<Case> cases{
        {true, QVariant(), SensorHousing::notch}, {true, true, SensorHousing::dynamicIsland},
        {true, false, SensorHousing::notch},      {true, 1, SensorHousing::notch},
        {false, true, SensorHousing::none},       {false, QVariant(), SensorHousing::none},
    };
    for (const Case &c : cases) {
        XcodeFixture fixture;
        QVariantMap caps = capabilities();
        if (c.island.isValid())
            caps.insert("DeviceSupportsDynamicIsland", c.island);
        // The sensor image itself is never written: its name alone counts.
        fixture.addDeviceType(kName, caps, c.sensorName ? profile({{"sensorBarImage", "sensor_bar_4"}}) : profile());
        AppleDeviceLibrary library(fixture.root());
        const AppleDevice device = library.device(modelFor(kName));
        EXPECT_EQ(device.sensor, c.expected) << c.sensorName << " " << c.island.toString().toStdString();
        // The kind of sensor and its picture are separate results: the kind comes from the two
        // keys, while the picture needs the PDF, which no row provides.
        EXPECT_FALSE(device.sensorBar.has_value());
    }
}

TEST(AppleDeviceLibrary, MasksComeFromTheirPdfs)
{
    XcodeFixture fixture;
    // The profile names its images without an extension: "MASK-1" stands for the file MASK-1.pdf
    // in the device type's own folder.
    fixture.addDeviceType(kName, capabilities(), profile({{"framebufferMask", "MASK-1"}, {"sensorBarImage", "sensor_bar_5"}}),
                          Format::binary);
    const QString folder = fixture.deviceTypeFolder(kName);
    XcodeFixture::writePdf(folder + "/MASK-1.pdf", QSizeF(440, 956));
    XcodeFixture::writePdf(folder + "/sensor_bar_5.pdf", QSizeF(126, 37));
    // Written before Alpha.pdf on purpose, so that picking the first file created would give 50 by
    // 50 and fail the check on the secondary mask.
    XcodeFixture::writePdf(folder + "/zeta.pdf", QSizeF(50, 50));
    XcodeFixture::writePdf(folder + "/Alpha.pdf", QSizeF(669, 951));
    XcodeFixture::writeFile(folder + "/notes.txt", "not a mask");

    AppleDeviceLibrary library(fixture.root());
    const AppleDevice device = library.device(modelFor(kName));
    ASSERT_TRUE(device.mask && device.secondaryMask && device.sensorBar);
    EXPECT_EQ(device.mask->size, QSizeF(440, 956));
    EXPECT_EQ(device.sensorBar->size, QSizeF(126, 37));
    // Neither the mask nor the sensor image: of the others the first by name.
    EXPECT_EQ(device.secondaryMask->size, QSizeF(669, 951));

    // Rendered on transparent paper: outside the painted shape stays clear.
    const QImage &mask = device.mask->image;
    ASSERT_FALSE(mask.isNull());
    // The drawn shape leaves the corner free and covers the centre, so alpha is 0 near the corner
    // and 255 in the middle. An opaque background would make both 255.
    EXPECT_EQ(qAlpha(mask.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(mask.pixel(mask.width() / 2, mask.height() / 2)), 255);
    // The device-independent size is the pixel size divided by the image's pixel ratio, so it
    // should match the PDF's 440 points at any rendering scale. The tolerance of 1 leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(mask.deviceIndependentSize().width(), 440, 1);
}

TEST(AppleDeviceLibrary, NamesFromDeviceDataStayInsideTheirFolder)
{
    XcodeFixture fixture;
    // A PDF one level up, which a mask name with "../" would reach.
    fixture.addDeviceType(kName, capabilities(),
                          profile({{"framebufferMask", "../outside"}, {"chromeIdentifier", "com.apple./hull"}}));
    // The file really exists at the place the name points to. A missing mask therefore means that
    // the name was refused, not that nothing was found there.
    XcodeFixture::writePdf(fixture.deviceTypeFolder(kName) + "/../outside.pdf", QSizeF(10, 10));
    AppleDeviceLibrary library(fixture.root());
    const AppleDevice device = library.device(modelFor(kName));
    // A refused name costs only the part it names. The geometry is sound, so the device still
    // comes from Xcode.
    EXPECT_EQ(device.source, AppleDevice::Source::xcode);
    EXPECT_FALSE(device.mask.has_value());
    EXPECT_FALSE(device.chrome.has_value());
}

TEST(AppleDeviceLibrary, HullWithPiecesCompositeAndButtons)
{
    XcodeFixture fixture;
    // The hull folder is named by the end of the identifier, after its last dot:
    // "com.apple.phoneX" leads to the folder "phoneX", and "com.apple.dt.promax" in a later test
    // to "promax".
    fixture.addDeviceType(kName, capabilities(), profile({{"chromeIdentifier", "com.apple.phoneX"}}));
    writeFullHull(fixture, "phoneX");
    AppleDeviceLibrary library(fixture.root());
    const AppleDevice device = library.device(modelFor(kName));
    ASSERT_TRUE(device.chrome.has_value());
    const ChromeSpec &chrome = *device.chrome;
    // The insets are listed as top, left, bottom, right. All four sizes in the description differ,
    // so two swapped sides would show up here.
    EXPECT_EQ(chrome.bezel, (EdgeInsetsF{18, 19, 20, 21}));
    EXPECT_EQ(chrome.devicePadding, (EdgeInsetsF{1, 2, 3, 4}));
    EXPECT_EQ(chrome.outerRadius, 80);
    ASSERT_TRUE(chrome.composite.has_value());
    EXPECT_EQ(chrome.composite->size, QSizeF(476, 992));
    // The piece whose PDF is missing has no entry; the others are there.
    EXPECT_EQ(chrome.pieces.keys(), (QStringList{"bottom", "bottomLeft", "bottomRight", "right", "top", "topLeft", "topRight"}));
    EXPECT_FALSE(chrome.pieces.contains("left"));

    // Two of the six described inputs survive, in the order of the description. The count is
    // asserted because the lines below index into the list.
    ASSERT_EQ(chrome.inputs.size(), 2);
    const ChromeSpec::Input &full = chrome.inputs[0];
    EXPECT_EQ(full.anchor, "right");
    EXPECT_EQ(full.align, "center");
    EXPECT_EQ(full.offset, QPointF(-2, 300));
    EXPECT_TRUE(full.onTop);
    EXPECT_EQ(full.image.size, QSizeF(6, 100));
    // This input gives only y = 12. The rest are the reader's defaults: anchor "left", align
    // "leading", x = 0 and not on top.
    const ChromeSpec::Input &plain = chrome.inputs[1];
    EXPECT_EQ(plain.anchor, "left");
    EXPECT_EQ(plain.align, "leading");
    EXPECT_EQ(plain.offset, QPointF(0, 12));
    EXPECT_FALSE(plain.onTop);
}

// The same description goes through ChromeSpec::read and chromeBorder. Without usable sizing the
// first gives no hull, the second its default of 18 and 70. A missing corner radius is 0 for the
// first and 70 for the second, and a missing side is 0 for both. Numbers written as text count for
// the first only: "10" is a top of 10 there, but nothing to the border reader, which also falls
// back to radius 70.
TEST(AppleDeviceLibrary, TheTwoHullReadersDifferOnDefaults)
{
    struct Case {
        const char *what;
        const char *description; // nullptr: no chrome.json at all
        bool hasChrome;
        EdgeInsetsF chromeBezel;
        double chromeRadius;
        EdgeInsetsF borderBezel;
        double borderRadius;
    };
    const EdgeInsetsF none;
    const EdgeInsetsF eighteen = EdgeInsetsF::uniform(18);
    const QList<Case> cases{
        {"no description", nullptr, false, none, 0, eighteen, 70},
        {"not JSON", "{", false, none, 0, eighteen, 70},
        {"no sizing", R"({"images": {}})", false, none, 0, eighteen, 70},
        {"images not an object", R"({"images": [], "paths": {}})", false, none, 0, eighteen, 70},
        {"no paths",
         R"({"images": {"sizing": {"topHeight": 10, "leftWidth": 11, "bottomHeight": 12, "rightWidth": 13}}})",
         true,
         {10, 11, 12, 13},
         0,
         {10, 11, 12, 13},
         70},
        {"no left width",
         R"({"images": {"sizing": {"topHeight": 10, "bottomHeight": 12, "rightWidth": 13}},
             "paths": {"simpleOutsideBorder": {"cornerRadiusX": 55.5}}})",
         true,
         {10, 0, 12, 13},
         55.5,
         {10, 0, 12, 13},
         55.5},
        {"numeric texts",
         R"({"images": {"sizing": {"topHeight": "10", "leftWidth": "11", "bottomHeight": "12", "rightWidth": "13"}},
             "paths": {"simpleOutsideBorder": {"cornerRadiusX": "40"}}})",
         true,
         {10, 11, 12, 13},
         40,
         none,
         70},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XcodeFixture fixture;
        const QString folder = fixture.hullFolder("hull");
        if (c.description)
            XcodeFixture::writeFile(folder + "/chrome.json", c.description);
        const auto read = ChromeSpec::read(folder);
        // There are two layers here. The outer result is present even for a damaged description;
        // whether there is a usable hull is told by the optional inside it.
        ASSERT_TRUE(read);
        const std::optional<ChromeSpec> &chrome = *read;
        ASSERT_EQ(chrome.has_value(), c.hasChrome);
        // Rows without a hull skip this block, so their chromeBezel and chromeRadius values are
        // never compared.
        if (chrome) {
            EXPECT_EQ(chrome->bezel, c.chromeBezel);
            EXPECT_EQ(chrome->outerRadius, c.chromeRadius);
            EXPECT_EQ(chrome->devicePadding, EdgeInsetsF());
            EXPECT_TRUE(chrome->pieces.isEmpty());
            EXPECT_FALSE(chrome->composite.has_value());
        }
        const auto border = AppleDeviceLibrary(fixture.root()).chromeBorder("hull");
        ASSERT_TRUE(border);
        EXPECT_EQ(border->bezel, c.borderBezel);
        EXPECT_EQ(border->radius, c.borderRadius);
    }
}

TEST(AppleDeviceLibrary, CachesKeepWhatWasReadButRetryFailedHulls)
{
    XcodeFixture fixture;
    // A and B name the same hull and the same mask, but only A gets the mask's PDF. The hull is
    // thus the part whose sharing between device types can be checked.
    const QVariantMap sharedHull = profile({{"chromeIdentifier", "com.apple.shared"}, {"framebufferMask", "m"}});
    const QVariantMap lateHull = profile({{"chromeIdentifier", "com.apple.late"}});
    for (const char *name : {"A", "B"})
        fixture.addDeviceType(name, capabilities(), sharedHull);
    for (const char *name : {"C", "D"})
        fixture.addDeviceType(name, capabilities(), lateHull);
    XcodeFixture::writePdf(fixture.deviceTypeFolder("A") + "/m.pdf", QSizeF(20, 40));
    writeFullHull(fixture, "shared");

    AppleDeviceLibrary library(fixture.root());
    const AppleDevice first = library.device(modelFor("A", "a"));
    ASSERT_TRUE(first.mask && first.chrome);

    // Take the files away: the model and the hull answer from the caches.
    ASSERT_TRUE(QDir(fixture.deviceTypeFolder("A")).removeRecursively());
    // Removing the description is enough to make the hull unreadable from disk, although its PDFs
    // stay. B's folder is untouched, so B can still be read for the first time below.
    ASSERT_TRUE(QFile::remove(fixture.hullFolder("shared") + "/chrome.json"));
    const AppleDevice again = library.device(modelFor("A", "a"));
    EXPECT_EQ(again.source, AppleDevice::Source::xcode);
    ASSERT_TRUE(again.mask.has_value());
    // Copies of a QImage that share their data have the same cache key, while a newly rendered
    // image gets a new one. Equal keys therefore prove that nothing was rendered again, which
    // equal sizes would not.
    EXPECT_EQ(again.mask->image.cacheKey(), first.mask->image.cacheKey());
    const AppleDevice sibling = library.device(modelFor("B", "b"));
    ASSERT_TRUE(sibling.chrome.has_value());
    EXPECT_EQ(sibling.chrome->composite->image.cacheKey(), first.chrome->composite->image.cacheKey());

    // A hull that could not be read is read again for the next device type.
    EXPECT_FALSE(library.device(modelFor("C", "c")).chrome.has_value());
    // Written only after C has asked in vain. D names the same hull but has not been asked about
    // yet, so its answer depends on the hull being looked up again.
    writeFullHull(fixture, "late");
    EXPECT_TRUE(library.device(modelFor("D", "d")).chrome.has_value());
    // ...but a device answered from its fallback stays so.
    const DeviceModel missing = modelFor("E", "e");
    EXPECT_EQ(library.device(missing).source, AppleDevice::Source::builtIn);
    // The device type now exists and is complete, yet the answer for this model was settled by the
    // earlier question. A new library would be needed to see it.
    fixture.addDeviceType("E", capabilities(), profile());
    EXPECT_EQ(library.device(missing).source, AppleDevice::Source::builtIn);
    // A counts although its folder is gone, and E does not although its folder is now there: the
    // count agrees with the cached answers, not with the disk.
    EXPECT_EQ(library.xcodeModelCount({modelFor("A", "a"), modelFor("B", "b"), missing}), 2);
}

TEST(AppleDeviceLibrary, ThreadsAskingAtOnceShareOneRead)
{
    XcodeFixture fixture;
    fixture.addDeviceType(kName, capabilities(), profile({{"framebufferMask", "m"}, {"chromeIdentifier", "com.apple.hull"}}));
    XcodeFixture::writePdf(fixture.deviceTypeFolder(kName) + "/m.pdf", QSizeF(440, 956));
    writeFullHull(fixture, "hull");
    AppleDeviceLibrary library(fixture.root());
    const DeviceModel model = modelFor(kName);

    constexpr int kThreads = 4;
    // Each thread waits here until all four have arrived, so the calls start as close together as
    // possible. Without it the first thread could be done before the last one starts, and the test
    // would show little more than the cache.
    std::latch start(kThreads);
    // Sized in advance so that each thread writes to its own element and the vector never moves.
    // That is why the writes need no lock.
    std::vector<AppleDevice> results(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop goes on changing i. Everything else is
        // captured by reference and has to outlive the threads, which the joins below ensure.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            results[i] = library.device(model);
        });
    }
    // The results may be read only after the joins, which also make the threads' writes visible
    // here. No assertion that can leave the test may stand before them, since destroying a thread
    // that is still joinable ends the program.
    for (std::thread &thread : threads)
        thread.join();

    // One read: every caller holds the very same rendered images.
    for (const AppleDevice &device : results) {
        ASSERT_EQ(device.source, AppleDevice::Source::xcode);
        ASSERT_TRUE(device.mask && device.chrome && device.chrome->composite);
        EXPECT_EQ(device.mask->image.cacheKey(), results[0].mask->image.cacheKey());
        EXPECT_EQ(device.chrome->composite->image.cacheKey(), results[0].chrome->composite->image.cacheKey());
    }
    EXPECT_EQ(library.device(model).mask->image.cacheKey(), results[0].mask->image.cacheKey());
}

TEST(AppleDeviceLibrary, SupportedSpecsListUsableDeviceTypes)
{
    XcodeFixture fixture;
    const QVariantMap phone{{"supportedProductFamilyIDs", QVariantList{QVariant(1)}}};
    const QVariantMap pad{{"supportedProductFamilyIDs", QVariantList{2}}};
    QVariantMap full = phone;
    // Adds the entries to the copy of the phone profile, which keeps its product family. The mask
    // name is long on purpose: the group key checked below uses only its first eight characters.
    full.insert({{"sensorBarImage", "sensor_bar_5"},
                 {"framebufferMask", "EB31C0E2-52E0-430E-B4DA-4242D2881AFF"},
                 {"minRuntimeVersion", "18.0.1"},
                 {"maxRuntimeVersion", "99"},
                 {"chromeIdentifier", "com.apple.dt.promax"}});
    QVariantMap fullCaps{{"ScreenDimensionsCapability", XcodeFixture::screen(1320, 2868, 3.0, 460)},
                         {"DeviceCornerRadius", 62},
                         {"DeviceSupportsDynamicIsland", true}};
    fixture.addDeviceType("iPhone 16 Pro Max", fullCaps, full);
    writeFullHull(fixture, "promax");
    fixture.addDeviceType("iPad Plain", QVariantMap{{"ScreenDimensionsCapability", XcodeFixture::screen(1640, 2360, 2)}}, pad,
                          Format::binary);
    fixture.addDeviceType("iPhone Duo", capabilities(XcodeFixture::screen(1398, 2034, 3)), phone);
    // Each of these is skipped.
    fixture.addDeviceType("iPhone Text", capabilities(XcodeFixture::screen("1320", "2868", "3")), phone);
    // The list is stricter than device(), which accepts sizes given as text. Whole numbers stored
    // as reals are fine, as the scale 3.0 above shows, but 1320.5 is not.
    fixture.addDeviceType("iPhone Fraction", capabilities(XcodeFixture::screen(1320.5, 2868, 3)), phone);
    fixture.addDeviceType("iPhone Empty", capabilities(), QVariantMap{{"supportedProductFamilyIDs", QVariantList{}}});
    fixture.addDeviceType("iPhone Watch", capabilities(), QVariantMap{{"supportedProductFamilyIDs", QVariantList{4}}});
    // One entry that is not a number spoils the whole family list, even though the 1 beside it
    // would do by itself.
    fixture.addDeviceType("iPhone Mixed", capabilities(), QVariantMap{{"supportedProductFamilyIDs", QVariantList{"2", 1}}});
    fixture.addDeviceType("iPhone Zero Scale", capabilities(XcodeFixture::screen(1320, 2868, 0)), phone);
    // The profile is that of a phone, so the name alone rules it out. The next entry shows that
    // the check on the name minds upper and lower case.
    fixture.addDeviceType("Apple Watch Series 9", capabilities(), phone);
    fixture.addDeviceType("iphone lower", capabilities(), phone);
    QDir().mkpath(fixture.root() + AppleDeviceLibrary::kProfilesFolder + "/Notes");

    AppleDeviceLibrary library(fixture.root());
    const auto specs = library.supportedSpecs();
    ASSERT_TRUE(specs.has_value());
    QStringList names;
    for (const DeviceSpec &spec : *specs)
        names.append(spec.name);
    // Sorted by name and not in the order of adding: "iPad" comes before "iPhone", and the digit
    // in "16" before the letter in "Duo".
    EXPECT_EQ(names, (QStringList{"iPad Plain", "iPhone 16 Pro Max", "iPhone Duo"}));
    ASSERT_EQ(specs->size(), 3);

    const DeviceSpec &plain = specs->at(0);
    EXPECT_TRUE(plain.pad);
    EXPECT_EQ(plain.ppi, 460);
    // A missing radius is 0 here, while device() would take it from the model's fallback. Likewise
    // a missing mask is an empty text and a missing minimum version is 0, and without a hull the
    // border is the default of 18 and 70.
    EXPECT_EQ(plain.radius, 0);
    EXPECT_FALSE(plain.island);
    EXPECT_EQ(plain.sensorClass, 0);
    EXPECT_EQ(plain.mask, "");
    EXPECT_EQ(plain.minRuntime, 0);
    EXPECT_EQ(plain.bezel, EdgeInsetsF::uniform(18));
    EXPECT_EQ(plain.outerRadius, 70);

    const DeviceSpec &max = specs->at(1);
    EXPECT_FALSE(max.pad);
    EXPECT_EQ(max.w, 1320);
    EXPECT_EQ(max.h, 2868);
    EXPECT_EQ(max.scale, 3);
    EXPECT_EQ(max.ppi, 460);
    EXPECT_EQ(max.radius, 62);
    EXPECT_TRUE(max.island);
    // The class is the number at the end of the image name "sensor_bar_5". Of the version "18.0.1"
    // only major and minor count, which gives 18.0 in the next line.
    EXPECT_EQ(max.sensorClass, 5);
    EXPECT_EQ(max.minRuntime, 18.0);
    EXPECT_EQ(max.bezel, (EdgeInsetsF{18, 19, 20, 21}));
    EXPECT_EQ(max.outerRadius, 80);
    // The radius goes into the key in tenths, so 62 becomes r620, and the mask is cut to its first
    // eight characters. Devices that differ in any part of the key get different keys.
    EXPECT_EQ(max.groupKey(), "phone-1320x2868@3-r620-i-EB31C0E2");

    // The foldable device type is listed but never grouped.
    QStringList grouped;
    for (const DeviceModel &model : DeviceGrouping::models(*specs))
        grouped.append(*model.simulatorName);
    // The order differs from that of the list above: in the grouped models the phone stands before
    // the tablet.
    EXPECT_EQ(grouped, (QStringList{"iPhone 16 Pro Max", "iPad Plain"}));
}

TEST(AppleDeviceLibrary, RuntimeFilterKeepsWhatTheNewestMajorVersionRuns)
{
    struct Entry {
        const char *name;
        const char *minRuntime;
        const char *maxRuntime; // nullptr: none
    };
    struct Case {
        const char *what;
        QList<Entry> entries;
        std::optional<QStringList> kept;
    };
    // In the first row the major version is 18. A ends at 17.99 and is dropped, B ends at 18.0 and
    // stays, and C stays although it needs 18.1, because the minimum is held against the major
    // version as a whole. In the second row nothing is left, which gives an empty list and not a
    // missing one. Versions that cannot be read exclude nothing.
    const QList<Case> cases{
        {"major version 18",
         {{"iPhone A", "16.0", "17.99"}, {"iPhone B", "17.0", "18.0"}, {"iPhone C", "18.1", nullptr}},
         QStringList{"iPhone B", "iPhone C"}},
        {"nothing runs", {{"iPhone A", "18.1", "17.0"}}, QStringList{}},
        {"unreadable versions", {{"iPhone A", "new", "old"}}, QStringList{"iPhone A"}},
        {"no entries", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XcodeFixture fixture;
        // Made even when a row has no entries, so that the last row tests an empty folder, which
        // gives no list at all, just as in the test without Xcode.
        QDir().mkpath(fixture.root() + AppleDeviceLibrary::kProfilesFolder);
        for (const Entry &entry : c.entries) {
            // Screen data and product family are valid in every row, so the versions alone decide
            // what is kept.
            QVariantMap prof{{"supportedProductFamilyIDs", QVariantList{QVariant(1)}}, {"minRuntimeVersion", entry.minRuntime}};
            if (entry.maxRuntime)
                prof.insert("maxRuntimeVersion", entry.maxRuntime);
            fixture.addDeviceType(entry.name, capabilities(), prof);
        }
        const auto specs = AppleDeviceLibrary(fixture.root()).supportedSpecs();
        // Once both sides agree on whether there is a list, the expected names can be dereferenced
        // below without a check of their own.
        ASSERT_EQ(specs.has_value(), c.kept.has_value());
        if (specs) {
            QStringList names;
            for (const DeviceSpec &spec : *specs)
                names.append(spec.name);
            EXPECT_EQ(names, *c.kept);
        }
    }
}
