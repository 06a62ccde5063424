#pragma once

#include "devices/AppleDevice.h"
#include "devices/DeviceConfiguration.h"
#include "kit/View.h"

// One device configuration drawn around a screen content: the hull (simulator
// chrome, fallback bezel, unfolded Duo body, Mac window, or none), the masked
// screen, and for landscape the whole device turned a quarter while the
// content is turned back so that it reads upright.
//
// Tagged nodes, for tests and the canvas: "device" (the outer size O),
// "deviceBody" (the upright device, P, before the turn), "screen" (the
// portrait screen N), "content" (the content's frame S before its turn back),
// "crease" (the unfolded Duo's band), plus the tags of the hull and sensor
// views. Frames are those of the layout; the turns apply when drawing.
struct DeviceView {
    DeviceConfiguration config;
    bool bezel = true; // draw the hull; false draws the bare screen
    kit::View content;

    // The whole drawing, sized to the outer size, as one accessibility element
    // named accessibilityLabel() that contains the content's own elements. The
    // first form asks the shared device library, like every evaluation.
    kit::View body() const;
    kit::View body(const AppleDevice &geometry) const;

    // The upright device: the hull chosen for the configuration around the
    // screen, or the screen alone.
    kit::View device(const AppleDevice &geometry) const;
    // The upright masked screen: black ground, content, sensor shape or
    // crease band.
    kit::View screen(const AppleDevice &geometry) const;

    // The name the device goes by as one accessibility element.
    QString accessibilityLabel() const { return config.title(); }

    // Where the unfolded Duo's crease band lies on its portrait screen:
    // 48.8 % to 51.2 % of the height, the full width.
    static QRectF creaseFrame(QSizeF screenSize);
};
