#pragma once

#include "kit/Node.h"

#include <QPointF>
#include <optional>

namespace kit {

// The keys that scroll a page as a desktop scroll view does: the arrows by a
// line, Page Up/Down and Space by a screenful less a line that stays in view,
// Home and End to either end. Only vertical scrollers take them.
class ScrollKeys {
public:
    static constexpr double line = 40;

    // Where `key` takes a scroller that shows `viewport` points of its content
    // at `offset`, with `maxOffset` its last offset; none for other keys.
    static std::optional<double> target(int key, double offset, double viewport, double maxOffset);
    // Scrolls the innermost vertical scroller under `point` (root
    // coordinates); answers whether the key moved or belonged to one.
    static bool scroll(const Placed &root, QPointF point, int key);
};

} // namespace kit
