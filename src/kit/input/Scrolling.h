#pragma once

#include "kit/Node.h"

#include <QPointF>

namespace kit {

// Wheel and trackpad scrolling on a placed tree (root coordinates).
class Scrolling {
public:
    // Scrolls the innermost scroller under the point whose axis is the
    // delta's larger component; answers whether one took it.
    static bool scroll(const Placed &root, QPointF point, QPointF delta);
    // Paged and view-aligned scrollers come to rest on their nearest page or item.
    static void settle(const Placed &root);
};

} // namespace kit
