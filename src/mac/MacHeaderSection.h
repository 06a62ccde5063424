#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// The head of the Mac page: the app icon beside name, subtitle (else the
// category) and the price capsule, the texts as high as the icon.
struct MacHeaderSection {
    kit::View view(const MacScope &s) const;
};
