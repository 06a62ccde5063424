/*
 * Copies at most five counts into a zero-filled array, adds them up and divides each by the sum.
 */
#include "page/RatingShares.h"

#include <algorithm>

namespace RatingShares {

std::array<double, starCounts> of(const QList<qint64> &counts)
{
    std::array<double, starCounts> ratings{};
    for (int i = 0; i < starCounts && i < counts.size(); ++i)
        ratings[size_t(i)] = double(std::max<qint64>(counts[i], 0));
    double total = 0;
    for (double count : ratings)
        total += count;
    const double divisor = std::max(total, 1.0);
    std::array<double, starCounts> shares{};
    // Counts of 1, 0, 0, 1, 2 sum to 4 and give 0.25, 0, 0, 0.25, 0.5.
    for (size_t i = 0; i < shares.size(); ++i)
        shares[i] = std::clamp(ratings[i] / divisor, 0.0, 1.0);
    return shares;
}

} // namespace RatingShares
