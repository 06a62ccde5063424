#pragma once

#include "kit/View.h"
#include "page/StoreStrings.h"

#include <QStringList>

// The store window's left column, 220 points wide and as tall as it is
// offered: window buttons, search field, the eight store sections (the first
// highlighted, a badge on the last) and the account row at the bottom. A
// picture only: nothing here reacts to the pointer.
struct MacSidebar {
    StoreStrings strings{true};

    kit::View view() const;

    static constexpr double width = 220;
    static constexpr double rowHeight = 38;
    static constexpr double accountHeight = 72;

    // The section labels in the store language, top to bottom.
    static QStringList labels(const StoreStrings &strings);
    static QStringList symbols();
};
