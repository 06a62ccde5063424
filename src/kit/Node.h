#pragma once

#include "kit/Environment.h"
#include "kit/Proposal.h"
#include "kit/Transition.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

class Node;
class Resolver;
struct PaintContext;
using NodePtr = std::shared_ptr<Node>;

// The layout result: a node's frame in root coordinates and its placed
// children. Painting and hit testing read only this tree.
struct Placed
{
    const Node *node = nullptr;
    QRectF frame;
    std::vector<Placed> children;
};

// A view node: built fresh at every evaluation from inputs, state and
// environment. Modifier values are inputs; layout results live in Placed.
class Node
{
public:
    virtual ~Node() = default;
    virtual QString kindName() const = 0;

    // Build: identity, environment, lazy content. Containers fill `items`.
    virtual void resolveChildren(Resolver &resolver);
    // Children that lay out as separate items of a stack (groups flattened,
    // empty ones dropped).
    virtual bool isEmpty() const { return false; }
    virtual bool flattensIntoParent() const { return false; }
    const std::vector<Node *> &items() const { return items_; }

    // Layout (const, cached by proposal).
    QSizeF measure(const Proposal &proposal) const;
    // Forgets cached answers (a node may be evaluated again in another environment).
    virtual void resetCache() const { cacheCount_ = 0; }
    // Distance of the first (or last) text baseline from the top; absent when
    // the subtree has no text.
    virtual std::optional<double> baseline(QSizeF size, bool last) const { return std::nullopt; }
    // Places children inside `self.frame` (default: every item gets the same frame).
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
    QString tag;
    std::optional<QString> explicitId;
    double layoutPriority = 0;
    double zIndex = 0;
    Transition transition;

    // Set by the resolver.
    quint64 identity = 0;
    std::shared_ptr<const Environment> env;

protected:
    virtual QSizeF sizeThatFits(const Proposal &proposal) const = 0;
    std::vector<Node *> items_;

private:
    // Small cache: a stack asks each child for its minimum, maximum and offer,
    // on up to two cross proposals (measuring and placing); 8 entries hold them.
    static constexpr int kCacheSize = 8;
    struct CacheEntry
    {
        Proposal proposal;
        QSizeF size;
    };
    mutable CacheEntry cache_[kCacheSize];
    mutable int cacheCount_ = 0;
    mutable int cacheNext_ = 0;
};

// Places a node in a frame (root coordinates) and returns the placed subtree.
Placed placeNode(const Node &node, const QRectF &frame);
// Children of a placed node in drawing order (z-index, then position).
std::vector<const Placed *> drawingOrder(const Placed &self);

quint64 mixIdentity(quint64 seed, quint64 value);

} // namespace kit
