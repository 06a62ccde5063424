#pragma once

#include "kit/View.h"

#include <QList>
#include <QString>

// Chips of a symbol and a title, two to a row, every row centred; an odd
// last item stands alone in the middle of its row.
struct MacFlow {
    struct Chip {
        QString symbol;
        QString title;
        bool operator==(const Chip &) const = default;
    };
    QList<Chip> items;

    kit::View view() const;

    // The positions of the items in each row: (0, 1), (2, 3), … and a last
    // row of one for an odd count; no rows for no items.
    static QList<QList<int>> rows(int count);
};
