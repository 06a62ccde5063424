#pragma once

#include "kit/View.h"
#include "page/InformationRows.h"
#include "page/PageScope.h"

// One title-and-value row of the information section. A row with detail
// lines opens on a tap: the value gives way to the lines, which fade in
// below, and the chevron turns over.
struct InformationRow {
    InformationRows::InfoRow row;

    kit::View view(const PageScope &s) const;

    // The hairline that ends a row; the rows are already inset by the margin.
    static kit::View rowLine(const PageScope &s);

    static constexpr double height = 45;
    static constexpr double detailLineSpacing = 12;
    static constexpr double detailBottomSpace = 16;
};
