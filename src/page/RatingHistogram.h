#pragma once

#include "kit/View.h"

#include <QList>
#include <array>

// The five-row bar chart of the ratings section: for five stars down to
// one, small stars and a bar filled with that count's share of all ratings.
struct RatingHistogram {
    // One-star count first, five-star count last.
    QList<qint64> counts;

    kit::View view() const;

    // Length of the bar track in points.
    static constexpr double barLength = 150;
    // Filled bar lengths, top row (five stars) first: each row's share of
    // all ratings (`RatingShares`) of the track, so every length lies
    // between 0 and the track's length, whatever the catalog delivered.
    static std::array<double, 5> filledLengths(const QList<qint64> &counts);
};
