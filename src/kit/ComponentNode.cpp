#include "kit/ComponentNode.h"

#include "kit/Context.h"
#include "kit/Resolver.h"
#include "kit/View.h"

#include <QHash>

namespace kit {

ComponentNode::ComponentNode(QString name, std::function<View(Context &)> build)
    : m_name(std::move(name)), m_build(std::make_shared<const std::function<View(Context &)>>(std::move(build)))
{
}

void ComponentNode::resolveChildren(Resolver &resolver)
{
    // The component's name is part of the identity: another component at the
    // same place starts with fresh state.
    identity = mixIdentity(identity, quint64(qHash(m_name)));
    Context context(*env, resolver.store(), identity);
    children = {(*m_build)(context).node()};
    m_items.clear();
    addItem(resolver.resolveChild(*this, 0, mixIdentity(identity, 0), env));
}

} // namespace kit
