#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace kit {

// Where a scroller may come to rest: the arithmetic behind paged and
// view-aligned scrolling, over plain lengths along the scroll axis.
struct ScrollSnap {
    // Offsets that bring each item's leading edge `margin` after the
    // scroller's leading edge. `starts` are the items' leading edges measured
    // from the content's; the result is kept inside 0 … maxOffset, so items
    // near the end rest where the content ends.
    static std::vector<double> alignedOffsets(const std::vector<double> &starts, double margin, double maxOffset);
    // The pages of a paged scroller: multiples of the viewport length, the
    // last one clamped to maxOffset. One page when nothing scrolls.
    static std::vector<double> pageOffsets(double viewport, double maxOffset);
    // The index of the offset nearest to `offset`; the earlier one of two
    // equally near (or equal) offsets, so clamped duplicates at the end name
    // the first item resting there. None when there are no offsets.
    static std::optional<std::size_t> nearest(const std::vector<double> &offsets, double offset);
};

} // namespace kit
