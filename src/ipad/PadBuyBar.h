#pragma once

#include "kit/View.h"
#include "page/PageData.h"

// The floating buy bar of a scrolled iPad page: the app icon, the name and
// the buy button on a translucent capsule 54 points high with a shadow. As
// wide as its content; it takes no taps.
struct PadBuyBar {
    PageData data;

    kit::View view() const;

    static constexpr double iconSize = 34;
    static constexpr double height = 54;
};
