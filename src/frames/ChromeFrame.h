#pragma once

#include "devices/ChromeSpec.h"
#include "kit/View.h"

#include <QSizeF>

// The simulator's hull around a finished portrait screen: the buttons below
// the body, the body (the composite picture or the eight pieces) with its
// drop shadow, the screen, then the buttons above the body. The caller hands
// in the portrait screen size it already measured, so one drawing asks the
// device library once.
struct ChromeFrame {
    ChromeSpec chrome;
    QSizeF screenSize; // N, portrait
    kit::View screen;  // the masked screen, N in size

    // Tagged nodes: "housing" (the body), "screenPlace", "button<i>" by the
    // button's position in the hull's inputs.
    kit::View body() const;
};
