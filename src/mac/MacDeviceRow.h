#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

// The supported device families under the media strip, each its symbol
// beside its name.
struct MacDeviceRow {
    kit::View view(const MacScope &s) const;
};
