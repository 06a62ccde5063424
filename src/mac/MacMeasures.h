#pragma once

// The widths of the Mac page's content column, from the page's width beside
// the sidebar: the content between the 40-point side paddings, and one of
// two columns with a gap of 20. Never negative, whatever the width.
struct MacMeasures {
    static constexpr double sidePadding = 40;
    static constexpr double columnGap = 20;

    static double contentWidth(double pageWidth);
    static double halfWidth(double pageWidth);
};
