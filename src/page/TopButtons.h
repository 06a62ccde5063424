#pragma once

#include "kit/View.h"
#include "page/ChromeGeometry.h"

class PageMetrics;

// The floating back and share circles over the top of an unscrolled page.
// `lightContent` draws white symbols on dark glass for a dark page top.
// Drawn only: the buttons have no action.
struct TopButtons {
    ChromeGeometry geometry;
    bool lightContent = false;

    TopButtons(const PageMetrics &metrics, bool lightContent);
    TopButtons(ChromeGeometry geometry, bool lightContent);

    kit::View view() const;

    struct Layout {
        double circle = 44; // edge of a circle's square frame
        double symbolSize = 20;
        double sidePadding = 0; // from the screen edges
        double topPadding = 0;  // from the top of the screen
    };
    static Layout layout(const ChromeGeometry &geometry);
};
