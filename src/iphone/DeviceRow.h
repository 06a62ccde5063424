#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageScope.h"

#include <QList>
#include <vector>

// The supported device families, each a symbol and a name at its natural
// width. Live the row scrolls sideways when wider than the page; a still
// render cannot scroll, so there the items flow onto further lines rather
// than be cut at the page edge.
struct DeviceRow {
    QList<PageData::Family> families;

    kit::View view(const PageScope &s) const;

    static constexpr double itemSpacing = 18;
    static constexpr double lineSpacing = 8;

    // Items of `widths`, `spacing` apart, filled line by line into `room`:
    // the indices on each line. An item wider than the room stands alone.
    static std::vector<std::vector<int>> flowLines(const std::vector<double> &widths, double room, double spacing);
};
