/*
 * Builds the evaluated tree from the top down: each node is cloned, given its identity and
 * environment, then asked to resolve its own children, which leads back here.
 */
#include "kit/Resolver.h"

#include "kit/Node.h"

#include <QHash>

namespace kit {

std::shared_ptr<Node> Resolver::resolveRoot(const Node &input, quint64 identity, std::shared_ptr<const Environment> env)
{
    NodePtr root = input.clone();
    resolve(*root, identity, std::move(env));
    return root;
}

Node &Resolver::resolveChild(Node &parent, size_t index)
{
    const Node &input = *parent.children[index];
    return resolveChild(parent, index, childIdentity(parent, input, index), parent.env);
}

Node &Resolver::resolveChild(Node &parent, size_t index, quint64 identity, std::shared_ptr<const Environment> env)
{
    NodePtr &slot = parent.children[index];
    // The slot still holds the shared input, so it is swapped for a copy before anything is
    // written.
    slot = slot->clone();
    resolve(*slot, identity, std::move(env));
    return *slot;
}

void Resolver::resolve(Node &node, quint64 identity, std::shared_ptr<const Environment> env)
{
    node.identity = identity;
    node.env = std::move(env);
    // Renews state that already exists, but creates none.
    m_store.touch(identity);
    ++nodeCount;
    node.resolveChildren(*this);
}

quint64 Resolver::childIdentity(const Node &parent, const Node &child, size_t index) const
{
    // A child with an explicit identifier keeps its identity, and so its state, when its position
    // among its siblings changes.
    if (child.explicitId)
        return mixIdentity(parent.identity, quint64(qHash(*child.explicitId)) ^ 0xa5a5a5a5a5a5ULL);
    return mixIdentity(parent.identity, index);
}

} // namespace kit
