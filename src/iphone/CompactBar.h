#pragma once

#include "kit/View.h"
#include "page/ChromeGeometry.h"
#include "page/PageData.h"

class PageMetrics;

// The bar that replaces the top buttons once an iPhone or Duo page has
// scrolled past its hero: back chevron, app icon and buy button on a nearly
// opaque bar with a hairline. Drawn only.
struct CompactBar {
    PageData data;
    ChromeGeometry geometry;

    CompactBar(PageData data, const PageMetrics &metrics);
    CompactBar(PageData data, ChromeGeometry geometry);

    kit::View view() const;

    struct Layout {
        double barHeight = 0; // 3 + 44 + 10 below the status area
        double rowTop = 0;    // top of the two buttons
        double iconTop = 0;   // top of the 40 pt icon, centred on the buttons' line
    };
    static Layout layout(const ChromeGeometry &geometry);

    static constexpr double iconSize = 40;
};
