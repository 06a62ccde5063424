/*
 * Works out where a scroller's thumb lies, where a press takes hold of it, and how far the content
 * moves per point of thumb travel. The latter two are derived from rect(), so drawing, grabbing
 * and dragging agree.
 */
#include "kit/input/ScrollIndicator.h"

#include <algorithm>
#include <cmath>

namespace kit {

std::optional<QRectF> ScrollIndicator::rect(Axis axis, const QRectF &viewport, double contentLength, double offset)
{
    const bool vertical = axis == Axis::Vertical;
    const double visible = vertical ? viewport.height() : viewport.width();
    const double track = visible - 2 * inset;
    // Content that fits has no thumb, which also keeps the divisor below above zero.
    if (!std::isfinite(contentLength) || !std::isfinite(visible) || !std::isfinite(offset) || contentLength <= visible
        || track <= 0)
        return std::nullopt;
    // Viewport 400 and content 1000 give a track of 394 and a thumb of 160; offset 300 is half
    // way, so it starts at 3 + 117 = 120. The inner minimum keeps the clamp's bounds in order on a
    // track shorter than the minimum length.
    const double length = std::clamp(visible * visible / contentLength, std::min(minimumLength, track), track);
    const double share = std::clamp(offset / (contentLength - visible), 0.0, 1.0);
    const double along = inset + share * (track - length);
    if (vertical)
        return QRectF(viewport.right() - inset - thickness, viewport.top() + along, thickness, length);
    return QRectF(viewport.left() + along, viewport.bottom() - inset - thickness, length, thickness);
}

std::optional<QRectF> ScrollIndicator::grabArea(Axis axis, const QRectF &viewport, double contentLength, double offset)
{
    const std::optional<QRectF> thumb = rect(axis, viewport, contentLength, offset);
    if (!thumb)
        return std::nullopt;
    if (axis == Axis::Vertical)
        return QRectF(viewport.right() - grabWidth, thumb->top(), grabWidth, thumb->height());
    return QRectF(thumb->left(), viewport.bottom() - grabWidth, thumb->width(), grabWidth);
}

std::optional<double> ScrollIndicator::offsetPerPoint(double viewportLength, double contentLength)
{
    // The thumb travels the track less its own length while the content
    // travels its length less the viewport's.
    const QRectF viewport(0, 0, 1, viewportLength);
    const std::optional<QRectF> first = rect(Axis::Vertical, viewport, contentLength, 0);
    const std::optional<QRectF> last = rect(Axis::Vertical, viewport, contentLength, contentLength - viewportLength);
    // A thumb that fills its track cannot travel, so there is no ratio. Otherwise, with viewport
    // 400 and content 1000, it goes from 3 to 237 and the ratio is 600 / 234, about 2.56.
    if (!first || !last || last->top() <= first->top())
        return std::nullopt;
    return (contentLength - viewportLength) / (last->top() - first->top());
}

} // namespace kit
