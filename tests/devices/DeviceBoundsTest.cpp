/*
 * Checks that a device type with one number out of range is rejected as a whole, not used in part.
 * The first two tests write a device type, or the hull it refers to, into a fixture folder, open
 * an AppleDeviceLibrary on it and ask for one model: numbers within bounds must give geometry from
 * Xcode, others the built-in geometry. They also query the list of supported specs, which can
 * judge the same data differently. The last test calls the bound functions directly on the
 * built-in table, so a bound made too tight for an entry there fails.
 */
#include "XcodeFixture.h"

#include "devices/AppleDeviceLibrary.h"
#include "devices/BuiltInDevices.h"
#include "devices/DeviceBounds.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Format = XcodeFixture::Format;

// The device type is written under this name and the model is looked up by it, so both uses must
// stay the same.
const QString kName = QStringLiteral("iPhone Bounds");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const QVariantMap kPhone{{"supportedProductFamilyIDs", QVariantList{QVariant(1)}}};

} // namespace

// A device type with a number that no real device has is damaged: the model
// keeps its built-in geometry, and the list of device types leaves it out.
// The list takes no numeric texts at all (it reads them as absent).
TEST(DeviceBounds, NumbersNoRealDeviceHasDamageTheDeviceType)
{
    struct Case {
        const char *what;
        QVariant width, height, scale, pitch, radius; // invalid: key left out
        // Kept apart from `listed` because the two readers disagree on numeric texts: the last two
        // rows lose the Xcode geometry but stay in the list.
        bool fromXcode;
        bool listed;
    };
    // A default-constructed QVariant is invalid, which is what marks a key as left out; a 0 here
    // would be a real value and be judged as one.
    const QVariant noPitch;
    const QVariant noRadius;
    // The size limits count points, pixels divided by scale: 8192 / 4 = 2048 passes, 6147 / 3 =
    // 2049 and 239 / 1 = 239 fail. The radius is 0, or from 8 up to half the shorter side: 1320 /
    // 3 = 440 points, so 220 passes and 220.5 fails. NaN needs rows of its own because every
    // ordered comparison with it is false, so a check that only rejects "too small" or "too large"
    // would let it through. 1e308 / 1e-300 overflows a double to infinity. Negative numbers appear
    // both as reals and as whole numbers.
    const QList<Case> cases{
        {"ordinary", 1320, 2868, 3.0, 460, 55.0, true, true},
        {"no pitch, no radius", 1320, 2868, 3.0, noPitch, noRadius, true, true},
        {"square corners", 1320, 2868, 3.0, 460, 0.0, true, true},
        {"the smallest rounded corner", 1320, 2868, 3.0, 460, 8.0, true, true},
        {"a radius of half the shorter side", 1320, 2868, 3.0, 460, 220.0, true, true},
        {"the lowest pitch", 1320, 2868, 3.0, 100, 55.0, true, true},
        {"the highest pitch", 1320, 2868, 3.0, 1000, 55.0, true, true},
        {"the largest screen", 8192, 8192, 4.0, 460, 0.0, true, true},
        {"the smallest screen", 240, 240, 1.0, 460, 0.0, true, true},
        {"a pitch of 1e9", 1320, 2868, 3.0, 1'000'000'000, 55.0, false, false},
        {"a pitch of 0", 1320, 2868, 3.0, 0, 55.0, false, false},
        {"a pitch of 99", 1320, 2868, 3.0, 99, 55.0, false, false},
        {"a pitch of 1001", 1320, 2868, 3.0, 1001, 55.0, false, false},
        {"a negative pitch", 1320, 2868, 3.0, QVariant::fromValue(NegativeInteger{-460}), 55.0, false, false},
        {"a pitch of NaN", 1320, 2868, 3.0, kNaN, 55.0, false, false},
        {"a radius of NaN", 1320, 2868, 3.0, 460, kNaN, false, false},
        {"an infinite radius", 1320, 2868, 3.0, 460, kInfinity, false, false},
        {"a radius of minus infinity", 1320, 2868, 3.0, 460, -kInfinity, false, false},
        {"a negative radius", 1320, 2868, 3.0, 460, -5.0, false, false},
        {"a negative whole radius", 1320, 2868, 3.0, 460, QVariant::fromValue(NegativeInteger{-5}), false, false},
        {"a tiny radius", 1320, 2868, 3.0, 460, 1e-9, false, false},
        {"a radius just under the smallest", 1320, 2868, 3.0, 460, 7.9, false, false},
        {"a radius beyond half the shorter side", 1320, 2868, 3.0, 460, 220.5, false, false},
        {"a radius of 1e9", 1320, 2868, 3.0, 460, 1e9, false, false},
        {"a width of 1e308 at a scale of 1e-300", 1e308, 2868, 1e-300, 460, 55.0, false, false},
        {"a width beyond 2048 points", 6147, 2868, 3.0, 460, 55.0, false, false},
        {"a height below 240 points", 1320, 239, 1.0, 460, 0.0, false, false},
        {"a scale of 0", 1320, 2868, 0.0, 460, 55.0, false, false},
        {"a scale below 1", 1320, 2868, 0.5, 460, 0.0, false, false},
        {"a scale above 4", 1320, 2868, 4.5, 460, 55.0, false, false},
        {"a scale of NaN", 1320, 2868, kNaN, 460, 55.0, false, false},
        {"a pitch of 1e9 as text", 1320, 2868, 3.0, "1e9", 55.0, false, true},
        {"a radius of NaN as text", 1320, 2868, 3.0, 460, "nan", false, true},
    };
    // Each row runs through both property list encodings, since a number is stored differently in
    // each and must be judged the same.
    for (const Format format : {Format::xml, Format::binary}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (format == Format::xml ? " (XML)" : " (binary)"));
            QVariantMap capabilities{{"ScreenDimensionsCapability", XcodeFixture::screen(c.width, c.height, c.scale, c.pitch)}};
            if (c.radius.isValid())
                capabilities.insert("DeviceCornerRadius", c.radius);
            // A fresh fixture and library for each row keep an earlier device type, or anything
            // read from it, out of this one's result.
            XcodeFixture fixture;
            fixture.addDeviceType(kName, capabilities, kPhone, format);
            AppleDeviceLibrary library(fixture.root());
            const AppleDevice device = library.device(XcodeFixture::builtInModel(kName));
            EXPECT_EQ(device.source, c.fromXcode ? AppleDevice::Source::xcode : AppleDevice::Source::builtIn);
            // These built-in values differ from what the rows write (1320 x 2868, mostly a radius
            // of 55), so geometry taken over in part would show. The pitch must be absent even
            // where the row's own pitch of 460 is fine.
            if (!c.fromXcode) {
                EXPECT_EQ(device.pixels, QSizeF(1206, 2622));
                EXPECT_EQ(device.scale, 3);
                EXPECT_EQ(device.cornerRadius, 62);
                EXPECT_FALSE(device.ppi.has_value());
            }
            // The fixture adds a single device type, so leaving it out leaves no list at all
            // rather than a shorter one.
            EXPECT_EQ(library.supportedSpecs().has_value(), c.listed);
        }
    }
}

// The hull's numbers follow the same rule, in both readers of its
// description: the device types that use a damaged hull are damaged.
TEST(DeviceBounds, HullNumbersNoRealHullHasDamageTheDeviceType)
{
    struct Case {
        const char *what;
        const char *description;
        // One flag is enough here: the library's border, the device and the list must all agree,
        // also for numbers given as text.
        bool sane;
    };
    // Each damaged row has one bad number and otherwise only the empty objects needed to reach it,
    // so the failure can come from nothing else. Offsets may be negative, as the -2 in the
    // ordinary row shows, while a bezel of -1 is damage.
    const Case cases[] = {
        {"ordinary",
         R"({"images": {"sizing": {"topHeight": 18, "leftWidth": 19, "bottomHeight": 20, "rightWidth": 111},
                        "devicePadding": {"top": 1, "left": 2, "bottom": 3, "right": 4}},
             "paths": {"simpleOutsideBorder": {"cornerRadiusX": 80}},
             "inputs": [{"image": "b", "offsets": {"normal": {"x": -2, "y": 300}}}]})",
         true},
        {"a bezel of 1e9", R"({"images": {"sizing": {"topHeight": 1e9}}})", false},
        {"a negative bezel", R"({"images": {"sizing": {"leftWidth": -1}}})", false},
        {"a bezel of 1e9 as text", R"({"images": {"sizing": {"rightWidth": "1e9"}}})", false},
        {"a padding beyond 300", R"({"images": {"sizing": {}, "devicePadding": {"bottom": 301}}})", false},
        {"an outer radius of 1e9", R"({"images": {"sizing": {}}, "paths": {"simpleOutsideBorder": {"cornerRadiusX": 1e9}}})",
         false},
        {"an outer radius of NaN as text",
         R"({"images": {"sizing": {}}, "paths": {"simpleOutsideBorder": {"cornerRadiusX": "nan"}}})", false},
        {"a button offset of 1e9", R"({"images": {"sizing": {}}, "inputs": [{"image": "b", "offsets": {"normal": {"x": 1e9}}}]})",
         false},
        {"a button offset below -2048",
         R"({"images": {"sizing": {}}, "inputs": [{"image": "b", "offsets": {"normal": {"y": -2049}}}]})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XcodeFixture fixture;
        QVariantMap profile = kPhone;
        // The last part of this identifier matches the folder "hull" that receives chrome.json
        // below; if the two differ, the device type no longer points at the hull under test.
        profile.insert("chromeIdentifier", "com.apple.hull");
        // The screen itself is within bounds (440 x 956 points at scale 3), so only the hull
        // decides the outcome.
        fixture.addDeviceType(kName, QVariantMap{{"ScreenDimensionsCapability", XcodeFixture::screen(1320, 2868, 3)}}, profile);
        XcodeFixture::writeFile(fixture.hullFolder("hull") + "/chrome.json", c.description);
        AppleDeviceLibrary library(fixture.root());

        const auto chrome = ChromeSpec::read(fixture.hullFolder("hull"));
        EXPECT_EQ(chrome.ok(), c.sane);
        // The result holds an optional: the outer layer tells whether reading succeeded, the inner
        // one whether there is a description. The inner one may only be looked at after success.
        if (chrome) {
            EXPECT_TRUE(chrome->has_value());
        }
        EXPECT_EQ(library.chromeBorder(QStringLiteral("hull")).ok(), c.sane);
        const AppleDevice device = library.device(XcodeFixture::builtInModel(kName));
        EXPECT_EQ(device.source, c.sane ? AppleDevice::Source::xcode : AppleDevice::Source::builtIn);
        EXPECT_EQ(device.chrome.has_value(), c.sane);
        EXPECT_EQ(library.supportedSpecs().has_value(), c.sane);
    }
}

// The bounds hold every device of the built-in table, which stands for the
// real ones.
TEST(DeviceBounds, EveryBuiltInDeviceIsInside)
{
    for (const DeviceSpec &spec : BuiltInDevices::current()) {
        SCOPED_TRACE(spec.name.toStdString());
        EXPECT_TRUE(DeviceBounds::saneScreen(spec.w, spec.h, spec.scale));
        // The radius needs the screen's size and scale as well, because its upper limit depends on
        // the shorter side.
        EXPECT_TRUE(DeviceBounds::saneRadius(spec.radius, spec.w, spec.h, spec.scale));
        EXPECT_TRUE(DeviceBounds::sanePitch(spec.ppi));
        for (const double side : {spec.bezel.top, spec.bezel.left, spec.bezel.bottom, spec.bezel.right, spec.outerRadius})
            EXPECT_TRUE(DeviceBounds::saneHullMeasure(side));
    }
}
