#include "frames/DeviceView.h"

#include "devices/AppleDeviceLibrary.h"
#include "devices/DeviceMetrics.h"
#include "frames/ChromeFrame.h"
#include "frames/DuoOpenFrame.h"
#include "frames/FallbackFrame.h"
#include "frames/MacWindowFrame.h"
#include "frames/ScreenMask.h"
#include "frames/SensorShape.h"

namespace {

// The crease of the unfolded Duo: a faint shade across the middle.
kit::View creaseBand(QSizeF screenSize)
{
    const QRectF band = DeviceView::creaseFrame(screenSize);
    const QColor clear = QColor::fromRgbF(0, 0, 0, 0);
    const kit::Fill shade = kit::Fill::linear({{0.0, clear}, {0.5, QColor::fromRgbF(0, 0, 0, 0.05)}, {1.0, clear}},
                                              kit::UnitPoint::top(), kit::UnitPoint::bottom());
    return kit::color(shade)
        .frame(band.width(), band.height())
        .offset(0, band.y())
        .tag(QStringLiteral("crease"))
        .allowsHitTesting(false);
}

} // namespace

QRectF DeviceView::creaseFrame(QSizeF screenSize)
{
    return {0, 0.488 * screenSize.height(), screenSize.width(), 0.024 * screenSize.height()};
}

kit::View DeviceView::body() const
{
    return body(AppleDeviceLibrary::shared().device(config.model));
}

kit::View DeviceView::body(const AppleDevice &geometry) const
{
    const QSizeF portrait = DeviceMetrics::portraitCanvas(config, geometry, bezel);
    const QSizeF outer = DeviceMetrics::outerSize(config, geometry, bezel);
    // The upright device turns about its centre; in landscape the turned
    // device fills the swapped outer size exactly.
    return device(geometry)
        .frame(portrait.width(), portrait.height())
        .tag(QStringLiteral("deviceBody"))
        .rotation(DeviceMetrics::rotationDegrees(config))
        .frame(outer.width(), outer.height())
        .tag(QStringLiteral("device"))
        .accessibilityElement(accessibilityLabel());
}

kit::View DeviceView::device(const AppleDevice &geometry) const
{
    const kit::View masked = screen(geometry);
    if (!bezel)
        return masked;
    if (DeviceMetrics::isDuoOpen(config))
        return DuoOpenFrame{masked}.body();
    if (config.model.family == DeviceFamily::mac)
        return MacWindowFrame{masked}.body();
    const QSizeF portrait = DeviceMetrics::portraitScreen(config, geometry);
    if (geometry.chrome)
        return ChromeFrame{*geometry.chrome, portrait, masked}.body();
    return FallbackFrame{config, portrait, masked}.body();
}

kit::View DeviceView::screen(const AppleDevice &geometry) const
{
    const QSizeF portrait = DeviceMetrics::portraitScreen(config, geometry);
    QSizeF laidOut = portrait; // the configuration's screen size S
    if (config.orientation != DeviceOrientation::portrait)
        laidOut.transpose();
    const bool duoOpen = DeviceMetrics::isDuoOpen(config);

    std::vector<kit::View> layers;
    layers.push_back(kit::color(Qt::black));
    // The content is laid out in the configuration's orientation and turned
    // against the device's turn, so that it reads upright on the turned device.
    layers.push_back(content.frame(laidOut.width(), laidOut.height())
                         .tag(QStringLiteral("content"))
                         .rotation(-DeviceMetrics::rotationDegrees(config))
                         .frame(portrait.width(), portrait.height()));
    if (!duoOpen)
        layers.push_back(SensorShape{geometry.sensor, geometry.mask.has_value()}.body());
    else
        layers.push_back(creaseBand(portrait));

    // The mask cuts everything drawn on the screen, the sensor shape included.
    return kit::zstack(kit::Alignment::top(), std::move(layers))
        .frame(portrait.width(), portrait.height())
        .tag(QStringLiteral("screen"))
        .mask(ScreenMask{config}.body(geometry));
}
