#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// App privacy: the introduction naming the seller (a tap opens the privacy
// policy), one card per privacy type two to a row, and the note under them.
// The head's link opens the privacy page.
struct MacPrivacySection {
    kit::View view(const MacScope &s) const;
};
