#include "kit/input/ScrollDrag.h"

#include "kit/input/InputNodes.h"

namespace kit {
namespace {

const Placed *findScroller(const Placed &p, quint64 identity)
{
    if (p.node->identity == identity && dynamic_cast<const ScrollNode *>(p.node))
        return &p;
    for (const Placed &c : p.children) {
        if (const Placed *found = findScroller(c, identity))
            return found;
    }
    return nullptr;
}

} // namespace

bool ScrollDrag::begin(const std::vector<const Placed *> &hits)
{
    m_scroller = 0;
    for (const Placed *p : hits) {
        if (auto *s = dynamic_cast<const ScrollNode *>(p->node); s && s->axis() == Axis::Horizontal) {
            m_scroller = s->identity;
            m_startOffset = s->offset();
            return true;
        }
    }
    return false;
}

void ScrollDrag::move(const Placed &root, QPointF translation)
{
    if (!m_scroller || !root.node)
        return;
    // Looked up anew: a scroll or an evaluation may have placed it again.
    const Placed *placed = findScroller(root, m_scroller);
    if (!placed)
        return;
    auto *s = static_cast<const ScrollNode *>(placed->node);
    // Dragged to the left, the content moves left: the offset grows.
    s->scrollBy(*placed, m_startOffset - translation.x() - s->offset());
}

void ScrollDrag::end(const Placed &root, QPointF translation)
{
    move(root, translation);
    if (const Placed *placed = m_scroller && root.node ? findScroller(root, m_scroller) : nullptr)
        static_cast<const ScrollNode *>(placed->node)->settle(*placed);
    m_scroller = 0;
}

} // namespace kit
