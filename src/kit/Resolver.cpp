#include "kit/Resolver.h"

#include "kit/Node.h"

#include <QHash>

namespace kit {

void Resolver::resolve(Node &node, quint64 identity, std::shared_ptr<const Environment> env)
{
    node.identity = identity;
    node.env = std::move(env);
    node.resetCache();
    store_.touch(identity);
    ++nodeCount;
    node.resolveChildren(*this);
}

quint64 Resolver::childIdentity(const Node &parent, const Node &child, size_t index) const
{
    if (child.explicitId)
        return mixIdentity(parent.identity, quint64(qHash(*child.explicitId)) ^ 0xa5a5a5a5a5a5ULL);
    return mixIdentity(parent.identity, index);
}

} // namespace kit
