/*
 * Computes the offsets a scroller may rest at, by item or by page, and picks the one nearest to a
 * given offset.
 */
#include "kit/input/ScrollSnap.h"

#include <algorithm>
#include <cmath>

namespace kit {

std::vector<double> ScrollSnap::alignedOffsets(const std::vector<double> &starts, double margin, double maxOffset)
{
    const double limit = std::max(0.0, maxOffset);
    std::vector<double> offsets;
    offsets.reserve(starts.size());
    // One offset per start, duplicates included, so an index here is also the item's index. Starts
    // 0, 200, 450 with margin 16 and limit 400 give 0, 184, 400.
    for (double start : starts)
        offsets.push_back(std::clamp(start - margin, 0.0, limit));
    return offsets;
}

std::vector<double> ScrollSnap::pageOffsets(double viewport, double maxOffset)
{
    const double limit = std::max(0.0, maxOffset);
    // Written as a negation so that NaN is caught along with zero and negative lengths, before the
    // division.
    if (!(viewport > 0))
        return {0.0};
    // Pages 0 … ceil(limit / viewport); a tiny remainder from rounding the
    // content length must not add a page of its own.
    const auto count = std::size_t(std::ceil(limit / viewport - 1e-9)) + 1;
    std::vector<double> offsets;
    offsets.reserve(count);
    // Viewport 400 and limit 1000 give four pages: 0, 400, 800, 1000.
    for (std::size_t k = 0; k < count; ++k)
        offsets.push_back(std::min(double(k) * viewport, limit));
    return offsets;
}

std::optional<std::size_t> ScrollSnap::nearest(const std::vector<double> &offsets, double offset)
{
    std::optional<std::size_t> best;
    double bestDistance = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const double distance = std::abs(offsets[i] - offset);
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace kit
