#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// The top of the iPad page: the banner box with its image, or the clear
// block that stands for it when the product has no banner.
struct PadHeaderSection {
    kit::View view(const PadScope &s) const;
};
