#pragma once

#include "kit/Environment.h"
#include "kit/Proposal.h"
#include "kit/Transition.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

class Node;
class Resolver;
struct PaintContext;
struct TextLayoutResult;
using NodePtr = std::shared_ptr<Node>;

// The layout result: a node's frame in root coordinates, the proposal its
// parent sized it with, and its placed children. Painting and hit testing
// read only this tree.
struct Placed {
    const Node *node = nullptr;
    QRectF frame;
    // Children are placed with the sizes they gave for this proposal, so
    // nothing is measured at one size and placed at another.
    Proposal proposal;
    std::vector<Placed> children;
    // A text's lines as laid out for this placement.
    std::shared_ptr<const TextLayoutResult> text;
};

// A view node. Nodes a view holds are inputs and never change once built:
// one input may stand in several places and in several hosts at once. An
// evaluation works on copies (`clone`), which carry the per-evaluation data
// (identity, environment, items, measurements) and own the copies below them.
class Node {
public:
    virtual ~Node() = default;
    virtual QString kindName() const = 0;
    // A copy of this node's inputs (children stay shared until evaluated).
    virtual NodePtr clone() const = 0;

    // Build: identity, environment, lazy content. Containers fill `items`.
    virtual void resolveChildren(Resolver &resolver);
    // Children that lay out as separate items of a stack (groups flattened,
    // empty ones dropped).
    virtual bool isEmpty() const { return false; }
    virtual bool flattensIntoParent() const { return false; }
    const std::vector<Node *> &items() const { return m_items; }

    // Layout (const, cached by proposal): one answer per proposal, however
    // often and in whatever order it is asked.
    QSizeF measure(const Proposal &proposal) const;
    // Forgets cached answers (benchmarks measure the same tree again).
    virtual void resetCache() const { m_cacheCount = 0; }
    // Distance of the first (or last) text baseline from the top of the size
    // given for `proposal`; absent when the subtree has no text.
    virtual std::optional<double> baseline(const Proposal &proposal, bool last) const { return std::nullopt; }
    // Places children inside `self.frame`, sized for `self.proposal`
    // (default: every item gets the same frame and proposal).
    virtual void place(Placed &self) const;

    // Drawing and hit testing.
    virtual void paint(PaintContext &context, const Placed &self) const;
    virtual bool hitsSelf(const Placed &self, QPointF point) const { return false; }
    // Whether hit testing looks into the placed child at `index` (masks are not hit).
    virtual bool hitsChild(size_t index) const { return true; }
    // Extra transform of this subtree's pixels and hit area (rotation).
    virtual std::optional<QTransform> transform(const Placed &self) const { return std::nullopt; }
    // Clip applied to this subtree (root coordinates).
    virtual std::optional<QPainterPath> clip(const Placed &self) const;

    // Inputs common to every node.
    std::vector<NodePtr> children;
    std::optional<QString> explicitId;
    // How the parent treats this node. Set on a list, a condition or a
    // component, they pass to every item it stands for (see passTraitsTo).
    QString tag;
    QStringList outerTags; // tags set over an existing one (all name this node's frame)
    double layoutPriority = 0;
    double zIndex = 0;
    Transition transition;
    enum Trait : unsigned { PriorityTrait = 1, ZIndexTrait = 2, TransitionTrait = 4 };
    unsigned traitsSet = 0;
    bool hasTag(const QString &name) const { return tag == name || outerTags.contains(name); }
    void addTag(const QString &name);
    // Gives an item this node stands for the traits set on this node (they
    // win over the item's own: they were set outside it).
    void passTraitsTo(Node &item) const;

    // Set by the resolver (evaluated copies only).
    quint64 identity = 0;
    std::shared_ptr<const Environment> env;

protected:
    virtual QSizeF sizeThatFits(const Proposal &proposal) const = 0;
    // Takes an evaluated child as an item: a list's items one by one, an
    // empty child not at all.
    void addItem(Node &child);
    std::vector<Node *> m_items;

private:
    // Small cache: a stack asks each child for its minimum, maximum and offer,
    // on up to two cross proposals (measuring and placing); 8 entries hold them.
    static constexpr int kCacheSize = 8;
    struct CacheEntry {
        Proposal proposal;
        QSizeF size;
    };
    mutable CacheEntry m_cache[kCacheSize];
    mutable int m_cacheCount = 0;
    mutable int m_cacheNext = 0;
};

// A copy of a node of type T, for clone().
template <class T> NodePtr copyNode(const T &node)
{
    return std::make_shared<T>(node);
}

// Places a node in a frame (root coordinates), sized for `proposal` (its
// answer to it is the frame's size), and returns the placed subtree.
Placed placeNode(const Node &node, const QRectF &frame, const Proposal &proposal);
// Places a node whose proposal was its frame's size.
inline Placed placeNode(const Node &node, const QRectF &frame)
{
    return placeNode(node, frame, Proposal::of(frame.size()));
}
// Moves a placed subtree by `shift`, every frame below it with it.
void translatePlaced(Placed &placed, QPointF shift);
// Children of a placed node in drawing order (z-index, then position).
std::vector<const Placed *> drawingOrder(const Placed &self);

quint64 mixIdentity(quint64 seed, quint64 value);

} // namespace kit
