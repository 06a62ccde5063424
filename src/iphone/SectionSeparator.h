#pragma once

#include "kit/View.h"
#include "page/PageScope.h"

// The hairline between two sections, from the margin to the trailing edge
// of the screen.
struct SectionSeparator {
    kit::View view(const PageScope &s) const;
};
