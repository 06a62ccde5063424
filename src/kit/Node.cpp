/*
 * Turns evaluated nodes into laid-out and painted trees. Resolving fills each node's item list,
 * measure answers size questions from a small cache, and placing builds a Placed tree that
 * painting walks. Placed entries point back at their nodes without owning them, so the evaluated
 * tree must outlive the placed one.
 */
#include "kit/Node.h"

#include "kit/Resolver.h"
#include "kit/paint/Painting.h"

#include <QPainterPath>
#include <algorithm>

namespace kit {

void Node::resolveChildren(Resolver &resolver)
{
    // Items are raw pointers to nodes that `children` owns. Copying a node copies this list too,
    // so old entries must go before the new copies are added.
    m_items.clear();
    for (size_t i = 0; i < children.size(); ++i)
        addItem(resolver.resolveChild(*this, i));
}

// The child must already be resolved, because a flattening child's own item list is read here. A
// group holding a and b adds those two and never itself.
void Node::addItem(Node &child)
{
    if (child.flattensIntoParent()) {
        for (Node *item : child.items()) {
            child.passTraitsTo(*item);
            m_items.push_back(item);
        }
    } else if (!child.isEmpty()) {
        m_items.push_back(&child);
    }
}

// Adding "a", "b", then "a" again leaves tag "a" and outerTags ["b"].
void Node::addTag(const QString &name)
{
    if (tag.isEmpty())
        tag = name;
    else if (tag != name && !outerTags.contains(name))
        outerTags.append(name);
}

void Node::passTraitsTo(Node &item) const
{
    if (traitsSet & PriorityTrait)
        item.layoutPriority = layoutPriority;
    if (traitsSet & ZIndexTrait)
        item.zIndex = zIndex;
    if (traitsSet & TransitionTrait)
        item.transition = transition;
    // The item keeps the bits as well, so it passes these values on if it stands for items itself.
    item.traitsSet |= traitsSet;
    if (!tag.isEmpty())
        item.addTag(tag);
    for (const QString &name : outerTags)
        item.addTag(name);
}

QSizeF Node::measure(const Proposal &proposal) const
{
    for (int i = 0; i < m_cacheCount; ++i) {
        if (m_cache[i].proposal == proposal)
            return m_cache[i].size;
    }
    QSizeF size = sizeThatFits(proposal);
    // Layout never fails: no negative or non-finite size leaves a node unless it was asked for the maximum.
    if (!(size.width() >= 0))
        size.setWidth(0);
    // The negated comparison also catches NaN, which a plain `< 0` would let through.
    if (!(size.height() >= 0))
        size.setHeight(0);
    // Once all 8 entries are filled, the next new proposal overwrites the oldest.
    m_cache[m_cacheNext] = {proposal, size};
    m_cacheNext = (m_cacheNext + 1) % kCacheSize;
    m_cacheCount = std::min(m_cacheCount + 1, kCacheSize);
    return size;
}

void Node::place(Placed &self) const
{
    for (const Node *item : m_items)
        self.children.push_back(placeNode(*item, self.frame, self.proposal));
}

void Node::paint(PaintContext &context, const Placed &self) const
{
    bool layered = false;
    for (const Placed &child : self.children)
        layered = layered || child.node->zIndex != 0;
    // With every z-index at 0, placement order is drawing order, so no pointer list is built.
    if (!layered) {
        for (const Placed &child : self.children)
            paintPlaced(context, child);
        return;
    }
    for (const Placed *child : drawingOrder(self))
        paintPlaced(context, *child);
}

std::optional<QPainterPath> Node::clip(const Placed &) const
{
    return std::nullopt;
}

Placed placeNode(const Node &node, const QRectF &frame, const Proposal &proposal)
{
    Placed placed;
    placed.node = &node;
    placed.frame = frame;
    placed.proposal = proposal;
    node.place(placed);
    return placed;
}

// Only frames move; proposals and text lines stay as laid out, so nothing is measured again.
void translatePlaced(Placed &placed, QPointF shift)
{
    placed.frame.translate(shift);
    for (Placed &child : placed.children)
        translatePlaced(child, shift);
}

// The sort is stable: z-indexes 1, 0, 1 draw as children 1, 0, 2. The pointers lead into
// `self.children` and hold only while that vector is unchanged.
std::vector<const Placed *> drawingOrder(const Placed &self)
{
    std::vector<const Placed *> order;
    order.reserve(self.children.size());
    bool layered = false;
    for (const Placed &child : self.children) {
        order.push_back(&child);
        layered = layered || child.node->zIndex != 0;
    }
    if (layered)
        std::stable_sort(order.begin(), order.end(),
                         [](const Placed *a, const Placed *b) { return a->node->zIndex < b->node->zIndex; });
    return order;
}

quint64 mixIdentity(quint64 seed, quint64 value)
{
    // splitmix64 finaliser over the pair: cheap and well spread.
    quint64 z = seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace kit
