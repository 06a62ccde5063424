#pragma once

#include "kit/View.h"
#include "page/ChromeGeometry.h"

#include <QColor>
#include <QString>

class PageMetrics;

// The simulated system status bar at the top of a device screen: "9:41",
// the date on the iPad, and the cellular, Wi-Fi and battery symbols, in one
// colour. Decoration only: clicks pass through to what lies below.
struct StatusBar {
    ChromeGeometry geometry;
    QColor color;
    // Shown by the iPad form only.
    QString date;

    StatusBar(const PageMetrics &metrics, QColor color, QString date);
    StatusBar(ChromeGeometry geometry, QColor color, QString date);

    kit::View view() const;

    // The phone form's measures for a screen (or Mac page) width W.
    struct PhoneLayout {
        double timeWidth = 0;       // frame of "9:41", 0.2 W
        double timeShift = 0;       // moved towards the leading edge, 0.021 W
        double leadingPadding = 0;  // 0.06 W
        double trailingPadding = 0; // 0.032 W
        double symbolsWidth = 0;    // frame of the symbol group, 0.24 W
        double topPadding = 0;      // pushes the row down under a tall top inset
        double height = 44;         // the row's height
    };
    static PhoneLayout phoneLayout(const ChromeGeometry &geometry);

    static constexpr double padHeight = 24;
    static constexpr double phoneHeight = 44;
    // The status area of a phone without sensor housing (a home-button
    // phone): the row is exactly that high, so the floating buttons that
    // start 3 pt below it stay clear of the time and the battery.
    static constexpr double homeButtonInset = 20;
};
