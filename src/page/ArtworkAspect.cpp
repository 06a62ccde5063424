/*
 * Turns a pixel size into a bounded height-to-width ratio.
 */
#include "page/ArtworkAspect.h"

#include <algorithm>

namespace ArtworkAspect {

std::optional<double> heightPerWidth(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // A 1000 x 2000 image gives 2; 1 x 1000 is held at 10.
    return std::clamp(double(height) / double(width), kMinHeightPerWidth, kMaxHeightPerWidth);
}

} // namespace ArtworkAspect
