#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// The preview strip: the videos, then the screenshots, as tiles that open
// the gallery at their place on an interactive page. It reaches into both
// margins so tiles scrolled past its ends stay visible there.
struct PadScreenshotStrip {
    kit::View view(const PadScope &s) const;
};
