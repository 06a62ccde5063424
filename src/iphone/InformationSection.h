#pragma once

#include "kit/View.h"
#include "page/InformationRows.h"
#include "page/PageScope.h"

// Information: title-and-value rows, those with detail lines opening on a
// tap, and the two link rows.
struct InformationSection {
    InformationRows rows;
    // The rows' width: the page less its margins.
    double room = 0;

    kit::View view(const PageScope &s) const;
};
