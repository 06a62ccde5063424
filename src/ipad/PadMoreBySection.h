#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

// More by the developer: the other apps two to a column in a strip that
// reaches into both margins; the title opens the developer's page.
struct PadMoreBySection {
    kit::View view(const PadScope &s) const;
};
