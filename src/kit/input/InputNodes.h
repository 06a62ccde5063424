#pragma once

#include "kit/Shape.h"
#include "kit/View.h"
#include "kit/layout/Containers.h"

namespace kit {

// Interaction handlers and hit options of a subtree.
class InteractionNode : public SingleChildNode {
public:
    QString kindName() const override { return QStringLiteral("Interaction"); }
    NodePtr clone() const override { return copyNode(*this); }
    bool hitsSelf(const Placed &self, QPointF point) const override;
    void place(Placed &self) const override { Node::place(self); }

    std::function<void()> tap;
    std::function<void(bool)> hover;
    std::function<void(DragPhase, QPointF)> drag;
    std::function<bool(int)> key;
    std::optional<Qt::CursorShape> cursor;
    std::optional<QString> help;
    std::optional<Shape> contentShape; // gaps count as hits inside this shape
    bool hitTesting = true;            // false: the subtree is transparent to hits
};

// Changes the environment for its subtree.
class EnvironmentNode : public SingleChildNode {
public:
    explicit EnvironmentNode(std::function<void(Environment &)> change)
        : m_change(std::make_shared<const std::function<void(Environment &)>>(std::move(change)))
    {
    }
    QString kindName() const override { return QStringLiteral("Environment"); }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;
    void place(Placed &self) const override { Node::place(self); }

private:
    std::shared_ptr<const std::function<void(Environment &)>> m_change;
};

// Starts work when its key changes (or first appears); cancels the previous run
// and the run of a node that left the tree.
class TaskNode : public SingleChildNode {
public:
    TaskNode(QVariant key, std::function<void(CancelToken)> work) : m_key(std::move(key)), m_work(std::move(work)) {}
    QString kindName() const override { return QStringLiteral("Task"); }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;
    void place(Placed &self) const override { Node::place(self); }

    struct Record {
        QVariant key;
        CancelToken token;
    };

private:
    QVariant m_key;
    std::function<void(CancelToken)> m_work;
};

// A scroll view: proposes an unspecified length along its axis, shows its
// content moved by the offset kept in the state store, clipped to its frame.
class ScrollNode : public SingleChildNode {
public:
    ScrollNode(Axis axis, ScrollOptions options)
        : m_axis(axis), m_options(std::make_shared<const ScrollOptions>(std::move(options)))
    {
    }
    QString kindName() const override { return QStringLiteral("ScrollView"); }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;
    std::optional<QPainterPath> clip(const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override { return self.frame.contains(point); }

    Axis axis() const { return m_axis; }
    bool showsIndicators() const { return m_options->showsIndicators; }
    double offset() const;
    // Scrolls by `delta` points, clamped to the content; reports the new offset.
    void scrollBy(const Placed &self, double delta) const;
    // Paged and view-aligned scrollers snap to the nearest page or item and
    // report it to the owner of a bound position.
    void settle(const Placed &self) const;
    double maxOffset(const Placed &self) const;
    // The offset its placed content shows.
    double shownOffset(const Placed &self) const;
    // Moves the placed content to the stored offset without measuring or
    // placing anything anew; answers the shift.
    QPointF replace(Placed &self) const;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Proposal contentProposal(const Proposal &proposal) const;
    void setOffset(double offset) const;
    // Where the placed content may rest: its pages, or its stack's items.
    std::vector<double> snapOffsets(const Placed &content, double viewport) const;
    // Whether the bound position, or the geometry it was shown in, changed
    // since the last placement; then boundOffset notes it and answers the
    // offset that shows it.
    bool boundMoved(QSizeF viewport, QSizeF content) const;
    std::optional<double> boundOffset(const Placed &content, QSizeF viewport) const;
    Axis m_axis;
    std::shared_ptr<const ScrollOptions> m_options;
    StateStore *m_store = nullptr;
};

// The placed scroll view of `identity` in the tree, if it is there (a
// scroll or an evaluation may have placed it anew since it was last seen).
Placed *findScroller(Placed &root, quint64 identity);
const Placed *findScroller(const Placed &root, quint64 identity);
// The innermost scroll view of `axis` among hits (topmost first), if any.
const Placed *innermostScroller(const std::vector<const Placed *> &hits, Axis axis);

} // namespace kit
