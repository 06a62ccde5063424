/*
 * Turns a key into a scroll of the innermost vertical scroller under a point. target() computes
 * the new offset without side effects; scroll() finds the scroller and applies the difference.
 */
#include "kit/input/ScrollKeys.h"

#include "kit/input/HitTest.h"
#include "kit/input/InputNodes.h"

#include <algorithm>

namespace kit {

// A viewport of 400 pages by 360; one under 80 still pages by a full line of 40.
std::optional<double> ScrollKeys::target(int key, double offset, double viewport, double maxOffset)
{
    // A page keeps one line of the last screen in view, so the eye finds its place.
    const double page = std::max(line, viewport - line);
    double wanted = offset;
    switch (key) {
    case Qt::Key_Down:
        wanted = offset + line;
        break;
    case Qt::Key_Up:
        wanted = offset - line;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        wanted = offset + page;
        break;
    case Qt::Key_PageUp:
        wanted = offset - page;
        break;
    case Qt::Key_Home:
        wanted = 0;
        break;
    case Qt::Key_End:
        wanted = maxOffset;
        break;
    default:
        return std::nullopt;
    }
    return std::clamp(wanted, 0.0, std::max(0.0, maxOffset));
}

bool ScrollKeys::scroll(const Placed &root, QPointF point, int key)
{
    if (!root.node)
        return false;
    const Placed *p = innermostScroller(hitChain(root, point), Axis::Vertical);
    if (!p)
        return false;
    auto *s = static_cast<const ScrollNode *>(p->node);
    const std::optional<double> wanted = target(key, s->offset(), p->frame.height(), s->maxOffset(*p));
    // Only a key that target() doesn't know is refused. A known key answers true even at the end,
    // where nothing moves.
    if (!wanted)
        return false;
    s->scrollBy(*p, *wanted - s->offset());
    return true;
}

} // namespace kit
