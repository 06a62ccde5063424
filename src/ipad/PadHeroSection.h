#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// The hero row under the banner: the icon beside name, subtitle and the Get
// capsule, the capsule at the foot of the text column.
struct PadHeroSection {
    kit::View view(const PadScope &s) const;
};
