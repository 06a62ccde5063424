#pragma once

// The ranges that every number read from Xcode's device data must keep to
// before it is believed. The files come from a copied folder that anybody may
// have edited: a pitch of 1e9 is a positive finite number too, but it gives a
// diagonal of 0 inches, and a width of 1e308 with a scale of 1e-300 ends as
// infinities in every drawing. A device type with a number outside its range
// (NaN and the infinities are outside every range) is damaged as a whole,
// like one with a required value missing, and the built-in data is used.
//
// The ranges are those of real devices with room to spare; each says why.
namespace DeviceBounds {

// Screen sides in points: the narrowest iPhone screens (the first iPhone, the
// SE) are 320 points wide, the largest iPad screen is 1032 × 1376 points.
inline constexpr double minPoints = 240;
inline constexpr double maxPoints = 2048;
// Pixels per point: every device so far has 1, 2 or 3.
inline constexpr double minScale = 1;
inline constexpr double maxScale = 4;
// Pixels per inch: from the first iPad's 132 to the 12 mini's 476.
inline constexpr double minPitch = 100;
inline constexpr double maxPitch = 1000;
// Screen corners in points: 0 for a square screen (the SE, older iPads);
// rounded screens start at 18 (iPads) and reach 62 (the Pro iPhones), and no
// radius can pass half the shorter side.
inline constexpr double minRoundedRadius = 8;
// Hull measures in points (bezel widths, the padding around the hull, the
// hull's outer corner radius): the deepest bezel is the SE's 111, the largest
// outer radius 81.
inline constexpr double maxHullPoints = 300;
// A side button's offset in points lies along a side of the hull, so within
// the longest screen side either way.
inline constexpr double maxButtonOffset = maxPoints;

// Both sides in points and the scale in their ranges.
bool saneScreen(double widthPixels, double heightPixels, double scale);
// 0, or a rounded corner up to half the shorter side in points, on a screen
// that saneScreen accepts.
bool saneRadius(double radius, double widthPixels, double heightPixels, double scale);
bool sanePitch(double pixelsPerInch);
// A bezel side, a padding side or a hull's outer corner radius.
bool saneHullMeasure(double points);
bool saneButtonOffset(double points);

} // namespace DeviceBounds
