#include "DeepNesting.h"
#include "HostileLists.h"
#include "XcodeFixture.h"

#include "devices/AppleDeviceLibrary.h"
#include "devices/PropertyList.h"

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

// A capabilities file with complete screen data (1320 × 2868 at 3x) and an
// extra entry of `depth` nested arrays opened as <array a="/>">, two levels
// below the top.
QByteArray capabilitiesWithArrays(int depth)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>capabilities</key><dict>"
           "<key>ScreenDimensionsCapability</key><dict><key>main-screen-width</key><integer>1320</integer>"
           "<key>main-screen-height</key><integer>2868</integer><key>main-screen-scale</key><real>3</real></dict>"
           "<key>extra</key>"
           + QByteArray("<array a=\"/>\">").repeated(depth) + "<string>x</string>" + QByteArray("</array>").repeated(depth)
           + "</dict></dict></plist>\n";
}

} // namespace

// Lists nested beyond the bound, or whose references run in a cycle or
// multiply through shared objects, do not parse; lists up to the bound read
// in full.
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
        // Markup a scan of the tags reads otherwise than an XML reader.
        {"quoted \"/>\" in each array's tag, at the bound", HostileLists::xmlQuotedAttributeArrays(64), 64},
        {"quoted \"/>\" in each array's tag, one deeper", HostileLists::xmlQuotedAttributeArrays(65), -1},
        {"quoted \"/>\" in each array's tag, 200,000 deep", HostileLists::xmlQuotedAttributeArrays(200'000), -1},
        {"closing tags in comments, one deeper", HostileLists::xmlCommentedClosingArrays(65), -1},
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
        // Complete screen data, and one entry nested a level too deep.
        {"quoted attributes one level too deep", "capabilities.plist", capabilitiesWithArrays(63)},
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
    // At the bound the same file is read.
    XcodeFixture fixture;
    fixture.addDeviceType(kName, screen, profile);
    XcodeFixture::writeFile(fixture.deviceTypeFolder(kName) + "/capabilities.plist", capabilitiesWithArrays(62));
    AppleDeviceLibrary library(fixture.root());
    const AppleDevice device = library.device(XcodeFixture::builtInModel(kName));
    EXPECT_EQ(device.source, AppleDevice::Source::xcode);
    EXPECT_EQ(device.pixels, QSizeF(1320, 2868));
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
