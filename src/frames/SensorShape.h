#pragma once

#include "devices/SensorHousing.h"
#include "kit/View.h"

#include <QRectF>
#include <optional>

// The sensor housing drawn over the top of a screen: the Dynamic Island
// always, the notch only when no mask image already cuts it out.
struct SensorShape {
    SensorHousing sensor = SensorHousing::none;
    bool hasMask = false; // the device has a framebuffer mask image

    static constexpr double kIslandWidth = 126;
    static constexpr double kIslandHeight = 37.33;
    static constexpr double kIslandTop = 11;
    static constexpr double kNotchWidth = 162;
    static constexpr double kNotchHeight = 33;
    static constexpr double kNotchRadius = 20;

    // The shape's frame on a screen of the given width (top-left origin);
    // nothing when no shape is drawn.
    std::optional<QRectF> frame(double screenWidth) const;

    // The shape to place at the top centre of the screen, tagged "sensor";
    // empty when nothing is drawn. It takes no pointer hits.
    kit::View body() const;
};
