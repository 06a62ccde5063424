#pragma once

// The range a device type's screen values must keep to before they are
// believed. Xcode's files come from a copied folder that anybody may have
// edited; a width of 1e308 pixels with a scale of 1e-300 is a positive finite
// number too, but no screen, and everything drawn from it ends as infinities
// or a picture one pixel wide. A device type with a value outside these
// bounds is damaged as a whole, like one with a value missing.
namespace ScreenBounds {

// Screen sides in pixels.
inline constexpr double minPixels = 1;
inline constexpr double maxPixels = 20'000;
// Pixels per point.
inline constexpr double minScale = 1;
inline constexpr double maxScale = 4;

// Both sides and the scale in their ranges (NaN is in none).
bool saneScreen(double widthPixels, double heightPixels, double scale);
// A corner radius in points from 0 up to half the shorter side in points, on
// a screen that saneScreen accepts.
bool saneRadius(double radius, double widthPixels, double heightPixels, double scale);

} // namespace ScreenBounds
