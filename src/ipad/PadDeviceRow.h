#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// The row of supported device families under the preview strip: their
// symbols, their names joined on one line, and a chevron. A row wider than
// the column scrolls sideways.
struct PadDeviceRow {
    kit::View view(const PadScope &s) const;
};
