#pragma once

#include "page/ChromeGeometry.h"

// Where the parts of a sub-page sit on one device: the content column, the
// bar and its back button. Pure numbers from the page's device (family,
// screen, top inset T, fold, margin), in points, so tests can state any
// device directly.
//
// Phones and the folded Duo are narrow: the title stands centred in a
// translucent bar of T + 53 with a 44-point round back button. The iPad, the
// unfolded Duo and the Mac are wide: the title opens the content in large
// type and the bar shows only the button (38 points on the iPad). The Mac
// has a slim 52-point window bar instead, and its column is the page width
// right of the store's sidebar.
struct SubpageGeometry {
    bool wide = false;
    bool macBar = false;
    double contentWidth = 0; // the column the pages lay out in
    double screenHeight = 0;
    double contentTop = 0;    // scroll content starts below the bar
    double bottomPadding = 0; // room after the content
    double barHeight = 0;     // the translucent band, or the Mac bar
    double buttonSize = 0;    // the round back button's diameter
    double chevronSize = 0;   // point size of its chevron
    double buttonInset = 0;   // from the leading edge to the button
    double buttonTop = 0;     // from the screen top to the button

    // The centred bar title (narrow families only).
    static constexpr double titleHeight = 44;
    static constexpr double titleInset = 72;
    static constexpr double titleSize = 17;
    // The large title in wide content keeps this much room below it.
    static constexpr double largeTitleGap = 12;

    static SubpageGeometry of(const ChromeGeometry &device);
};
