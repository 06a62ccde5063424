#include "kit/input/ScrollDrag.h"

#include "kit/input/InputNodes.h"
#include "kit/input/ScrollIndicator.h"

namespace kit {
bool ScrollDrag::begin(const std::vector<const Placed *> &hits)
{
    m_scroller = 0;
    const Placed *row = innermostScroller(hits, Axis::Horizontal);
    if (!row)
        return false;
    auto *s = static_cast<const ScrollNode *>(row->node);
    m_scroller = s->identity;
    m_startOffset = s->offset();
    m_axis = Axis::Horizontal;
    m_perPoint = -1;
    return true;
}

bool ScrollDrag::beginOnThumb(const std::vector<const Placed *> &hits, QPointF point)
{
    m_scroller = 0;
    for (const Placed *p : hits) {
        auto *s = dynamic_cast<const ScrollNode *>(p->node);
        if (!s || !s->showsIndicators() || p->children.empty())
            continue;
        const Axis axis = s->axis();
        const auto along = [axis](QSizeF size) { return axis == Axis::Vertical ? size.height() : size.width(); };
        const double content = along(p->children.front().frame.size());
        const std::optional<QRectF> grab = ScrollIndicator::grabArea(axis, p->frame, content, s->shownOffset(*p));
        const std::optional<double> ratio = ScrollIndicator::offsetPerPoint(along(p->frame.size()), content);
        if (!grab || !ratio || !grab->contains(point))
            continue;
        m_scroller = s->identity;
        m_startOffset = s->offset();
        m_axis = axis;
        m_perPoint = *ratio;
        return true;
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
    // Content dragged to the left moves left: the offset grows. A thumb
    // dragged down moves the content up: the offset grows too.
    const double travel = m_axis == Axis::Vertical ? translation.y() : translation.x();
    s->scrollBy(*placed, m_startOffset + m_perPoint * travel - s->offset());
}

void ScrollDrag::end(const Placed &root, QPointF translation)
{
    move(root, translation);
    if (const Placed *placed = m_scroller && root.node ? findScroller(root, m_scroller) : nullptr)
        static_cast<const ScrollNode *>(placed->node)->settle(*placed);
    m_scroller = 0;
}

} // namespace kit
