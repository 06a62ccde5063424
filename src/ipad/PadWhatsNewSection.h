#pragma once

#include "catalog/VersionInfo.h"
#include "ipad/PadScope.h"
#include "kit/View.h"

// What's New: the version's notes clamped to two lines beside its date and
// number; the title opens the version history.
struct PadWhatsNewSection {
    VersionInfo version;

    kit::View view(const PadScope &s) const;
};
