/*
 * Selects the shape that cuts a screen and builds it as a view. choose() holds the rules and
 * body() only carries out the result, so a new rule belongs in choose().
 */
#include "frames/ScreenMask.h"

#include "devices/DeviceMetrics.h"
#include "frames/DeviceImageView.h"
#include "kit/Shape.h"

ScreenMask::Choice ScreenMask::choose(const DeviceConfiguration &config, const AppleDevice &device)
{
    // This test comes first and returns either way, so an unfolded Duo never takes device.mask or
    // device.cornerRadius.
    if (DeviceMetrics::isDuoOpen(config)) {
        if (device.secondaryMask)
            return {Kind::image, device.secondaryMask, 0};
        return {Kind::roundedRectangle, std::nullopt, kDuoOpenCornerRadius};
    }
    if (config.model.family == DeviceFamily::mac)
        return {};
    if (device.mask)
        return {Kind::image, device.mask, 0};
    if (device.cornerRadius > 0)
        return {Kind::roundedRectangle, std::nullopt, device.cornerRadius};
    return {};
}

kit::View ScreenMask::body(const AppleDevice &device) const
{
    const Choice choice = choose(config, device);
    switch (choice.kind) {
    case Kind::image:
        // Both branches that return this kind have tested their optional, so the image is present
        // here.
        return deviceImage(*choice.image);
    case Kind::roundedRectangle:
        return kit::fill(kit::Shape::roundedRectangle(choice.radius, kit::CornerStyle::Continuous), Qt::black);
    case Kind::rectangle:
        break;
    }
    return kit::color(Qt::black);
}
