#pragma once

#include "kit/Environment.h"
#include "kit/StateStore.h"

#include <functional>
#include <memory>
#include <vector>

namespace kit {

class Node;

// One evaluation's build pass: hands identity and environment down the tree,
// expands lazy content, keeps state alive and collects tasks to start.
class Resolver
{
public:
    explicit Resolver(StateStore &store) : store_(store) {}

    void resolve(Node &node, quint64 identity, std::shared_ptr<const Environment> env);
    // Identity of a child: its explicit identifier when it has one, else its position.
    quint64 childIdentity(const Node &parent, const Node &child, size_t index) const;
    StateStore &store() { return store_; }

    // Tasks whose key changed; the host starts them after the evaluation.
    std::vector<std::function<void()>> pendingTasks;
    // Nodes resolved in this pass (for statistics and the benchmark).
    int nodeCount = 0;

private:
    StateStore &store_;
};

} // namespace kit
