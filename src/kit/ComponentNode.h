#pragma once

#include "kit/layout/Containers.h"

#include <functional>
#include <memory>

namespace kit {

class Context;
class View;

// Content built lazily with the environment and state of its place: the
// build phase runs its builder while resolving the tree, and lays out what
// the builder returned as its one item.
class ComponentNode : public GroupNode {
public:
    ComponentNode(QString name, std::function<View(Context &)> build);
    QString kindName() const override { return m_name; }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;

private:
    QString m_name;
    // Shared by the copies an evaluation makes (captures may be large).
    std::shared_ptr<const std::function<View(Context &)>> m_build;
};

} // namespace kit
