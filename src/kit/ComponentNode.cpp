#include "kit/ComponentNode.h"

#include "kit/Context.h"
#include "kit/Resolver.h"
#include "kit/View.h"

#include <QHash>

namespace kit {

ComponentNode::ComponentNode(QString name, std::function<View(Context &)> build)
    : name_(std::move(name)), build_(std::make_shared<const std::function<View(Context &)>>(std::move(build)))
{
}

void ComponentNode::resolveChildren(Resolver &resolver)
{
    // The component's name is part of the identity: another component at the
    // same place starts with fresh state.
    identity = mixIdentity(identity, quint64(qHash(name_)));
    Context context(*env, resolver.store(), identity);
    children = {(*build_)(context).node()};
    items_.clear();
    addItem(resolver.resolveChild(*this, 0, mixIdentity(identity, 0), env));
}

} // namespace kit
