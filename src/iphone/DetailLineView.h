#pragma once

#include "kit/View.h"
#include "page/DetailLine.h"
#include "page/PageScope.h"

// One line of an opened information row: the title in semibold over the
// text, the trailing text beside them on the first baseline.
struct DetailLineView {
    DetailLine line;

    kit::View view(const PageScope &s) const;
};
