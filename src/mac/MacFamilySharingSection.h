#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// Supports: the family symbol in the family-sharing gradient beside "Family
// Sharing" and the phone page's sentence under it, half the content wide.
struct MacFamilySharingSection {
    kit::View view(const MacScope &s) const;
};
