#pragma once

#include "kit/Node.h"

#include <QPointF>
#include <qnamespace.h>

namespace kit {

// Wheel and trackpad scrolling on a placed tree (root coordinates).
class Scrolling {
public:
    // Scrolls the innermost scroller under the point whose axis is the
    // delta's larger component; answers whether one took it. With Shift held
    // a mostly vertical delta scrolls the innermost horizontal scroller under
    // the point instead, as desktops turn a vertical wheel sideways; where
    // there is none it scrolls as without Shift. (A platform that turns the
    // wheel itself delivers a horizontal delta, which is left as it is.)
    static bool scroll(const Placed &root, QPointF point, QPointF delta, Qt::KeyboardModifiers modifiers = {});
    // Paged and view-aligned scrollers come to rest on their nearest page or item.
    static void settle(const Placed &root);
};

} // namespace kit
