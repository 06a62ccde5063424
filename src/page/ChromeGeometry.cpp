/*
 * Copies the page's metrics into a plain value and derives the content width and the layout class
 * from it.
 */
#include "page/ChromeGeometry.h"

#include "page/PageMetrics.h"
#include "page/WidgetStyle.h"

ChromeGeometry ChromeGeometry::of(const PageMetrics &metrics)
{
    // The values follow the struct's field order.
    return {metrics.family(), metrics.screen(), metrics.topInset(), metrics.geometry().duoOpen, metrics.margin()};
}

double ChromeGeometry::width() const
{
    return PageMetrics::contentWidth(family, WidgetStyle::sane(screen.width()));
}

bool ChromeGeometry::isWideLayout(DeviceFamily family, bool duoOpen)
{
    if (family == DeviceFamily::iPad || family == DeviceFamily::mac)
        return true;
    // An iPhone stays narrow even if duoOpen is set.
    return family != DeviceFamily::iPhone && duoOpen;
}
