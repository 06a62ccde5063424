/*
 * One inclusive range test, which NaN fails, decides the result of each check here; the checks
 * only choose its limits.
 */
#include "devices/DeviceBounds.h"

#include <algorithm>

namespace DeviceBounds {

namespace {

// Written as "inside" so that NaN, which compares false, is never inside.
bool inside(double value, double low, double high)
{
    return value >= low && value <= high;
}

} // namespace

bool saneScreen(double widthPixels, double heightPixels, double scale)
{
    // The scale is tested first, so && never lets a zero or NaN scale reach the divisions.
    return inside(scale, minScale, maxScale) && inside(widthPixels / scale, minPoints, maxPoints)
           && inside(heightPixels / scale, minPoints, maxPoints);
}

bool saneRadius(double radius, double widthPixels, double heightPixels, double scale)
{
    // At scale 3, a screen 1170 pixels wide and 2532 high allows radii from 8 to 1170 / 3 / 2 =
    // 195 points.
    return radius == 0 || inside(radius, minRoundedRadius, std::min(widthPixels, heightPixels) / scale / 2);
}

bool sanePitch(double pixelsPerInch)
{
    return inside(pixelsPerInch, minPitch, maxPitch);
}

bool saneHullMeasure(double points)
{
    return inside(points, 0, maxHullPoints);
}

bool saneButtonOffset(double points)
{
    return inside(points, -maxButtonOffset, maxButtonOffset);
}

} // namespace DeviceBounds
