/*
 * Measures and places stacks, overlays, single-child wrappers, conditions and spacers. Resolving
 * fills m_items, and the later passes read that list, so it has to come first. A stack gets its
 * size, its baseline and its children's frames from the same arrange call on a proposal, which
 * keeps the three in agreement. Placing starts from the proposal and frame stored in the Placed
 * node and appends the children's placements to it.
 */
#include "kit/layout/Containers.h"

#include "kit/Resolver.h"
#include "kit/layout/FrameLayout.h"

#include <algorithm>

namespace kit {

// Every child is resolved, but only the first becomes an item, and only when it is not empty. So
// child() is null for absent content, and its users have to test for that.
void SingleChildNode::resolveChildren(Resolver &resolver)
{
    m_items.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        Node &child = resolver.resolveChild(*this, i);
        if (i == 0 && !child.isEmpty())
            m_items.push_back(&child);
    }
}

QSizeF SingleChildNode::sizeThatFits(const Proposal &proposal) const
{
    return child() ? child()->measure(proposal) : QSizeF();
}

std::optional<double> SingleChildNode::baseline(const Proposal &proposal, bool last) const
{
    return child() ? child()->baseline(proposal, last) : std::nullopt;
}

void StackNode::resolveChildren(Resolver &resolver)
{
    Node::resolveChildren(resolver);
    // A spacer left without an axis would also take the offered length across the stack. Only
    // items that are spacers themselves are found by this cast, not one wrapped in another node.
    for (Node *item : m_items) {
        if (auto *spacer = dynamic_cast<SpacerNode *>(item))
            spacer->axis = m_axis;
    }
}

// Distance from the child's left or top edge to the line the stack aligns on. In a row aligned by
// text baselines, a child without a baseline uses its bottom edge, so it stands on the line of the
// text.
double StackNode::guide(const Node &child, const Proposal &proposal, QSizeF size) const
{
    if (m_axis == Axis::Vertical)
        return size.width() * fraction(m_hAlign);
    switch (m_vAlign) {
    case VAlign::FirstTextBaseline:
        return child.baseline(proposal, false).value_or(size.height());
    case VAlign::LastTextBaseline:
        return child.baseline(proposal, true).value_or(size.height());
    default:
        return size.height() * fraction(m_vAlign);
    }
}

StackNode::Arrangement StackNode::arrange(const Proposal &proposal) const
{
    Arrangement a;
    const size_t n = m_items.size();
    // The return must come before n - 1 is used: the count is unsigned and would wrap round to a
    // huge number for an empty stack.
    if (n == 0)
        return a;
    const ProposedLength main = proposal.along(m_axis);
    const ProposedLength cross = proposal.across(m_axis);
    const std::vector<double> spacings(n - 1, m_spacing);
    const double totalSpacing = m_spacing * double(n - 1);

    std::vector<double> lengths(n);
    // Only a definite length can be shared out. Otherwise each child is offered the stack's own
    // main proposal and the stack becomes as long as their answers need.
    if (main.isDefinite()) {
        std::vector<StackChild> inputs;
        for (const Node *item : m_items) {
            StackChild c;
            // The answers to a zero and an infinite offer bracket what the child can take;
            // distributeStack reads their difference as its flexibility.
            c.minLength = along(item->measure(Proposal::make(m_axis, ProposedLength::zero(), cross)), m_axis);
            c.maxLength = along(item->measure(Proposal::make(m_axis, ProposedLength::infinite(), cross)), m_axis);
            c.priority = item->layoutPriority;
            c.isSpacer = dynamic_cast<const SpacerNode *>(item) != nullptr;
            c.lengthFor = [this, item, cross](double offer) {
                return along(item->measure(Proposal::make(m_axis, ProposedLength::definite(offer), cross)), m_axis);
            };
            inputs.push_back(std::move(c));
        }
        lengths = distributeStack(inputs, main.valueOr(0), totalSpacing);
    }
    std::vector<double> crossLengths, guides;
    for (size_t i = 0; i < n; ++i) {
        // The child is now offered the length it answered with, not the share it was given: one
        // that took 80 of a share of 100 is proposed 80. Its answer to that replaces the length,
        // so starts and sizes come from the same measurement.
        const ProposedLength offer = main.isDefinite() ? ProposedLength::definite(lengths[i]) : main;
        const Proposal p = Proposal::make(m_axis, offer, cross);
        const QSizeF s = m_items[i]->measure(p);
        a.proposals.push_back(p);
        a.sizes.push_back(s);
        lengths[i] = along(s, m_axis);
        crossLengths.push_back(across(s, m_axis));
        guides.push_back(guide(*m_items[i], p, s));
    }
    const std::vector<double> starts = mainStarts(lengths, spacings);
    const CrossPlacement crossPlacement = alignAcross(crossLengths, guides);
    double mainLength = 0;
    for (size_t i = 0; i < n; ++i) {
        a.origins.push_back(m_axis == Axis::Horizontal ? QPointF(starts[i], crossPlacement.starts[i])
                                                       : QPointF(crossPlacement.starts[i], starts[i]));
        // With negative spacing the last child need not end furthest out. Lengths 50 and 10 with
        // spacing -30 start at 0 and 20 and end at 50 and 30, so the stack is 50 long.
        mainLength = std::max(mainLength, starts[i] + lengths[i]);
    }
    a.size = makeSize(m_axis, mainLength, crossPlacement.length);
    return a;
}

void StackNode::place(Placed &self) const
{
    const Arrangement a = arrange(self.proposal);
    // The arrangement may be narrower than the frame (a rigid child); centre it
    // on the cross axis by the stack's alignment, as the frame does.
    const double crossFree = across(self.frame.size(), m_axis) - across(a.size, m_axis);
    // A row is centred whatever its vertical alignment, which only lines the children up with each
    // other. The shift may be negative: an arrangement 60 high in a frame 40 high moves up by 10.
    const double crossShift = crossFree * (m_axis == Axis::Vertical ? fraction(m_hAlign) : 0.5);
    const QPointF shift = m_axis == Axis::Vertical ? QPointF(crossShift, 0) : QPointF(0, crossShift);
    for (size_t i = 0; i < m_items.size(); ++i)
        self.children.push_back(
            placeNode(*m_items[i], QRectF(self.frame.topLeft() + a.origins[i] + shift, a.sizes[i]), a.proposals[i]));
}

std::optional<double> StackNode::baseline(const Proposal &proposal, bool last) const
{
    const Arrangement a = arrange(proposal);
    const size_t n = m_items.size();
    for (size_t k = 0; k < n; ++k) {
        // The search runs from the end for the last baseline and skips children that have none.
        // Adding the child's origin makes the result count from the stack's top.
        const size_t i = last ? n - 1 - k : k;
        if (auto b = m_items[i]->baseline(a.proposals[i], last))
            return a.origins[i].y() + *b;
    }
    return std::nullopt;
}

QSizeF ZStackNode::sizeThatFits(const Proposal &proposal) const
{
    // Guides are lined up first and the size spans them all. Widths 100 and 40 at fraction 0.5
    // reach from -50 to 50 and from -20 to 20, so the result is 100.
    std::vector<double> widths, heights, hGuides, vGuides;
    for (const Node *item : m_items) {
        const QSizeF s = item->measure(proposal);
        widths.push_back(s.width());
        heights.push_back(s.height());
        hGuides.push_back(s.width() * fraction(m_alignment.horizontal));
        vGuides.push_back(s.height() * fraction(m_alignment.vertical));
    }
    return {alignAcross(widths, hGuides).length, alignAcross(heights, vGuides).length};
}

void ZStackNode::place(Placed &self) const
{
    // Each item is aligned in the frame on its own and gets the stack's whole proposal, the same
    // one it was measured with.
    for (const Node *item : m_items) {
        const QSizeF s = item->measure(self.proposal);
        const QPointF origin(self.frame.left() + alignOffset(self.frame.width(), s.width(), fraction(m_alignment.horizontal)),
                             self.frame.top() + alignOffset(self.frame.height(), s.height(), fraction(m_alignment.vertical)));
        self.children.push_back(placeNode(*item, QRectF(origin, s), self.proposal));
    }
}

void ConditionalNode::resolveChildren(Resolver &resolver)
{
    m_items.clear();
    if (children.empty())
        return;
    // Mixing the branch into the identity gives the content a different identity on each side of
    // the condition, so one branch is not taken for the other.
    addItem(resolver.resolveChild(*this, 0, mixIdentity(identity, m_branch ? 0x7417 : 0xfa15e), env));
}

QSizeF SpacerNode::sizeThatFits(const Proposal &proposal) const
{
    auto length = [&](ProposedLength p) {
        // An open proposal gets the minimum, and a smaller offer is raised to it: with a minimum
        // of 8, an offer of 5 gives 8 and an offer of 30 gives 30.
        if (p.isUnspecified())
            return m_minLength;
        return std::max(m_minLength, p.valueOr(0));
    };
    if (!axis)
        return {length(proposal.width), length(proposal.height)};
    // Zero across the stack keeps a spacer from making the stack thicker.
    return *axis == Axis::Horizontal ? QSizeF(length(proposal.width), 0) : QSizeF(0, length(proposal.height));
}

} // namespace kit
