/*
 * Measures the content once with its height left open, then again with the resulting height as a
 * definite offer, and uses that same offer for sizing and placing so that both agree.
 */
#include "kit/layout/EqualHeights.h"

namespace kit {

// Reads child() without a test, so callers must first make sure there is one.
Proposal EqualHeightsNode::offer(const Proposal &proposal) const
{
    Proposal ideal = proposal;
    ideal.height = ProposedLength::unspecified();
    ideal.height = ProposedLength::definite(child()->measure(ideal).height());
    return ideal;
}

QSizeF EqualHeightsNode::sizeThatFits(const Proposal &proposal) const
{
    return child() ? child()->measure(offer(proposal)) : QSizeF();
}

void EqualHeightsNode::place(Placed &self) const
{
    if (!child())
        return;
    const Proposal p = offer(self.proposal);
    self.children.push_back(placeNode(*child(), QRectF(self.frame.topLeft(), child()->measure(p)), p));
}

View equalHeights(const View &content)
{
    auto node = std::make_shared<EqualHeightsNode>();
    node->children.push_back(content.node());
    return View(node);
}

} // namespace kit
