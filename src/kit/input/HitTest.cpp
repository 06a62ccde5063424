/*
 * Finds the placed nodes under a point and converts points to a node's own coordinates. Both walks
 * go down from the root and undo each node's transform, so clips and children are tested in
 * untransformed layout coordinates.
 */
#include "kit/input/HitTest.h"

#include "kit/input/InputNodes.h"

namespace kit {
namespace {

bool hit(const Placed &placed, QPointF point, std::vector<const Placed *> &chain)
{
    const Node &node = *placed.node;
    // Tested before the children, so the whole subtree lets the point through to what lies behind.
    if (auto *interaction = dynamic_cast<const InteractionNode *>(&node); interaction && !interaction->hitTesting)
        return false;
    QPointF local = point;
    if (auto t = node.transform(placed))
        local = t->inverted().map(point);
    if (auto c = node.clip(placed); c && !c->contains(local))
        return false;
    const std::vector<const Placed *> order = drawingOrder(placed);
    // Backwards through the drawing order, so what is painted last is hit first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const size_t index = size_t(*it - placed.children.data());
        if (!node.hitsChild(index))
            continue;
        if (hit(**it, local, chain)) {
            // Added after the child's own entries: the chain runs from the innermost node out to
            // the root.
            chain.push_back(&placed);
            return true;
        }
    }
    if (node.hitsSelf(placed, local)) {
        chain.push_back(&placed);
        return true;
    }
    return false;
}

} // namespace

std::optional<QPointF> pointIn(const Placed &root, const Placed &target, QPointF point)
{
    if (!root.node)
        return std::nullopt;
    QPointF local = point;
    if (auto t = root.node->transform(root))
        local = t->inverted().map(point);
    // Compares placements, not nodes, because one shared node may be placed several times.
    if (&root == &target)
        return local;
    for (const Placed &child : root.children) {
        if (auto found = pointIn(child, target, local))
            return found;
    }
    return std::nullopt;
}

std::vector<const Placed *> hitChain(const Placed &root, QPointF point)
{
    std::vector<const Placed *> chain;
    if (root.node)
        hit(root, point, chain);
    return chain;
}

} // namespace kit
