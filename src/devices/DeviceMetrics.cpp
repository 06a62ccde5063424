/*
 * Works out a drawn device's size in points step by step: the bare screen first, then the upright
 * canvas with or without its hull, then the outer size with its sides swapped for landscape. The
 * turn angle is derived separately from the same configuration. The unfolded Duo is checked before
 * any device data are read, so its fixed measures win at each step.
 */
#include "devices/DeviceMetrics.h"

#include "devices/AppleDeviceLibrary.h"

#include <cmath>

namespace DeviceMetrics {

bool isDuoOpen(const DeviceConfiguration &config)
{
    return config.model.family == DeviceFamily::duo && config.duoOpen;
}

QSizeF portraitScreen(const DeviceConfiguration &config, const AppleDevice &device)
{
    if (isDuoOpen(config))
        return {kDuoOpenScreenWidth, kDuoOpenScreenHeight};
    // The library hands out only positive finite scales; a device value built
    // elsewhere must still not put a division by zero into the layout.
    const double scale = std::isfinite(device.scale) && device.scale > 0 ? device.scale : 1;
    // For example, 1320 × 2868 pixels at scale 3 give 440 × 956 points.
    return {device.pixels.width() / scale, device.pixels.height() / scale};
}

QSizeF portraitCanvas(const DeviceConfiguration &config, bool bezel)
{
    return portraitCanvas(config, AppleDeviceLibrary::shared().device(config.model), bezel);
}

QSizeF portraitCanvas(const DeviceConfiguration &config, const AppleDevice &device, bool bezel)
{
    // Returns before the chrome is looked at, so hull data in `device` cannot alter this state.
    // With the bezel the body is about 701 × 980 points.
    if (isDuoOpen(config))
        return bezel ? QSizeF(kDuoOpenBodyWidth, kDuoOpenBodyHeight) : QSizeF(kDuoOpenScreenWidth, kDuoOpenScreenHeight);
    const QSizeF screen = portraitScreen(config, device);
    if (!bezel)
        return screen;
    if (device.chrome) {
        // Screen, then the hull's border, then the padding around the body.
        const EdgeInsetsF &b = device.chrome->bezel;
        const EdgeInsetsF &d = device.chrome->devicePadding;
        return {d.left + b.left + screen.width() + b.right + d.right, d.top + b.top + screen.height() + b.bottom + d.bottom};
    }
    // Without chrome only the bezel comes from the model's fallback; the screen is still the one
    // measured from `device`.
    const EdgeInsetsF &f = config.model.fallback.bezel;
    return {f.left + screen.width() + f.right, f.top + screen.height() + f.bottom};
}

QSizeF outerSize(const DeviceConfiguration &config, const AppleDevice &device, bool bezel)
{
    QSizeF size = portraitCanvas(config, device, bezel);
    // The Mac is exempt here just as in rotationDegrees; the two must agree, or the layout would
    // reserve a turned tile for an unturned drawing.
    if (config.orientation != DeviceOrientation::portrait && config.model.family != DeviceFamily::mac)
        size.transpose();
    return size;
}

double rotationDegrees(const DeviceConfiguration &config)
{
    if (config.model.family == DeviceFamily::mac)
        return 0;
    switch (config.orientation) {
    case DeviceOrientation::portrait:
        return 0;
    case DeviceOrientation::landscapeLeft:
        return -90;
    case DeviceOrientation::landscapeRight:
        return 90;
    }
    return 0;
}

} // namespace DeviceMetrics
