#pragma once

#include "kit/View.h"

#include <QList>
#include <array>
#include <optional>

// The iPad's star histogram: five rows from five stars down to one, each
// with its run of stars and a thin bar filled with that count's share of
// all ratings. Black on light pages, white on dark ones.
struct PadHistogram {
    // One-star count first, five-star count last.
    QList<qint64> counts;
    // The width the histogram is laid out in; the bars take what the star
    // runs leave of it.
    double width = 0;

    kit::View view() const;

    static constexpr double starsWidth = 62;
    static constexpr double rowSpacing = 4;
    static constexpr double barGap = 10;
    static constexpr double barHeight = 4;

    // Each row's share of all ratings (`RatingShares`), top row (five stars)
    // first. None unless there are exactly five counts: then no histogram is
    // drawn.
    static std::optional<std::array<double, 5>> shares(const QList<qint64> &counts);
    // The length of a bar track in a histogram of `width`.
    static double trackLength(double width);
};
