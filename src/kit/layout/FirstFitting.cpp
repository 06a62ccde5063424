#include "kit/layout/FirstFitting.h"

namespace kit {

const Node *FirstFittingNode::chosen(const Proposal &proposal) const
{
    if (m_items.empty())
        return nullptr;
    // Judged by each view's own height at the offered width, whatever height
    // is offered: the choice must not change between measuring and placing.
    const Proposal free{proposal.width, ProposedLength::unspecified()};
    for (size_t i = 0; i + 1 < m_items.size(); ++i)
        if (m_items[i]->measure(free).height() <= m_maxHeight + 1e-9)
            return m_items[i];
    return m_items.back();
}

QSizeF FirstFittingNode::sizeThatFits(const Proposal &proposal) const
{
    const Node *view = chosen(proposal);
    return view ? view->measure(proposal) : QSizeF();
}

std::optional<double> FirstFittingNode::baseline(const Proposal &proposal, bool last) const
{
    const Node *view = chosen(proposal);
    return view ? view->baseline(proposal, last) : std::nullopt;
}

void FirstFittingNode::place(Placed &self) const
{
    if (const Node *view = chosen(self.proposal))
        self.children.push_back(placeNode(*view, self.frame, self.proposal));
}

View firstFitting(double maxHeight, std::vector<View> candidates)
{
    auto node = std::make_shared<FirstFittingNode>(maxHeight);
    for (const View &view : candidates)
        node->children.push_back(view.node());
    return View(std::move(node));
}

} // namespace kit
