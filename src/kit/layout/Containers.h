#pragma once

#include "kit/layout/StackLayout.h"
#include "kit/Node.h"

namespace kit {

// Default spacing of stacks, and minimum length of spacers.
inline constexpr double kDefaultSpacing = 8;

// A node with one content child; modifiers derive from it. Empty content
// makes the modifier empty too, so an absent section leaves no gap.
class SingleChildNode : public Node
{
public:
    void resolveChildren(Resolver &resolver) override;
    bool isEmpty() const override { return items_.empty(); }
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;
    const Node *child() const { return items_.empty() ? nullptr : items_.front(); }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;
};

// HStack and VStack: one implementation over an abstract axis.
class StackNode : public Node
{
public:
    StackNode(Axis axis, double spacing, HAlign hAlign, VAlign vAlign)
        : axis_(axis), spacing_(spacing), hAlign_(hAlign), vAlign_(vAlign) {}
    QString kindName() const override { return axis_ == Axis::Horizontal ? QStringLiteral("HStack") : QStringLiteral("VStack"); }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;
    void place(Placed &self) const override;
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;

    struct Arrangement
    {
        std::vector<Proposal> proposals; // what each child was offered
        std::vector<QSizeF> sizes;
        std::vector<QPointF> origins; // relative to the stack's top left
        QSizeF size;
    };
    Arrangement arrange(const Proposal &proposal) const;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override { return arrange(proposal).size; }

private:
    double guide(const Node &child, const Proposal &proposal, QSizeF size) const;
    Axis axis_;
    double spacing_;
    HAlign hAlign_;
    VAlign vAlign_;
};

class ZStackNode : public Node
{
public:
    explicit ZStackNode(Alignment alignment) : alignment_(alignment) {}
    QString kindName() const override { return QStringLiteral("ZStack"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;
    Alignment alignment_;
};

// A list of views that a stack takes as its own items (lists with identifiers).
class GroupNode : public ZStackNode
{
public:
    GroupNode() : ZStackNode(Alignment::center()) {}
    QString kindName() const override { return QStringLiteral("Group"); }
    NodePtr clone() const override { return copyNode(*this); }
    bool flattensIntoParent() const override { return true; }
    bool isEmpty() const override { return items_.empty(); }
};

class EmptyNode : public Node
{
public:
    QString kindName() const override { return QStringLiteral("Empty"); }
    NodePtr clone() const override { return copyNode(*this); }
    bool isEmpty() const override { return true; }

protected:
    QSizeF sizeThatFits(const Proposal &) const override { return {}; }
};

// One branch of a condition; the branch is part of the identity below it.
class ConditionalNode : public GroupNode
{
public:
    explicit ConditionalNode(bool branch) : branch_(branch) {}
    QString kindName() const override { return QStringLiteral("Conditional"); }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;

private:
    bool branch_;
};

class SpacerNode : public Node
{
public:
    explicit SpacerNode(double minLength) : minLength_(minLength) {}
    QString kindName() const override { return QStringLiteral("Spacer"); }
    NodePtr clone() const override { return copyNode(*this); }
    std::optional<Axis> axis; // set by the enclosing stack

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    double minLength_;
};

} // namespace kit
