/*
 * Checks the measures a page layout takes from a device: width, margin, banner height, top of the
 * hero, scroll threshold of the compact bar and column width. Small helpers build a device model
 * and a configuration from it, and each test hands that configuration, a banner flag and a library
 * to PageMetrics and reads the results back. One test compares them with a table of worked
 * numbers; the other feeds in unusable sizes and asks for finite results.
 */
#include "page/PageMetrics.h"

#include "devices/AppleDeviceLibrary.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A model measured from its built-in geometry (the library finds no Xcode
// data under a folder that does not exist).
DeviceModel model(const QString &id, DeviceFamily family, QSizeF pixels, double scale,
                  SensorHousing sensor = SensorHousing::dynamicIsland)
{
    DeviceModel m;
    m.id = id;
    m.family = family;
    m.fallback.pixels = pixels;
    m.fallback.scale = scale;
    // The iPads below keep the dynamicIsland default, yet their rows expect T 24 where the
    // iPhone's expect 59, so the sensor alone does not decide the inset.
    m.fallback.sensor = sensor;
    return m;
}

DeviceConfiguration config(const DeviceModel &m, DeviceOrientation orientation = DeviceOrientation::portrait,
                           bool duoOpen = false)
{
    return DeviceConfiguration{m, orientation, duoOpen};
}

} // namespace

TEST(PageMetricsTest, MeasuresPerFamilyAndConfiguration)
{
    AppleDeviceLibrary library(QStringLiteral("/nonexistent-xcode-root"));
    const DeviceModel iPhone = model("iphone-440", DeviceFamily::iPhone, {1320, 2868}, 3);
    const DeviceModel iPad = model("ipad-1032", DeviceFamily::iPad, {2064, 2752}, 2);
    const DeviceModel iPadSmall = model("ipad-834", DeviceFamily::iPad, {1668, 2388}, 2);
    const DeviceModel mac = model("mac", DeviceFamily::mac, {1280, 800}, 1, SensorHousing::none);
    const DeviceModel duo = model("duo", DeviceFamily::duo, {1398, 2034}, 3);

    struct Case {
        const char *name;
        DeviceConfiguration config;
        bool banner;
        double width, margin, bannerHeight, heroTop, threshold, column;
    };
    // Points are pixels divided by scale: 1320 / 3 = 440 for the iPhone, 2064 / 2 = 1032 for the
    // iPad. Two columns share what both margins and one gap of 20 leave: (440 - 40 - 20) / 2 = 190
    // and (1032 - 90 - 20) / 2 = 461. The Mac's page is 220 narrower than its 1280 screen.
    const Case cases[] = {
        {"iPhone 440, T 59, banner", config(iPhone), true, 440, 20, 200, 277, 279, 190},
        {"iPhone 440, T 59, no banner", config(iPhone), false, 440, 20, 200, 118, 120, 190},
        {"iPad 1032, T 24, banner", config(iPad), true, 1032, 45, 241.256, 280.256, 321.256, 461},
        // T 24 + 59 = 83; 83 + 122 - 81 = 124.
        {"iPad 1032, no banner", config(iPad), false, 1032, 45, 241.256, 83, 124, 461},
        // 1376 wide: three columns, (1376 - 90 - 40) / 3.
        {"iPad 1032 landscape", config(iPad, DeviceOrientation::landscapeLeft), false, 1376, 45, 1376 * 0.258 - 25, 83, 124,
         (1376.0 - 90 - 40) / 3},
        {"iPad 834 narrow margin", config(iPadSmall), false, 834, 32, 834 * 0.258 - 25, 83, 124, (834.0 - 64 - 20) / 2},
        {"Mac 1280, no banner", config(mac), false, 1060, 40, 1060 / 2.333, 24, 24 + 83, 480},
        {"Mac 1280, banner", config(mac), true, 1060, 40, 1060 / 2.333, 1060 / 2.333 + 18, 1060 / 2.333 + 18 + 83, 480},
        {"Duo unfolded 669, T 32", config(duo, DeviceOrientation::portrait, true), true, 669, 32, 669 / 2.333,
         669 / 2.333 + 32 + 18, 669 / 2.333 + 32 + 18 + 140 - 89, (669.0 - 64 - 20) / 2},
        {"Duo folded 466, T 59", config(duo), false, 466, 20, 466 / 2.2, 118, 120, (466.0 - 40 - 20) / 2},
    };
    for (const Case &c : cases) {
        // The image height is checked without a banner too: the iPhone rows expect 200 either way,
        // while heroTop falls from 277 to 118.
        const PageMetrics metrics(c.config, c.banner, library);
        EXPECT_NEAR(metrics.width(), c.width, 1e-9) << c.name;
        EXPECT_EQ(metrics.margin(), c.margin) << c.name;
        EXPECT_NEAR(metrics.bannerImageHeight(), c.bannerHeight, 1e-9) << c.name;
        EXPECT_NEAR(metrics.heroTop(), c.heroTop, 1e-9) << c.name;
        EXPECT_NEAR(metrics.compactBarThreshold(), c.threshold, 1e-9) << c.name;
        EXPECT_NEAR(metrics.columnWidth(), c.column, 1e-9) << c.name;
    }
}

TEST(PageMetricsTest, BrokenDeviceMeasuresNeverReachTheLayout)
{
    AppleDeviceLibrary library(QStringLiteral("/nonexistent-xcode-root"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A scale of zero would turn pixels / scale into infinity. The tiny iPad is 10 points wide, so
    // with margins of 32 the plain column formula would give (10 - 64 - 20) / 2 = -37.
    const DeviceModel broken[] = {
        model("nan-pixels", DeviceFamily::iPhone, {nan, 2868}, 3),  model("inf-pixels", DeviceFamily::iPad, {inf, inf}, 2),
        model("zero-scale", DeviceFamily::iPhone, {1320, 2868}, 0), model("negative", DeviceFamily::mac, {-1280, 800}, 1),
        model("tiny-ipad", DeviceFamily::iPad, {20, 20}, 2),
    };
    for (const DeviceModel &m : broken) {
        for (const bool banner : {false, true}) {
            const PageMetrics metrics(config(m), banner, library);
            for (const double value : {metrics.width(), metrics.margin(), metrics.bannerImageHeight(), metrics.heroTop(),
                                       metrics.compactBarThreshold(), metrics.columnWidth(), metrics.topInset(),
                                       metrics.screen().width(), metrics.screen().height()}) {
                // The lower bounds below would let infinity pass, so finiteness needs its own
                // check.
                EXPECT_TRUE(std::isfinite(value)) << m.id.toStdString();
            }
            EXPECT_GE(metrics.width(), 0) << m.id.toStdString();
            EXPECT_GE(metrics.columnWidth(), 0) << m.id.toStdString();
            EXPECT_GE(metrics.bannerImageHeight(), 0) << m.id.toStdString();
        }
    }
}
