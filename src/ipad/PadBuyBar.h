#pragma once

#include "kit/View.h"
#include "page/PageData.h"

// The floating buy bar of a scrolled iPad page: app icon of 34 points, name
// and buy button on a translucent capsule with a shadow. Drawn only.
struct PadBuyBar {
    PageData data;

    kit::View view() const;

    static constexpr double iconSize = 34;
};
