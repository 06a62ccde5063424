#include "page/ChromeGeometry.h"

#include "page/PageMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

// The Mac store window's sidebar takes this much of the screen width.
constexpr double macSidebarWidth = 220;

double finiteOrZero(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

ChromeGeometry ChromeGeometry::of(const PageMetrics &metrics)
{
    return {metrics.family(), metrics.screen(), metrics.topInset(), metrics.geometry().duoOpen, metrics.margin()};
}

double ChromeGeometry::width() const
{
    const double w = finiteOrZero(screen.width());
    return isMac() ? std::max(0.0, w - macSidebarWidth) : w;
}

bool ChromeGeometry::isWideLayout(DeviceFamily family, bool duoOpen)
{
    if (family == DeviceFamily::iPad || family == DeviceFamily::mac)
        return true;
    return family != DeviceFamily::iPhone && duoOpen;
}
