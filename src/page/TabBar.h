#pragma once

#include "kit/View.h"
#include "page/ChromeGeometry.h"
#include "page/StoreStrings.h"

#include <QSizeF>
#include <QStringList>

class PageMetrics;

// The store app's floating five-tab bar with Search selected: a wide capsule
// of symbols and titles near the bottom of phones, a compact capsule of
// symbols near the top of unfolded foldables, text tabs on the iPad.
// Decoration: the tabs have no actions.
struct TabBar {
    StoreStrings strings;
    ChromeGeometry geometry;
    QStringList symbols = defaultSymbols();

    TabBar(StoreStrings strings, const PageMetrics &metrics);
    TabBar(StoreStrings strings, ChromeGeometry geometry);

    kit::View view() const;

    static QStringList defaultSymbols();
    static QStringList titles(bool german);
    static constexpr int selectedIndex = 4;

    // The symbol form's capsule: 380 × 44 when wide, else the screen less
    // 21 pt a side by 62.
    static QSizeF barSize(const ChromeGeometry &geometry);
    // Space above the bar (wide form and iPad form) or below it (phones).
    static double topPadding(const ChromeGeometry &geometry);
    static constexpr double bottomPadding = 21;
    static constexpr double padHeight = 38;
};
