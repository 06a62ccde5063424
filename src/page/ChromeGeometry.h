#pragma once

#include "devices/DeviceFamily.h"

#include <QSizeF>

class PageMetrics;

// What the screen chrome (status bar, top buttons, bars, gallery) reads of a
// page's device: family, screen in points, status-bar height, fold state and
// the page margin. A plain value so layout tests can state any device
// directly; pages make it from their PageMetrics.
struct ChromeGeometry {
    DeviceFamily family = DeviceFamily::iPhone;
    QSizeF screen;
    double topInset = 0;
    bool duoOpen = false;
    double margin = 20;

    static ChromeGeometry of(const PageMetrics &metrics);

    // The screen width less the Mac page's 220-point sidebar (never negative).
    double width() const;
    bool isMac() const { return family == DeviceFamily::mac; }
    bool isPad() const { return family == DeviceFamily::iPad; }
    // Two or three media per row: iPad and Mac, and any unfolded non-phone.
    // The folded Duo and the iPhone show one medium at a time.
    bool isWide() const { return isWideLayout(family, duoOpen); }

    static bool isWideLayout(DeviceFamily family, bool duoOpen);
};
