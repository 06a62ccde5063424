#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// Accessibility: the notice that the developer has declared nothing yet,
// running into its link.
struct MacAccessibilitySection {
    kit::View view(const MacScope &s) const;
};
