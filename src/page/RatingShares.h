#pragma once

#include <QList>
#include <array>

// Each star count's share of all ratings: what the rating histograms of
// every page fill their bars with. One rule for all of them, whatever the
// catalog delivered:
// - a count below 0 counts as none;
// - a short list's missing counts count as none, and entries past the
//   fifth name no star count, so they are left out;
// - the total is at least 1, so no ratings at all give empty bars rather
//   than a division by zero;
// - every share lies within 0 and 1, even for counts near the integer
//   limit (summed in floating point, so they cannot wrap).
// Whether a list of other than five counts is drawn at all is the page's
// rule, not this one's.
namespace RatingShares {

constexpr int starCounts = 5;

// Index 0 holds the one-star share, index 4 the five-star share: the order
// of the catalog's count list.
std::array<double, starCounts> of(const QList<qint64> &counts);

} // namespace RatingShares
