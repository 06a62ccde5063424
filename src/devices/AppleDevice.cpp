/*
 * Turns a model's built-in fallback values into device geometry for when Xcode's data give none.
 */
#include "devices/AppleDevice.h"

AppleDevice AppleDevice::fromFallback(const DeviceModel &model)
{
    AppleDevice device;
    device.pixels = model.fallback.pixels;
    device.scale = model.fallback.scale;
    device.cornerRadius = model.fallback.cornerRadius;
    device.sensor = model.fallback.sensor;
    // xcodeModelCount() counts by this mark, so fallback devices stay out of its total.
    device.source = Source::builtIn;
    return device;
}
