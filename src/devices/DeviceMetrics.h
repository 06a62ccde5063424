#pragma once

#include "devices/AppleDevice.h"
#include "devices/DeviceConfiguration.h"

#include <QSizeF>

// Sizes and turns of a drawn device, shared by the device view, its hulls and
// the canvas layout so that every tile measures exactly what is drawn.
namespace DeviceMetrics {

// The unfolded Duo's screen is 669 points and 112.41451104100948 mm wide; its
// body is proportioned in millimetres at that scale.
inline constexpr double kDuoPointsPerMillimetre = 669 / 112.41451104100948;
// The unfolded Duo's inner screen, portrait; no device data describe it.
inline constexpr double kDuoOpenScreenWidth = 669;
inline constexpr double kDuoOpenScreenHeight = 951;
// Its body, 117.8 mm x 164.6 mm.
inline constexpr double kDuoOpenBodyWidth = 117.8 * kDuoPointsPerMillimetre;
inline constexpr double kDuoOpenBodyHeight = 164.6 * kDuoPointsPerMillimetre;

// The Duo in its unfolded state (a folded Duo is drawn like any phone).
bool isDuoOpen(const DeviceConfiguration &config);

// The portrait screen size N: the device's pixels over its scale, or the
// unfolded Duo's fixed screen. Never swapped.
QSizeF portraitScreen(const DeviceConfiguration &config, const AppleDevice &device);

// The size of the device drawn upright, with the hull (`bezel` true) or as the
// bare screen. The first form asks the shared device library.
QSizeF portraitCanvas(const DeviceConfiguration &config, bool bezel);
QSizeF portraitCanvas(const DeviceConfiguration &config, const AppleDevice &device, bool bezel);

// The size the drawn device takes on the canvas: the portrait canvas, its
// sides swapped when a device other than the Mac is turned to landscape.
QSizeF outerSize(const DeviceConfiguration &config, const AppleDevice &device, bool bezel);

// The device's turn in degrees, clockwise on screen: -90 for landscapeLeft
// (top edge ends on the left), +90 for landscapeRight, 0 for portrait and
// for every Mac.
double rotationDegrees(const DeviceConfiguration &config);

} // namespace DeviceMetrics
