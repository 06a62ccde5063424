#include "app/ZoomMode.h"

#include <algorithm>
#include <cmath>

double ZoomMode::base(double lastFitScale) const
{
    const double b = m_kind == Kind::fit ? lastFitScale : m_factor;
    // A base that is no positive finite number (a fit on an empty canvas, a
    // factor assigned from outside) would carry NaN or zero into the layout
    // for good: start over from the actual size instead.
    return std::isfinite(b) && b > 0 ? b : 1.0;
}

ZoomMode ZoomMode::zoomedIn(double lastFitScale) const
{
    return scale(std::min(base(lastFitScale) * step, maximum));
}

ZoomMode ZoomMode::zoomedOut(double lastFitScale) const
{
    return scale(std::max(base(lastFitScale) / step, minimum));
}
