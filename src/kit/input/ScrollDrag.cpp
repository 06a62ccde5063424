#include "kit/input/ScrollDrag.h"

#include "kit/input/HitTest.h"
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
    m_perPoint = -1;
    m_travelPerPoint = QPointF(1, 0);
    return true;
}

bool ScrollDrag::beginOnThumb(const Placed &root, const std::vector<const Placed *> &hits, QPointF point)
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
        // The grab area is in the scroller's own coordinates, past any turn
        // of the nodes above it.
        const std::optional<QPointF> local = pointIn(root, *p, point);
        if (!grab || !ratio || !local || !grab->contains(*local))
            continue;
        // One point of root travel across and down, seen along the axis.
        const auto travel = [&](QPointF step) {
            const QPointF moved = pointIn(root, *p, point + step).value_or(*local) - *local;
            return axis == Axis::Vertical ? moved.y() : moved.x();
        };
        m_scroller = s->identity;
        m_startOffset = s->offset();
        m_perPoint = *ratio;
        m_travelPerPoint = QPointF(travel(QPointF(1, 0)), travel(QPointF(0, 1)));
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
    const double travel = translation.x() * m_travelPerPoint.x() + translation.y() * m_travelPerPoint.y();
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
