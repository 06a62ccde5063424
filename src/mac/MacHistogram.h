#pragma once

#include "kit/View.h"

#include <QList>

// The star histogram of the Mac page: five rows from five stars down to
// one, each with its stars flush right in a 52-point column and a bar
// filled by the row's share of all ratings.
struct MacHistogram {
    QList<qint64> counts; // index 0 counts one-star ratings
    // The histogram's width: the page's half width.
    double width = 0;

    kit::View view() const;

    // The share of row `index`, within 0…1 whatever the counts: negative
    // counts count as none, and the total is at least 1.
    // The bar's length at full share: what the stars and the gap leave.
    static double barWidth(double width);
    static double share(const QList<qint64> &counts, int index);
};
