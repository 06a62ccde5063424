#pragma once

#include "devices/EdgeInsetsF.h"

#include <QString>

// One device as a simulator device type or the built-in table describes it.
struct DeviceSpec {
    QString name;           // e.g. "iPhone 16 Pro Max"
    bool pad = false;       // iPad family (else iPhone)
    int w = 0;              // portrait screen width, pixels
    int h = 0;              // portrait screen height, pixels
    double scale = 1;       // pixels per point
    int ppi = 0;            // pixels per inch
    double radius = 0;      // screen corner radius, points
    bool island = false;    // has a Dynamic Island
    int sensorClass = 0;    // number of the sensor housing image; 0 = none
    QString mask;           // screen mask name; empty = none
    double minRuntime = 0;  // oldest runtime, major.minor as one number
    EdgeInsetsF bezel;      // hull widths around the screen
    double outerRadius = 0; // hull corner radius

    // Devices with equal keys look the same on screen and become one model:
    // family, pixel size, whole scale, radius in tenths, island, and the mask
    // (first eight characters) or else the sensor class.
    // Example: "phone-1320x2868@3-r620-i-EB31C0E2".
    QString groupKey() const;
};
