/*
 * Turns wheel and pinch input into bounded zoom factors; PinchTracker holds the scale from a
 * pinch's first change until end(), which must come before the next pinch.
 */
#include "window/ZoomGesture.h"

#include <algorithm>
#include <cmath>

namespace ZoomGesture {

double clamped(double factor)
{
    // NaN compares false with everything, so it yields the minimum, as negative infinity does;
    // positive infinity yields the maximum.
    if (!std::isfinite(factor))
        return factor > 0 ? maximum : minimum;
    return std::clamp(factor, minimum, maximum);
}

double pinched(double base, double magnification)
{
    return clamped(base * magnification);
}

double wheeled(double shownScale, double angleDelta)
{
    return clamped(shownScale * std::pow(wheelStep, angleDelta / 120.0));
}

} // namespace ZoomGesture

std::optional<double> PinchTracker::change(double magnification, double shownScale)
{
    if (!m_base) {
        m_base = shownScale;
        m_reported = 1;
    }
    // Measured from the last reported value, so slow small moves add up until they count.
    if (std::abs(magnification - m_reported) < ZoomGesture::smallestChange)
        return std::nullopt;
    m_reported = magnification;
    return ZoomGesture::pinched(*m_base, magnification);
}

void PinchTracker::end()
{
    m_base.reset();
    m_reported = 1;
}
