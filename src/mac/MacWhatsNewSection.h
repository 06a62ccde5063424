#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// What's New: the latest version's notes clamped to two lines beside its
// date and number; nothing without a version.
struct MacWhatsNewSection {
    kit::View view(const MacScope &s) const;
};
