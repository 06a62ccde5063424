/*
 * Routes a wheel scroll to the innermost scroller of the matching axis under the point, and
 * settles every scroller in a tree.
 */
#include "kit/input/Scrolling.h"

#include "kit/input/HitTest.h"
#include "kit/input/InputNodes.h"

#include <cmath>

namespace kit {
namespace {

// Scrolls the innermost scroller of `axis` under the point by `delta`.
bool scrollAlong(const Placed &root, QPointF point, Axis axis, double delta)
{
    const Placed *p = innermostScroller(hitChain(root, point), axis);
    if (!p)
        return false;
    // Answers true even when the scroller is already at its end, so the scroll isn't passed to an
    // outer one.
    static_cast<const ScrollNode *>(p->node)->scrollBy(*p, delta);
    return true;
}

} // namespace

bool Scrolling::scroll(const Placed &root, QPointF point, QPointF delta, Qt::KeyboardModifiers modifiers)
{
    if (!root.node)
        return false;
    // Equal parts count as vertical. With Shift a vertical scroll first tries a horizontal
    // scroller and falls back to a vertical one.
    const bool vertical = !(std::abs(delta.x()) > std::abs(delta.y()));
    if ((modifiers & Qt::ShiftModifier) && vertical && scrollAlong(root, point, Axis::Horizontal, delta.y()))
        return true;
    return vertical ? scrollAlong(root, point, Axis::Vertical, delta.y()) : scrollAlong(root, point, Axis::Horizontal, delta.x());
}

void Scrolling::settle(const Placed &root)
{
    if (!root.node)
        return;
    if (auto *s = dynamic_cast<const ScrollNode *>(root.node))
        s->settle(root);
    for (const Placed &c : root.children)
        settle(c);
}

} // namespace kit
