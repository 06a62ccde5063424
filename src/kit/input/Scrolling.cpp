#include "kit/input/Scrolling.h"

#include "kit/input/HitTest.h"
#include "kit/input/InputNodes.h"

#include <cmath>

namespace kit {

bool Scrolling::scroll(const Placed &root, QPointF point, QPointF delta)
{
    if (!root.node)
        return false;
    const Axis wanted = std::abs(delta.x()) > std::abs(delta.y()) ? Axis::Horizontal : Axis::Vertical;
    for (const Placed *p : hitChain(root, point)) {
        auto *s = dynamic_cast<const ScrollNode *>(p->node);
        if (s && s->axis() == wanted) {
            s->scrollBy(*p, wanted == Axis::Horizontal ? delta.x() : delta.y());
            return true;
        }
    }
    return false;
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
