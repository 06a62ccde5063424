#pragma once

#include "kit/Environment.h"
#include "kit/StateStore.h"

#include <functional>
#include <memory>
#include <vector>

namespace kit {

class Node;

// One evaluation's build pass: copies the input nodes into the evaluated
// tree, hands identity and environment down it, expands lazy content, keeps
// state alive and collects tasks to start. Input nodes are never written.
class Resolver {
public:
    explicit Resolver(StateStore &store) : m_store(store) {}

    // Evaluates a copy of `input` as a root.
    std::shared_ptr<Node> resolveRoot(const Node &input, quint64 identity, std::shared_ptr<const Environment> env);
    // Replaces `parent.children[index]` (an input) by its evaluated copy, with
    // the parent's environment, and returns the copy.
    Node &resolveChild(Node &parent, size_t index);
    // The same with an identity and environment of the caller's choice.
    Node &resolveChild(Node &parent, size_t index, quint64 identity, std::shared_ptr<const Environment> env);
    // Identity of a child: its explicit identifier when it has one, else its position.
    quint64 childIdentity(const Node &parent, const Node &child, size_t index) const;
    StateStore &store() { return m_store; }

    // Tasks whose key changed; the host starts them after the evaluation.
    std::vector<std::function<void()>> pendingTasks;
    // Nodes resolved in this pass (for statistics and the benchmark).
    int nodeCount = 0;

private:
    void resolve(Node &node, quint64 identity, std::shared_ptr<const Environment> env);
    StateStore &m_store;
};

} // namespace kit
