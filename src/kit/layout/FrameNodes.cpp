#include "kit/layout/FrameNodes.h"

#include <algorithm>

namespace kit {
namespace {

ProposedLength inset(ProposedLength p, double amount)
{
    if (!p.isDefinite())
        return p;
    return ProposedLength::definite(std::max(0.0, p.valueOr(0) - amount));
}

} // namespace

Proposal PaddingNode::innerProposal(const Proposal &proposal) const
{
    return {inset(proposal.width, insets_.leading + insets_.trailing), inset(proposal.height, insets_.top + insets_.bottom)};
}

QSizeF PaddingNode::sizeThatFits(const Proposal &proposal) const
{
    if (!child())
        return {};
    const QSizeF s = child()->measure(innerProposal(proposal));
    const double h = insets_.leading + insets_.trailing;
    const double v = insets_.top + insets_.bottom;
    return {std::max(0.0, s.width() + h), std::max(0.0, s.height() + v)};
}

void PaddingNode::place(Placed &self) const
{
    if (!child())
        return;
    const Proposal inner = innerProposal(self.proposal);
    const QSizeF s = child()->measure(inner);
    self.children.push_back(
        placeNode(*child(), QRectF(self.frame.topLeft() + QPointF(insets_.leading, insets_.top), s), inner));
}

std::optional<double> PaddingNode::baseline(const Proposal &proposal, bool last) const
{
    if (!child())
        return std::nullopt;
    if (auto b = child()->baseline(innerProposal(proposal), last))
        return *b + insets_.top;
    return std::nullopt;
}

Proposal FrameNode::childProposal(const Proposal &proposal) const
{
    if (fixed_) {
        return {width_.ideal ? ProposedLength::definite(*width_.ideal) : proposal.width,
                height_.ideal ? ProposedLength::definite(*height_.ideal) : proposal.height};
    }
    return {flexProposal(width_, proposal.width), flexProposal(height_, proposal.height)};
}

QSizeF FrameNode::sizeThatFits(const Proposal &proposal) const
{
    const QSizeF c = child() ? child()->measure(childProposal(proposal)) : QSizeF();
    if (fixed_)
        return {width_.ideal.value_or(c.width()), height_.ideal.value_or(c.height())};
    return {flexLength(width_, proposal.width, c.width()), flexLength(height_, proposal.height, c.height())};
}

void FrameNode::place(Placed &self) const
{
    if (!child())
        return;
    const Proposal offer = childProposal(self.proposal);
    const QSizeF c = child()->measure(offer);
    const QPointF origin(self.frame.left() + alignOffset(self.frame.width(), c.width(), fraction(alignment_.horizontal)),
                         self.frame.top() + alignOffset(self.frame.height(), c.height(), fraction(alignment_.vertical)));
    self.children.push_back(placeNode(*child(), QRectF(origin, c), offer));
}

std::optional<double> FrameNode::baseline(const Proposal &proposal, bool last) const
{
    if (!child())
        return std::nullopt;
    const Proposal offer = childProposal(proposal);
    if (auto b = child()->baseline(offer, last))
        return *b + alignOffset(measure(proposal).height(), child()->measure(offer).height(), fraction(alignment_.vertical));
    return std::nullopt;
}

Proposal FixedSizeNode::adjust(Proposal p) const
{
    if (axis_ == Axis::Horizontal)
        p.width = ProposedLength::unspecified();
    else
        p.height = ProposedLength::unspecified();
    return p;
}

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
    // Centred when the parent gave another size, as the original does.
    self.children.push_back(
        placeNode(*child(), QRectF(self.frame.center() - QPointF(c.width() / 2, c.height() / 2), c), offer));
}

} // namespace kit
