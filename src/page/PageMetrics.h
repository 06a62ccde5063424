#pragma once

#include "devices/DeviceConfiguration.h"
#include "devices/DeviceFamily.h"

#include <QSizeF>

class AppleDeviceLibrary;

// The measures a page reads from its device, taken once when the metrics are
// made: family, screen size in points, status-bar height and the Duo's fold.
// Every value is finite and not negative, so no device datum, however
// broken, makes a NaN or a negative size reach the layout.
struct PageGeometry {
    DeviceFamily family = DeviceFamily::iPhone;
    QSizeF screen;
    double topInset = 0;
    bool duoOpen = false;

    static PageGeometry of(const DeviceConfiguration &config, AppleDeviceLibrary &library);
};

// The layout measures of a store page on one device configuration, in
// points. W is width(), T the top inset.
class PageMetrics {
public:
    PageMetrics(const DeviceConfiguration &config, bool hasBanner);
    PageMetrics(const DeviceConfiguration &config, bool hasBanner, AppleDeviceLibrary &library);

    const DeviceConfiguration &config() const { return m_config; }
    bool hasBanner() const { return m_hasBanner; }
    const PageGeometry &geometry() const { return m_geometry; }
    DeviceFamily family() const { return m_geometry.family; }
    QSizeF screen() const { return m_geometry.screen; }
    double topInset() const { return m_geometry.topInset; }

    // Content width: the screen less the Mac page's 220-point sidebar.
    double width() const;
    // The same rule for any family and screen width (never negative).
    static double contentWidth(DeviceFamily family, double screenWidth);
    double margin() const;
    // Height of the banner artwork, whether or not the page has one.
    double bannerImageHeight() const;
    // Where the hero block (icon, name, buy button) starts.
    double heroTop() const;
    // Scroll offset beyond which the page counts as scrolled.
    double compactBarThreshold() const;
    // Width of one grid column: three columns from W = 1100 on, else two.
    double columnWidth() const;

private:
    DeviceConfiguration m_config;
    bool m_hasBanner;
    PageGeometry m_geometry;
};
