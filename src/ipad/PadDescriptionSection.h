#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// The description clamped to three lines beside the developer's name,
// which opens the developer's page on an interactive page.
struct PadDescriptionSection {
    kit::View view(const PadScope &s) const;
};
