#pragma once

#include "Laid.h"
#include "catalog/Product.h"
#include "devices/AppleDeviceLibrary.h"
#include "devices/DeviceCatalog.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "kit/text/TextEngine.h"
#include "page/PageData.h"
#include "page/PageEnvironment.h"
#include "page/PageMetrics.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>

// Devices, products and a host for the sub-page tests. Devices are measured
// from the built-in table (no Xcode data); texts use a fixed-advance engine
// unless a test asks for the real fonts.
namespace SubpageFixture {

inline AppleDeviceLibrary &library()
{
    static AppleDeviceLibrary lib(QStringLiteral("/nonexistent-xcode-root"));
    return lib;
}

inline DeviceModel phoneModel(QSizeF pixels, double scale)
{
    DeviceModel m;
    m.id = QStringLiteral("iphone-test");
    m.family = DeviceFamily::iPhone;
    m.fallback.pixels = pixels;
    m.fallback.scale = scale;
    m.fallback.sensor = SensorHousing::dynamicIsland;
    return m;
}

// 440 × 956 points, T = 59 (the largest phone).
inline DeviceConfiguration phone440(DeviceOrientation orientation = DeviceOrientation::portrait)
{
    return {phoneModel({1320, 2868}, 3), orientation, false};
}
// Folded 466 × 678, T = 59; unfolded 669 × 951, T = 32.
inline DeviceConfiguration duo(bool open, DeviceOrientation orientation = DeviceOrientation::portrait)
{
    return {DeviceCatalog::duoModel(), orientation, open};
}
// The largest iPad: 1032 × 1376, T = 24.
inline DeviceConfiguration pad(DeviceOrientation orientation = DeviceOrientation::portrait)
{
    return {DeviceCatalog::models(DeviceFamily::iPad).first(), orientation, false};
}
// The Mac store window: 1280 × 800, T = 0, page 1060 wide.
inline DeviceConfiguration mac()
{
    return {DeviceCatalog::macModel(), DeviceOrientation::portrait, false};
}

// An app with a name, a developer and an empty "ios" platform.
inline Product product(bool german = false)
{
    Product p;
    p.id = QStringLiteral("1663500001");
    p.storefront = german ? QStringLiteral("de") : QStringLiteral("us");
    p.storefrontLanguage = german ? QStringLiteral("de-DE") : QStringLiteral("en-US");
    p.attributes.name = QStringLiteral("App");
    p.attributes.artistName = QStringLiteral("Nordlicht Studio");
    p.attributes.platformAttributes.insert(QStringLiteral("ios"), PlatformAttributes{});
    return p;
}

inline PlatformAttributes &ios(Product &p)
{
    return p.attributes.platformAttributes[QStringLiteral("ios")];
}

inline PageData data(const Product &p, const DeviceConfiguration &config)
{
    MediaChoice choice;
    choice.config = config;
    choice.platformKey = QStringLiteral("ios");
    return PageData(p, choice);
}

inline PageMetrics metrics(const DeviceConfiguration &config)
{
    return PageMetrics(config, false, library());
}

struct Options {
    kit::ColorScheme scheme = kit::ColorScheme::Light;
    IOSTextSize textSize;
    bool realFonts = false;
    // Tasks run (loads start) unless the view is laid out as a still.
    bool still = true;
    std::function<void(const QUrl &)> openUrl;
};

inline kit::Environment environment(const Options &options)
{
    kit::Environment env;
    env.colorScheme = options.scheme;
    if (!options.realFonts)
        env.textEngine = &fixedEngine();
    env.staticRendering = options.still;
    env.openUrl = options.openUrl;
    PageEnvironment::setIOSTextSize(env, options.textSize);
    return env;
}

// A view in a host, laid out at a width (natural height) or at a size. Like
// the widget, it lays the page out again on the next turn of the event loop
// after every change of the page's state, so loads run on as they would on
// screen while a test spins the loop.
struct Laid : TestSupport::Laid {
    Laid(std::function<kit::View()> build, kit::Proposal proposal, const Options &options = {})
        : TestSupport::Laid(std::move(build), proposal, environment(options), Relayout::afterChanges)
    {
    }
};

} // namespace SubpageFixture
