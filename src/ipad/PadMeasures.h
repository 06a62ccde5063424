#pragma once

#include "page/PageMetrics.h"

// The shared measures of the iPad page's content column, all in points and
// all derived from the page width W alone: the side margin, the width
// between the margins, the width of the long texts (which leave room for a
// caption beside them) and the grid of two or three columns.
struct PadMeasures {
    double width = 0;      // W
    double margin = 0;     // 45 from W = 1000 on, else 32
    double innerWidth = 0; // W - 2 margin
    double textWidth = 0;  // inner width less 22 % of it, at most 270 less
    int columns = 2;       // 3 from W = 1100 on
    double columnWidth = 0;

    // Between grid columns and between media tiles.
    static constexpr double gridGap = 20;

    // Every measure is finite and not negative, whatever the width.
    static PadMeasures forWidth(double width);
    static PadMeasures of(const PageMetrics &metrics) { return forWidth(metrics.width()); }
};
