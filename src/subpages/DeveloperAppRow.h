#pragma once

#include "kit/View.h"
#include "page/StoreStrings.h"
#include "subpages/DeveloperApp.h"

// One app of the developer page: icon, name and subtitle, and the price or
// get capsule; 84 points high, with a hairline under every row but a
// section's last, starting under the texts. The store's look only: no action.
struct DeveloperAppRow {
    DeveloperApp app;
    StoreStrings strings{true};
    bool last = false;

    kit::View view() const;

    static constexpr double height = 84;
    static constexpr double iconSize = 64;
    static constexpr double separatorInset = 76;
    static constexpr double capsulePadding = 18;
    static constexpr double capsuleMinWidth = 74;
    static constexpr double capsuleMinHeight = 30;
};
