#pragma once

#include "kit/View.h"
#include "mac/MacPalette.h"
#include "page/PageData.h"

// The bar across the top of the Mac page area, 52 points high: a back and a
// share circle. Compact (the page scrolled far enough), it gains a
// translucent fill, the app's icon and name in the middle and the price
// capsule. A picture only; the owner animates the switch, and the compact
// layers fade in and out with it.
struct MacTopBar {
    PageData data;
    bool compact = false;

    kit::View view() const;

    static constexpr double height = 52;
    // A symbol in a 34-point circle, in the top bar's colours.
    static kit::View circle(const QString &symbol, const MacPalette &palette);
};
