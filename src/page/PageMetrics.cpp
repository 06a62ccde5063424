#include "page/PageMetrics.h"

#include "devices/AppleDeviceLibrary.h"
#include "page/WidgetStyle.h"

#include <algorithm>

namespace {

// Device measures come from outside data; anything not finite counts as 0
// and nothing is negative.
using WidgetStyle::sane;

constexpr double macSidebarWidth = 220;
// Top buttons: 3 below the inset, 44 high; the compact bar ends 10 lower
// than the buttons' row would (T + 57).
constexpr double topButtonsOffset = 3;
constexpr double topButtonSize = 44;
constexpr double compactBarExtra = 10;
constexpr double gridGap = 20;
constexpr double threeColumnWidth = 1100;

} // namespace

PageGeometry PageGeometry::of(const DeviceConfiguration &config, AppleDeviceLibrary &library)
{
    const QSizeF screen = config.screen(library);
    return {config.model.family, QSizeF(sane(screen.width()), sane(screen.height())), sane(config.topInset(library)),
            config.duoOpen};
}

PageMetrics::PageMetrics(const DeviceConfiguration &config, bool hasBanner)
    : PageMetrics(config, hasBanner, AppleDeviceLibrary::shared())
{
}

PageMetrics::PageMetrics(const DeviceConfiguration &config, bool hasBanner, AppleDeviceLibrary &library)
    : m_config(config), m_hasBanner(hasBanner), m_geometry(PageGeometry::of(config, library))
{
}

double PageMetrics::contentWidth(DeviceFamily family, double screenWidth)
{
    if (family == DeviceFamily::mac)
        return std::max(0.0, screenWidth - macSidebarWidth);
    return screenWidth;
}

double PageMetrics::width() const
{
    return contentWidth(m_geometry.family, m_geometry.screen.width());
}

double PageMetrics::margin() const
{
    switch (m_geometry.family) {
    case DeviceFamily::iPhone:
        return 20;
    case DeviceFamily::duo:
        return m_geometry.duoOpen ? 32 : 20;
    case DeviceFamily::iPad:
        return m_geometry.screen.width() >= 1000 ? 45 : 32;
    case DeviceFamily::mac:
        return 40;
    }
    return 20;
}

double PageMetrics::bannerImageHeight() const
{
    const double w = width();
    switch (m_geometry.family) {
    case DeviceFamily::iPhone:
        return w / 2.2;
    case DeviceFamily::duo:
        return m_geometry.duoOpen ? w / 2.333 : w / 2.2;
    // On a narrow iPad the formula would go negative: no height instead.
    case DeviceFamily::iPad:
        return std::max(0.0, w * 0.258 - m_geometry.topInset - 1);
    case DeviceFamily::mac:
        return w / 2.333;
    }
    return w / 2.2;
}

double PageMetrics::heroTop() const
{
    const double t = m_geometry.topInset;
    switch (m_geometry.family) {
    case DeviceFamily::mac:
        return m_hasBanner ? bannerImageHeight() + 1 + 17 : 24;
    case DeviceFamily::iPad:
        return m_hasBanner ? bannerImageHeight() + t + 1 + 14 : t + topButtonsOffset + topButtonSize + 12;
    case DeviceFamily::iPhone:
    case DeviceFamily::duo:
        break;
    }
    return m_hasBanner ? bannerImageHeight() + t + 1 + 17 : t + topButtonsOffset + topButtonSize + 12;
}

double PageMetrics::compactBarThreshold() const
{
    if (m_geometry.family == DeviceFamily::mac)
        return heroTop() + 140 - 57;
    // S: the hero icon's size on the page; the page counts as scrolled once
    // the icon has moved completely under the compact bar (bottom at T + 57).
    double iconSize = 118;
    if (m_geometry.family == DeviceFamily::iPad)
        iconSize = 122;
    else if (m_geometry.family == DeviceFamily::duo && m_geometry.duoOpen)
        iconSize = 140;
    const double compactBarBottom = m_geometry.topInset + topButtonsOffset + topButtonSize + compactBarExtra;
    return heroTop() + iconSize - compactBarBottom;
}

double PageMetrics::columnWidth() const
{
    const double w = width();
    const bool three = w >= threeColumnWidth;
    const double gaps = three ? 2 * gridGap : gridGap;
    const double columns = three ? 3 : 2;
    return std::max(0.0, (w - 2 * margin() - gaps) / columns);
}
