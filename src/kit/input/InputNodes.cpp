/*
 * Wraps a child view to take input, change its environment, run keyed work or scroll it. A
 * scroller keeps its offset and last shown bound position in the state store under its identity,
 * not in the node. Resolving fetches that store, so it has to come before scrolling; place() then
 * lays the content out at the stored offset. Input arrives through scrollBy() or settle(), both
 * ending in setOffset(), which notifies the store, and replace() can then shift the placed content
 * without a new layout.
 */
#include "kit/input/InputNodes.h"

#include "kit/Resolver.h"
#include "kit/input/ScrollIndicator.h"
#include "kit/input/ScrollSnap.h"
#include "kit/paint/Painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

const QString kOffsetKey = QStringLiteral("scroll.offset");
const QString kBoundKey = QStringLiteral("scroll.bound");

// The bound position as last shown, and the geometry it was shown in: a
// resize moves the view back onto its item, a wheel scroll alone does not.
struct Bound {
    // Empty until a position has been shown, so a scroller that starts out with a bound position
    // counts as moved at its first placement.
    std::optional<int> position;
    QSizeF viewport;
    QSizeF content;
};

double along(QPointF p, Axis axis)
{
    return axis == Axis::Horizontal ? p.x() : p.y();
}

// The items a view-aligned scroller rests on: the children of the first stack
// down the content's chain of single children (padding, frames and the like).
const Placed *stackOf(const Placed &content)
{
    const Placed *p = &content;
    while (!dynamic_cast<const StackNode *>(p->node)) {
        // A leaf or a branching node met before a stack ends the search, and snapOffsets() then
        // has no items to rest on.
        if (p->children.size() != 1)
            return nullptr;
        p = &p->children.front();
    }
    return p;
}

} // namespace

bool InteractionNode::hitsSelf(const Placed &self, QPointF point) const
{
    // Without a content shape the node itself is never hit. The shape's path is built from the
    // placed frame, so the point must be in that frame's coordinates.
    return contentShape && contentShape->path(self.frame).contains(point);
}

void EnvironmentNode::resolveChildren(Resolver &resolver)
{
    // The change is made on a copy, so nodes sharing the old environment don't see it. It must be
    // in place before the child is resolved below.
    auto changed = std::make_shared<Environment>(*env);
    (*m_change)(*changed);
    env = changed;
    SingleChildNode::resolveChildren(resolver);
}

void TaskNode::resolveChildren(Resolver &resolver)
{
    // The child goes first, so work queued while resolving it stands ahead of this node's own in
    // pendingTasks.
    SingleChildNode::resolveChildren(resolver);
    // Leaves before the record is touched: static rendering queues no work and notes no key.
    if (env->staticRendering)
        return;
    Record &record = resolver.store().slot<Record>(identity, QStringLiteral("task"), Record{});
    // A fresh record has an invalid key and so starts the work. A node whose own key is invalid
    // never matches either, and starts anew at each resolve.
    if (record.key.isValid() && record.key == m_key)
        return;
    record.token.cancel();
    record = Record{m_key, CancelToken()};
    const CancelToken token = record.token;
    // The queued call holds its own copies of the work and the token, so it needs neither this
    // node nor the record. The token is checked again when the call runs, as a later key may have
    // cancelled it in between.
    auto work = m_work;
    resolver.pendingTasks.push_back([work, token] {
        if (!token.isCancelled())
            work(token);
    });
}

void ScrollNode::resolveChildren(Resolver &resolver)
{
    // Kept for placement and input, which are handed no resolver. Before this, offset() answers 0
    // and settle() does nothing.
    m_store = &resolver.store();
    m_store->slot<double>(identity, kOffsetKey, 0.0);
    m_store->slot<Bound>(identity, kBoundKey, Bound{});
    SingleChildNode::resolveChildren(resolver);
}

// Frees the scroll axis and keeps the other: a vertical scroller offered 300 by 500 offers its
// content 300 by unspecified. Measuring and placing both go through here, so the content is asked
// the same question each time.
Proposal ScrollNode::contentProposal(const Proposal &proposal) const
{
    Proposal p = proposal;
    if (m_axis == Axis::Vertical)
        p.height = ProposedLength::unspecified();
    else
        p.width = ProposedLength::unspecified();
    return p;
}

QSizeF ScrollNode::sizeThatFits(const Proposal &proposal) const
{
    // On each axis the length it is offered, else its content's answer.
    const QSizeF content = child() ? child()->measure(contentProposal(proposal)) : QSizeF();
    return {proposal.width.isDefinite() ? proposal.width.valueOr(0) : content.width(),
            proposal.height.isDefinite() ? proposal.height.valueOr(0) : content.height()};
}

// The raw stored value, which may lie past the end after the content shrank; place(), replace()
// and scrollBy() clamp it themselves.
double ScrollNode::offset() const
{
    return m_store ? m_store->slot<double>(identity, kOffsetKey, 0.0) : 0.0;
}

// Needs the store set by resolveChildren(). An unchanged value returns early, with no callback and
// no notice; a new one is stored before the callback, which can thus already read it through
// offset().
void ScrollNode::setOffset(double value) const
{
    double &stored = m_store->slot<double>(identity, kOffsetKey, 0.0);
    if (stored == value)
        return;
    stored = value;
    if (m_options->onOffset)
        m_options->onOffset(value);
    // Only the content's place depends on the offset: a state the callback
    // changed evaluates by itself, else the host just moves the content.
    m_store->scrolled(identity);
}

void ScrollNode::place(Placed &self) const
{
    if (!child())
        return;
    const Proposal offer = contentProposal(self.proposal);
    const QSizeF content = child()->measure(offer);
    // The content may have shrunk since the offset was stored.
    const double limit = std::max(0.0, along(content, m_axis) - along(self.frame.size(), m_axis));
    // Only the shown offset is clamped here, the stored one stays: with content 1000 and viewport
    // 400, a stored 800 shows as 600.
    double off = std::clamp(offset(), 0.0, limit);
    if (boundMoved(self.frame.size(), content)) {
        // The items' places are known only once the content is placed.
        const Placed unshifted = placeNode(*child(), QRectF(self.frame.topLeft(), content), offer);
        if (const std::optional<double> bound = boundOffset(unshifted, self.frame.size())) {
            // Written without a change notice: this placement already shows it.
            off = *bound;
            double &stored = m_store->slot<double>(identity, kOffsetKey, 0.0);
            if (stored != off) {
                stored = off;
                if (m_options->onOffset)
                    m_options->onOffset(off);
            }
        }
    }
    // A growing offset moves the content towards the leading edge: at 120 a vertical scroller
    // places it 120 above its own top. shownOffset() reads the offset back from these two frames.
    const QPointF shift = m_axis == Axis::Vertical ? QPointF(0, -off) : QPointF(-off, 0);
    self.children.push_back(placeNode(*child(), QRectF(self.frame.topLeft() + shift, content), offer));
}

// Only compares. boundOffset() has to record the new state, or the content would be placed twice
// at every placement.
bool ScrollNode::boundMoved(QSizeF viewport, QSizeF content) const
{
    if (!m_options->position || !m_store)
        return false;
    const Bound &bound = m_store->slot<Bound>(identity, kBoundKey, Bound{});
    return bound.position != m_options->position || bound.viewport != viewport || bound.content != content;
}

// Starts are taken relative to the content's own frame, so it doesn't matter whether the content
// is already shifted: place() passes it unshifted, settle() as shown. With the content at -120 and
// an item at 80, the start is 200.
std::vector<double> ScrollNode::snapOffsets(const Placed &content, double viewport) const
{
    const double limit = std::max(0.0, along(content.frame.size(), m_axis) - viewport);
    if (m_options->paged)
        return ScrollSnap::pageOffsets(viewport, limit);
    std::vector<double> starts;
    if (const Placed *stack = stackOf(content)) {
        for (const Placed &item : stack->children)
            starts.push_back(along(item.frame.topLeft() - content.frame.topLeft(), m_axis));
    }
    return ScrollSnap::alignedOffsets(starts, m_options->contentMargin, limit);
}

std::optional<double> ScrollNode::boundOffset(const Placed &content, QSizeF viewport) const
{
    if (!m_options->position || !m_store)
        return std::nullopt;
    // Recorded even if no offsets are found below, so content without items isn't tried again
    // until the position or a size changes.
    m_store->slot<Bound>(identity, kBoundKey, Bound{}) = Bound{m_options->position, viewport, content.frame.size()};
    const std::vector<double> offsets = snapOffsets(content, along(viewport, m_axis));
    if (offsets.empty())
        return std::nullopt;
    // A position out of range shows the nearest end: with five offsets, 7 shows the last and -2
    // the first.
    return offsets[size_t(std::clamp(*m_options->position, 0, int(offsets.size()) - 1))];
}

void ScrollNode::paint(PaintContext &context, const Placed &self) const
{
    Node::paint(context, self);
    if (!m_options->showsIndicators || self.children.empty())
        return;
    // Uses the offset the frames show, not the stored one, so the thumb agrees with the content
    // being painted.
    const std::optional<QRectF> thumb =
        ScrollIndicator::rect(m_axis, self.frame, along(self.children.front().frame.size(), m_axis), shownOffset(self));
    if (!thumb)
        return;
    const bool dark = env && env->colorScheme == ColorScheme::Dark;
    QColor color = dark ? QColor(Qt::white) : QColor(Qt::black);
    color.setAlphaF(0.35);
    QPainter &painter = context.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(*thumb, ScrollIndicator::thickness / 2, ScrollIndicator::thickness / 2);
    painter.restore();
}

std::optional<QPainterPath> ScrollNode::clip(const Placed &self) const
{
    QPainterPath path;
    path.addRect(self.frame);
    return path;
}

double ScrollNode::shownOffset(const Placed &self) const
{
    if (self.children.empty())
        return 0;
    return along(self.frame.topLeft() - self.children.front().frame.topLeft(), m_axis);
}

QPointF ScrollNode::replace(Placed &self) const
{
    if (self.children.empty())
        return {};
    const double shown = shownOffset(self);
    const double wanted = std::clamp(offset(), 0.0, maxOffset(self));
    // The shift is relative to what is shown now: from 100 to a wanted 160 the content moves by
    // -60. Sizes come from the existing frames, so this fits only while the layout itself is
    // unchanged.
    const QPointF shift = m_axis == Axis::Vertical ? QPointF(0, shown - wanted) : QPointF(shown - wanted, 0);
    translatePlaced(self.children.front(), shift);
    return shift;
}

double ScrollNode::maxOffset(const Placed &self) const
{
    if (self.children.empty())
        return 0;
    return std::max(0.0, along(self.children.front().frame.size(), m_axis) - along(self.frame.size(), m_axis));
}

// The sum is clamped, not the delta: 580 plus 50 with a maximum of 600 gives 600. A further push
// at the end stores nothing new, so setOffset() stays silent.
void ScrollNode::scrollBy(const Placed &self, double delta) const
{
    setOffset(std::clamp(offset() + delta, 0.0, maxOffset(self)));
}

void ScrollNode::settle(const Placed &self) const
{
    if ((!m_options->paged && !m_options->viewAligned) || self.children.empty() || !m_store)
        return;
    const std::vector<double> offsets = snapOffsets(self.children.front(), along(self.frame.size(), m_axis));
    const std::optional<size_t> nearest = ScrollSnap::nearest(offsets, offset());
    if (!nearest)
        return;
    int item = int(*nearest);
    // Several items may rest at the same clamped offset near the end: the
    // bound one among them stays, rather than being rewritten as the first.
    if (m_options->position) {
        // With offsets 0, 300, 500, 500, a scroll to 480 finds item 2 nearest; if item 3 is bound,
        // it is kept, since both rest at 500.
        const int bound = std::clamp(*m_options->position, 0, int(offsets.size()) - 1);
        if (offsets[size_t(bound)] == offsets[*nearest])
            item = bound;
        // Noted before the owner hears of it, so its write-back moves nothing.
        m_store->slot<Bound>(identity, kBoundKey, Bound{}).position = item;
    }
    // The offset callback runs before the position callback. An empty position differs from any
    // item, so an unbound scroller reports each time it settles. An owner that keeps its old
    // position has the view moved back to it at the next placement.
    setOffset(offsets[*nearest]);
    if (m_options->onPosition && m_options->position != item)
        m_options->onPosition(item);
}

// Searches depth first, parents before children. Both identity and node type must match, so
// callers may cast the node to ScrollNode. The pointer leads into the tree and must not be kept
// across a new placement.
Placed *findScroller(Placed &root, quint64 identity)
{
    if (!root.node)
        return nullptr;
    if (root.node->identity == identity && dynamic_cast<const ScrollNode *>(root.node))
        return &root;
    for (Placed &c : root.children) {
        if (Placed *found = findScroller(c, identity))
            return found;
    }
    return nullptr;
}

const Placed *findScroller(const Placed &root, quint64 identity)
{
    // The cast only shares the search above, which writes nothing; the result is const again.
    return findScroller(const_cast<Placed &>(root), identity);
}

const Placed *innermostScroller(const std::vector<const Placed *> &hits, Axis axis)
{
    // Hits run from the topmost node up to the root, so the first match is the innermost.
    for (const Placed *p : hits) {
        if (auto *s = dynamic_cast<const ScrollNode *>(p->node); s && s->axis() == axis)
            return p;
    }
    return nullptr;
}

} // namespace kit
