/*
 * Resolves, measures and places the nodes that take input, change the environment, run tasks or
 * scroll. Resolving comes first: it ties a scroller to the state store and queues tasks for the
 * host to run once the evaluation has ended. Scroll offsets live in the store under the node's
 * identity, so they outlast the tree; placing reads them, and scrolling or settling writes them.
 */
#include "kit/InputNodes.h"

#include "kit/Resolver.h"

#include <algorithm>
#include <cmath>

namespace kit {

bool InteractionNode::hitsSelf(const Placed &self, QPointF point) const
{
    return contentShape && contentShape->path(self.frame).contains(point);
}

void EnvironmentNode::resolveChildren(Resolver &resolver)
{
    // Works on a copy, since the environment it was handed is shared and must stay as it is for
    // nodes outside this subtree.
    auto changed = std::make_shared<Environment>(*env);
    change_(*changed);
    env = changed;
    SingleChildNode::resolveChildren(resolver);
}

void TaskNode::resolveChildren(Resolver &resolver)
{
    SingleChildNode::resolveChildren(resolver);
    if (env->stillRendering)
        return;
    // An equal, valid key leaves the earlier task alone. A changed key cancels it and queues the
    // new work; an invalid key never matches, so that work is queued anew at each evaluation.
    Record &record = resolver.store().slot<Record>(identity, QStringLiteral("task"), Record{});
    if (record.key.isValid() && record.key == key_)
        return;
    record.token.cancel();
    record = Record{key_, CancelToken()};
    const CancelToken token = record.token;
    auto work = work_;
    resolver.pendingTasks.push_back([work, token] {
        if (!token.isCancelled())
            work(token);
    });
}

void ScrollNode::resolveChildren(Resolver &resolver)
{
    store_ = &resolver.store();
    // The value is not used here: touching the slot keeps the offset from being dropped when the
    // evaluation ends.
    store_->slot<double>(identity, QStringLiteral("scroll.offset"), 0.0);
    SingleChildNode::resolveChildren(resolver);
}

Proposal ScrollNode::contentProposal(const Proposal &proposal) const
{
    Proposal p = proposal;
    if (axis_ == Axis::Vertical)
        p.height = ProposedLength::unspecified();
    else
        p.width = ProposedLength::unspecified();
    return p;
}

QSizeF ScrollNode::sizeThatFits(const Proposal &proposal) const
{
    // Takes what it is offered along its axis; across it, its content's answer.
    const QSizeF content = child() ? child()->measure(contentProposal(proposal)) : QSizeF();
    if (axis_ == Axis::Vertical)
        return {proposal.width.isDefinite() ? proposal.width.valueOr(0) : content.width(),
                proposal.height.isDefinite() ? proposal.height.valueOr(0) : content.height()};
    return {proposal.width.isDefinite() ? proposal.width.valueOr(0) : content.width(),
            proposal.height.isDefinite() ? proposal.height.valueOr(0) : content.height()};
}

double ScrollNode::offset() const
{
    return store_ ? store_->slot<double>(identity, QStringLiteral("scroll.offset"), 0.0) : 0.0;
}

void ScrollNode::setOffset(double value) const
{
    double &stored = store_->slot<double>(identity, QStringLiteral("scroll.offset"), 0.0);
    if (stored == value)
        return;
    // Stored before the callback, so a handler that reads the offset sees the new one.
    stored = value;
    if (options_.onOffset)
        options_.onOffset(value);
    store_->changed();
}

void ScrollNode::place(Placed &self) const
{
    if (!child())
        return;
    const QSizeF content = child()->measure(contentProposal(Proposal::of(self.frame.size())));
    // The content may have shrunk since the offset was stored.
    const double limit = std::max(0.0, along(content, axis_) - along(self.frame.size(), axis_));
    // Content 1000 long in a frame of 400 has a limit of 600, so a stored 700 is placed at 600;
    // the stored value itself stays.
    const double off = std::clamp(offset(), 0.0, limit);
    const QPointF shift = axis_ == Axis::Vertical ? QPointF(0, -off) : QPointF(-off, 0);
    self.children.push_back(placeNode(*child(), QRectF(self.frame.topLeft() + shift, content)));
}

std::optional<QPainterPath> ScrollNode::clip(const Placed &self) const
{
    QPainterPath path;
    path.addRect(self.frame);
    return path;
}

double ScrollNode::maxOffset(const Placed &self) const
{
    if (self.children.empty())
        return 0;
    return std::max(0.0, along(self.children.front().frame.size(), axis_) - along(self.frame.size(), axis_));
}

void ScrollNode::scrollBy(const Placed &self, double delta) const
{
    setOffset(std::clamp(offset() + delta, 0.0, maxOffset(self)));
}

void ScrollNode::settle(const Placed &self) const
{
    if (!options_.paged)
        return;
    const double page = along(self.frame.size(), axis_);
    if (page <= 0)
        return;
    // With pages of 300, an offset of 460 rounds to page 2 and settles at 600, or at 500 if the
    // content ends there.
    setOffset(std::clamp(std::round(offset() / page) * page, 0.0, maxOffset(self)));
}

} // namespace kit
