#pragma once

#include "kit/Node.h"
#include "kit/layout/StackLayout.h"

namespace kit {

// Default spacing of stacks, and minimum length of spacers.
inline constexpr double kDefaultSpacing = 8;

// A node with one content child; modifiers derive from it. Empty content
// makes the modifier empty too, so an absent section leaves no gap.
class SingleChildNode : public Node {
public:
    void resolveChildren(Resolver &resolver) override;
    bool isEmpty() const override { return m_items.empty(); }
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;
    const Node *child() const { return m_items.empty() ? nullptr : m_items.front(); }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;
};

// HStack and VStack: one implementation over an abstract axis.
class StackNode : public Node {
public:
    StackNode(Axis axis, double spacing, HAlign hAlign, VAlign vAlign)
        : m_axis(axis), m_spacing(spacing), m_hAlign(hAlign), m_vAlign(vAlign)
    {
    }
    QString kindName() const override { return m_axis == Axis::Horizontal ? QStringLiteral("HStack") : QStringLiteral("VStack"); }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;
    void place(Placed &self) const override;
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;

    struct Arrangement {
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
    Axis m_axis;
    double m_spacing;
    HAlign m_hAlign;
    VAlign m_vAlign;
};

class ZStackNode : public Node {
public:
    explicit ZStackNode(Alignment alignment) : m_alignment(alignment) {}
    QString kindName() const override { return QStringLiteral("ZStack"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;
    Alignment m_alignment;
};

// A list of views that a stack takes as its own items (lists with identifiers).
class GroupNode : public ZStackNode {
public:
    GroupNode() : ZStackNode(Alignment::center()) {}
    QString kindName() const override { return QStringLiteral("Group"); }
    NodePtr clone() const override { return copyNode(*this); }
    bool flattensIntoParent() const override { return true; }
    bool isEmpty() const override { return m_items.empty(); }
};

class EmptyNode : public Node {
public:
    QString kindName() const override { return QStringLiteral("Empty"); }
    NodePtr clone() const override { return copyNode(*this); }
    bool isEmpty() const override { return true; }

protected:
    QSizeF sizeThatFits(const Proposal &) const override { return {}; }
};

// One branch of a condition; the branch is part of the identity below it.
class ConditionalNode : public GroupNode {
public:
    explicit ConditionalNode(bool branch) : m_branch(branch) {}
    QString kindName() const override { return QStringLiteral("Conditional"); }
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override;

private:
    bool m_branch;
};

class SpacerNode : public Node {
public:
    explicit SpacerNode(double minLength) : m_minLength(minLength) {}
    QString kindName() const override { return QStringLiteral("Spacer"); }
    NodePtr clone() const override { return copyNode(*this); }
    std::optional<Axis> axis; // set by the enclosing stack

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    double m_minLength;
};

} // namespace kit
