#pragma once

#include "devices/DeviceConfiguration.h"
#include "kit/View.h"

#include <QRectF>
#include <QSizeF>

// A plain dark bezel for a device without simulator hull: a rounded body of
// the model's fallback bezel around the screen.
struct FallbackFrame {
    DeviceConfiguration config; // its model's fallback bezel and outer radius
    QSizeF screenSize;          // N, portrait
    kit::View screen;           // the masked screen, N in size

    // The body: N plus the fallback bezel on each side.
    QSizeF canvas() const;
    // The screen's frame inside the body, at (bezel left, bezel top).
    QRectF screenFrame() const;

    // Tagged nodes: "fallbackBody", "screenPlace".
    kit::View body() const;
};
