#include "kit/input/ScrollIndicator.h"

#include <algorithm>
#include <cmath>

namespace kit {

std::optional<QRectF> ScrollIndicator::rect(Axis axis, const QRectF &viewport, double contentLength, double offset)
{
    const bool vertical = axis == Axis::Vertical;
    const double visible = vertical ? viewport.height() : viewport.width();
    const double track = visible - 2 * inset;
    if (!std::isfinite(contentLength) || !std::isfinite(visible) || !std::isfinite(offset) || contentLength <= visible
        || track <= 0)
        return std::nullopt;
    const double length = std::clamp(visible * visible / contentLength, std::min(minimumLength, track), track);
    const double share = std::clamp(offset / (contentLength - visible), 0.0, 1.0);
    const double along = inset + share * (track - length);
    if (vertical)
        return QRectF(viewport.right() - inset - thickness, viewport.top() + along, thickness, length);
    return QRectF(viewport.left() + along, viewport.bottom() - inset - thickness, length, thickness);
}

} // namespace kit
