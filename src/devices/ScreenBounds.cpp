#include "devices/ScreenBounds.h"

#include <algorithm>

namespace ScreenBounds {

namespace {

// Written as "inside" so that NaN, which compares false, is never inside.
bool inside(double value, double low, double high)
{
    return value >= low && value <= high;
}

} // namespace

bool saneScreen(double widthPixels, double heightPixels, double scale)
{
    return inside(widthPixels, minPixels, maxPixels) && inside(heightPixels, minPixels, maxPixels)
           && inside(scale, minScale, maxScale);
}

bool saneRadius(double radius, double widthPixels, double heightPixels, double scale)
{
    return inside(radius, 0, std::min(widthPixels, heightPixels) / scale / 2);
}

} // namespace ScreenBounds
