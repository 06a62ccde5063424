#pragma once

#include <functional>
#include <optional>

namespace kit {

struct ScrollOptions {
    bool paged = false;                          // snaps to multiples of the viewport
    std::function<void(double offset)> onOffset; // every change of the content offset
    // Settles on the nearest item of the content's stack: its leading edge
    // comes to rest `contentMargin` after the scroller's leading edge.
    bool viewAligned = false;
    // Room before the first and after the last item, along the axis.
    double contentMargin = 0;
    // The item (page of a paged scroller) shown at the leading edge. The
    // scroller moves there whenever it changes, animated when the change came
    // with an animation, and reports the item a scroll settled on through
    // `onPosition`, so the owner can write it back.
    std::optional<int> position;
    std::function<void(int item)> onPosition;
    // Draws a thumb over the content while it can scroll (see ScrollIndicator).
    bool showsIndicators = false;
};

} // namespace kit
