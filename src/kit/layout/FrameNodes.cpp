/*
 * Wraps one child and changes what it is offered, what size is reported for it, or both. Each
 * wrapper works out the child's offer in a single helper that measuring and placing both go
 * through. That keeps the child's frame in step with the reported size, so a change to the offer
 * belongs in the helper.
 */
#include "kit/layout/FrameNodes.h"

#include <algorithm>

namespace kit {
namespace {

// Only a definite length can be reduced; any other proposal passes through, so an open one still
// asks for the ideal. Insets of 10 on both sides turn 50 into 30, and 15 into 0 instead of -5.
ProposedLength inset(ProposedLength p, double amount)
{
    if (!p.isDefinite())
        return p;
    return ProposedLength::definite(std::max(0.0, p.valueOr(0) - amount));
}

} // namespace

Proposal PaddingNode::innerProposal(const Proposal &proposal) const
{
    return {inset(proposal.width, m_insets.leading + m_insets.trailing), inset(proposal.height, m_insets.top + m_insets.bottom)};
}

QSizeF PaddingNode::sizeThatFits(const Proposal &proposal) const
{
    if (!child())
        return {};
    const QSizeF s = child()->measure(innerProposal(proposal));
    const double h = m_insets.leading + m_insets.trailing;
    const double v = m_insets.top + m_insets.bottom;
    // Negative insets could take the sum below zero: a child 10 wide with -8 on both sides would
    // be -6, and is reported as 0.
    return {std::max(0.0, s.width() + h), std::max(0.0, s.height() + v)};
}

void PaddingNode::place(Placed &self) const
{
    if (!child())
        return;
    const Proposal inner = innerProposal(self.proposal);
    const QSizeF s = child()->measure(inner);
    self.children.push_back(
        placeNode(*child(), QRectF(self.frame.topLeft() + QPointF(m_insets.leading, m_insets.top), s), inner));
}

std::optional<double> PaddingNode::baseline(const Proposal &proposal, bool last) const
{
    if (!child())
        return std::nullopt;
    // The child's baseline counts from its own top, so the top inset is added to count from this
    // node's top.
    if (auto b = child()->baseline(innerProposal(proposal), last))
        return *b + m_insets.top;
    return std::nullopt;
}

Proposal FrameNode::childProposal(const Proposal &proposal) const
{
    // In a fixed frame the ideal field carries the fixed length, and the minimum and maximum are
    // not read. An axis without one passes the proposal on and later reports the child's length.
    if (m_fixed) {
        return {m_width.ideal ? ProposedLength::definite(*m_width.ideal) : proposal.width,
                m_height.ideal ? ProposedLength::definite(*m_height.ideal) : proposal.height};
    }
    return {flexProposal(m_width, proposal.width), flexProposal(m_height, proposal.height)};
}

QSizeF FrameNode::sizeThatFits(const Proposal &proposal) const
{
    // A missing child counts as size zero, so a fixed frame still reports its fixed lengths.
    const QSizeF c = child() ? child()->measure(childProposal(proposal)) : QSizeF();
    if (m_fixed)
        return {m_width.ideal.value_or(c.width()), m_height.ideal.value_or(c.height())};
    return {flexLength(m_width, proposal.width, c.width()), flexLength(m_height, proposal.height, c.height())};
}

void FrameNode::place(Placed &self) const
{
    if (!child())
        return;
    const Proposal offer = childProposal(self.proposal);
    const QSizeF c = child()->measure(offer);
    // A child larger than the frame gets a negative offset and sticks out: at fraction 0.5, a
    // width of 120 in a frame of 100 starts 10 to the left of it.
    const QPointF origin(self.frame.left() + alignOffset(self.frame.width(), c.width(), fraction(m_alignment.horizontal)),
                         self.frame.top() + alignOffset(self.frame.height(), c.height(), fraction(m_alignment.vertical)));
    self.children.push_back(placeNode(*child(), QRectF(origin, c), offer));
}

std::optional<double> FrameNode::baseline(const Proposal &proposal, bool last) const
{
    if (!child())
        return std::nullopt;
    const Proposal offer = childProposal(proposal);
    // Uses the same vertical offset as place, but from the measured height, as there is no frame
    // yet. The two agree as long as the parent gives this node the height it measured.
    if (auto b = child()->baseline(offer, last))
        return *b + alignOffset(measure(proposal).height(), child()->measure(offer).height(), fraction(m_alignment.vertical));
    return std::nullopt;
}

Proposal FixedSizeNode::adjust(Proposal p) const
{
    if (m_axis == Axis::Horizontal)
        p.width = ProposedLength::unspecified();
    else
        p.height = ProposedLength::unspecified();
    return p;
}

// The child is not told the offered length on the open axis, so the reported size can exceed what
// the parent has to give.
QSizeF FixedSizeNode::sizeThatFits(const Proposal &proposal) const
{
    return child() ? child()->measure(adjust(proposal)) : QSizeF();
}

void FixedSizeNode::place(Placed &self) const
{
    if (!child())
        return;
    const Proposal offer = adjust(self.proposal);
    const QSizeF c = child()->measure(offer);
    // The child keeps its ideal length; where the parent placed this node at
    // another size, the child sits centred on it.
    self.children.push_back(placeNode(*child(), QRectF(self.frame.center() - QPointF(c.width() / 2, c.height() / 2), c), offer));
}

} // namespace kit
