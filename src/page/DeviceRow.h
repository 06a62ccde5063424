#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageScope.h"

#include <QList>

// The supported device families in one row, each a symbol and a name at
// its natural width; the row scrolls sideways when wider than the page.
struct DeviceRow {
    QList<PageData::Family> families;

    kit::View view(const PageScope &s) const;
};
