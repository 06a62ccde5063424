#include "DeepNesting.h"
#include "XcodeFixture.h"

#include "devices/AppleDeviceLibrary.h"
#include "devices/BinaryPlistCheck.h"
#include "devices/PropertyList.h"
#include "devices/XmlPlistCheck.h"

#include <gtest/gtest.h>

namespace {

const QString kName = QStringLiteral("iPhone Deep");

// How many lists nest from `value` down, walked without recursion; -1 when
// the innermost one does not hold the text "x" of the generated lists.
int listDepth(QVariant value)
{
    int depth = 0;
    while (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            return -1;
        value = list.first();
        ++depth;
    }
    return value == QVariant(QStringLiteral("x")) ? depth : -1;
}

} // namespace

// The measure on the bytes, with a bound of three levels.
TEST(PropertyListNesting, XmlIsMeasuredOnItsTags)
{
    struct Case {
        const char *what;
        QByteArray xml;
        bool within;
    };
    const Case cases[] = {
        {"three levels", "<plist><array><dict><key>k</key><array><string>x</string></array></dict></array></plist>", true},
        {"four levels", "<plist><array><dict><key>k</key><array><array/><array></array></array></dict></array></plist>", false},
        {"siblings do not add up", "<array><array></array><dict></dict><array></array><array></array></array>", true},
        {"empty elements open nothing", "<array><array><dict><array/><dict /><array foo=\"1\"/></dict></array></array>", true},
        {"spaces and attributes", "<array ><dict\n><array a=\"b\"><array\t>", false},
        {"Apple's header",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\"><dict><key>a</key><array><dict/>"
         "</array></dict></plist>",
         true},
        // Closing tags that the library skips do not end anything.
        {"closing tags in a comment", "<array><array><!-- </array></array> --><array><array>", false},
        {"closing tags in CDATA", "<array><array><string><![CDATA[</array></array>]]></string><array><array>", false},
        {"closing tags in a DOCTYPE subset", "<array><array><!DOCTYPE x [ </array></array> ]><array><array>", false},
        {"closing tags of other elements", "<array><array></string></key><array><array>", false},
        {"leading white space", " \n\t<array/>", true},
        // The library reads nothing but XML and binary lists.
        {"not XML", "[[[[]]]]", false},
        {"a byte-order mark", "\xEF\xBB\xBF<array/>", false},
        {"empty", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmlPlistCheck::nestsWithin(c.xml, 3), c.within) << c.what;
}

TEST(PropertyListNesting, BinaryIsMeasuredAlongItsReferences)
{
    EXPECT_TRUE(BinaryPlistCheck::nestsWithin(DeepNesting::binaryPlist(3), 3));
    EXPECT_FALSE(BinaryPlistCheck::nestsWithin(DeepNesting::binaryPlist(4), 3));
    EXPECT_FALSE(BinaryPlistCheck::nestsWithin(DeepNesting::cyclicBinaryPlist(), 3));
    // A shared array counts once per level, however many paths lead to it;
    // the walk, which visits it once, ends at once.
    EXPECT_TRUE(BinaryPlistCheck::nestsWithin(DeepNesting::sharedBinaryPlist(3), 3));
    EXPECT_FALSE(BinaryPlistCheck::nestsWithin(DeepNesting::sharedBinaryPlist(4), 3));
    // XML is not its business.
    EXPECT_TRUE(BinaryPlistCheck::nestsWithin(DeepNesting::xmlPlist(10), 3));
}

// Lists the reader library would crash on (or fill the memory with) do not
// parse; lists up to the bound read in full.
TEST(PropertyListNesting, DeepListsDoNotParse)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int depth; // -1: does not parse
    };
    const Case cases[] = {
        {"XML at the bound", DeepNesting::xmlPlist(64), 64},
        {"XML one deeper", DeepNesting::xmlPlist(65), -1},
        {"XML nested 200,000 deep", DeepNesting::xmlPlist(200'000), -1},
        {"binary at the bound", DeepNesting::binaryPlist(64), 64},
        {"binary one deeper", DeepNesting::binaryPlist(65), -1},
        {"binary nested 100,000 deep", DeepNesting::binaryPlist(100'000), -1},
        {"binary with a reference cycle", DeepNesting::cyclicBinaryPlist(), -1},
        // 2^40 values for 400 bytes.
        {"binary sharing one array per level", DeepNesting::sharedBinaryPlist(40), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto value = PropertyList::parse(c.bytes);
        ASSERT_EQ(value.has_value(), c.depth >= 0);
        if (value) {
            EXPECT_EQ(listDepth(*value), c.depth);
        }
    }
    // A small shared list still reads, each reference as its own copy.
    const auto shared = PropertyList::parse(DeepNesting::sharedBinaryPlist(3));
    ASSERT_TRUE(shared.has_value());
    const QVariant x(QStringLiteral("x"));
    EXPECT_EQ(shared->toList().at(1).toList().at(0).toList(), (QVariantList{x, x}));
}

// A device type with such a list is damaged: the model keeps its built-in
// geometry and the list of device types leaves it out.
TEST(PropertyListNesting, ADeviceTypeWithADeepListIsDamaged)
{
    const QVariantMap screen{{"ScreenDimensionsCapability", XcodeFixture::screen(1320, 2868, 3)}};
    const QVariantMap profile{{"supportedProductFamilyIDs", QVariantList{QVariant(1)}}};
    struct Case {
        const char *what;
        const char *file;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"XML capabilities", "capabilities.plist", DeepNesting::xmlPlist(200'000)},
        {"binary capabilities", "capabilities.plist", DeepNesting::binaryPlist(100'000)},
        {"cyclic profile", "profile.plist", DeepNesting::cyclicBinaryPlist()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XcodeFixture fixture;
        fixture.addDeviceType(kName, screen, profile);
        XcodeFixture::writeFile(fixture.deviceTypeFolder(kName) + '/' + c.file, c.bytes);
        AppleDeviceLibrary library(fixture.root());
        const AppleDevice device = library.device(XcodeFixture::builtInModel(kName));
        EXPECT_EQ(device.source, AppleDevice::Source::builtIn);
        EXPECT_EQ(device.pixels, QSizeF(1206, 2622));
        EXPECT_FALSE(library.supportedSpecs().has_value());
    }
}

// The hull description goes through Qt's JSON parser, which refuses more
// than 1024 levels; below that the description still reads.
TEST(PropertyListNesting, DeepHullDescriptions)
{
    struct Case {
        const char *what;
        QByteArray extra; // the value of an extra key of the description
        bool hasHull;
    };
    const Case cases[] = {
        {"arrays 200,000 deep", DeepNesting::jsonArrays(200'000), false},
        {"objects 200,000 deep", DeepNesting::jsonObjects(200'000), false},
        {"arrays 1,000 deep", DeepNesting::jsonArrays(1'000), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XcodeFixture fixture;
        XcodeFixture::writeFile(fixture.hullFolder("deep") + "/chrome.json",
                                R"({"images": {"sizing": {"topHeight": 20}}, "extra": )" + c.extra + "}");
        AppleDeviceLibrary library(fixture.root());
        const auto border = library.chromeBorder(QStringLiteral("deep"));
        ASSERT_TRUE(border);
        EXPECT_EQ(border->bezel.top, c.hasHull ? 20 : 18);
        const auto read = ChromeSpec::read(fixture.hullFolder("deep"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->has_value(), c.hasHull);
    }
}
