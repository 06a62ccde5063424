#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// Ratings and reviews: the head with its link (only when there are
// ratings), the average with the histogram, and the strip of the editorial
// card and the review cards loaded so far.
struct MacRatingsSection {
    kit::View view(const MacScope &s) const;
};
