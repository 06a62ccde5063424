#pragma once

#include "devices/AppleDevice.h"
#include "devices/DeviceConfiguration.h"
#include "kit/View.h"

#include <optional>

// The shape that cuts a screen: a framebuffer mask image stretched over the
// whole screen, a rounded rectangle with continuous corners, or the full
// rectangle.
struct ScreenMask {
    enum class Kind { image, roundedRectangle, rectangle };

    // Which mask a device gets, and with what.
    struct Choice {
        Kind kind = Kind::rectangle;
        std::optional<DeviceImage> image; // for `image`
        double radius = 0;                // for `roundedRectangle`
    };

    // The unfolded Duo's screen corners without a mask image: 8.6 mm at its
    // millimetre scale.
    static constexpr double kDuoOpenCornerRadius = 51.18022528160199;

    DeviceConfiguration config;

    // The first rule that holds: the unfolded Duo's second mask image, else its
    // 8.6 mm corners; the Mac's full rectangle (its window frame rounds the
    // corners); the device's mask image; its corner radius; the full rectangle.
    static Choice choose(const DeviceConfiguration &config, const AppleDevice &device);

    // The mask filling whatever frame it gets, opaque where the screen shows.
    kit::View body(const AppleDevice &device) const;
};
