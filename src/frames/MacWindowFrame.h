#pragma once

#include "kit/View.h"

// The Mac screen as a window: rounded corners, a hairline outline and a drop
// shadow. It adds no size, no title bar and no window buttons.
struct MacWindowFrame {
    kit::View screen;

    static constexpr double kCornerRadius = 10;

    // Tagged node: "macWindow".
    kit::View body() const;
};
