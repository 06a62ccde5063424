#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// Accessibility: the phone page's notice that the developer has declared
// nothing yet, running into its link.
struct PadAccessibilitySection {
    kit::View view(const PadScope &s) const;
};
