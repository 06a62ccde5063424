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

    // The bar's length at full share: what the stars and the gap leave.
    static double barWidth(double width);
    // The share of row `index` (0 for one star; `RatingShares`); 0 for an
    // index that names no star count.
    static double share(const QList<qint64> &counts, int index);
};
