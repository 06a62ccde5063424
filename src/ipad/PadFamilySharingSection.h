#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// Supports: the family symbol in the family-sharing gradient beside "Family
// Sharing" and the phone page's sentence under it, one column wide.
struct PadFamilySharingSection {
    kit::View view(const PadScope &s) const;
};
