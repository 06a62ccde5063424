#pragma once

#include "kit/View.h"
#include "page/InformationRows.h"
#include "page/PageScope.h"

// One title-and-value row of the information section. A row with detail
// lines opens on a tap: the value gives way to the lines, which fade in
// below, and the chevron turns over. Above the default text size a value
// that does not fit beside its title goes under it, leading-aligned and
// wrapping across the row's width, so neither is cut.
struct InformationRow {
    InformationRows::InfoRow row;
    // The row's width: the page less its margins.
    double room = 0;

    kit::View view(const PageScope &s) const;

    // The hairline that ends a row; the rows are already inset by the margin.
    static kit::View rowLine(const PageScope &s);

    // Whether title, value and (with a width above 0) the chevron fit on
    // one line `room` wide, with the row's gaps and the least space between
    // title and value.
    static bool fitsOneLine(double room, double titleWidth, double valueWidth, double chevronWidth);

    static constexpr double height = 45;
    static constexpr double spacing = 10;
    static constexpr double titleValueGap = 12;
    // The value under its title: the room above, between and below.
    static constexpr double stackedPadding = 10;
    static constexpr double stackedSpacing = 2;
    static constexpr double detailLineSpacing = 12;
    static constexpr double detailBottomSpace = 16;
};
