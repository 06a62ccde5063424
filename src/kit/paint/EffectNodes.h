/*
 * Declares wrapper nodes that change how a subtree looks or where it appears. LayerNode combines
 * two children, and the others wrap a single one. Each fills in a Placed record in place(), and
 * the paint-time hooks (paint, transform, clip) work from that record, so they need a placed tree.
 * Effect settings are fixed at construction, and the hooks are const, so painting leaves the nodes
 * unchanged.
 */
#pragma once

#include "kit/Shape.h"
#include "kit/layout/Containers.h"

#include <QColor>

namespace kit {

// Overlay and background: the base decides the size; the other view is
// proposed the base's size and aligned on it.
class LayerNode : public Node {
public:
    // Overlay and Mask place the base first, Background places it second; Mask also changes
    // painting and hit testing.
    enum class Order { Overlay, Background, Mask };
    LayerNode(Order order, Alignment alignment) : m_order(order), m_alignment(alignment) {}
    QString kindName() const override;
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override; // children: base, other
    // Without a base the node counts as empty even if the other view has content, since size and
    // position both come from the base.
    bool isEmpty() const override { return m_base == nullptr; }
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsChild(size_t index) const override;
    // Taken from the base alone, so adding an overlay or background does not shift text alignment.
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Order m_order;
    Alignment m_alignment;
    // Non-owning pointers to the resolved children, set by resolveChildren(). Null stands for a
    // missing or empty child.
    Node *m_base = nullptr;
    Node *m_other = nullptr;
};

// Moves pixels and hit area only; the layout keeps the original place.
class OffsetNode : public SingleChildNode {
public:
    explicit OffsetNode(QPointF offset) : m_offset(offset) {}
    QString kindName() const override { return QStringLiteral("Offset"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;

private:
    QPointF m_offset;
};

// Turns the subtree about the centre of its frame through transform(); the frame itself stays
// unrotated. Positive degrees turn clockwise on screen, as y points down.
class RotationNode : public SingleChildNode {
public:
    explicit RotationNode(double degrees) : m_degrees(degrees) {}
    QString kindName() const override { return QStringLiteral("Rotation"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    std::optional<QTransform> transform(const Placed &self) const override;

private:
    double m_degrees;
};

// Limits the subtree to a shape stretched over the node's placed frame.
class ClipNode : public SingleChildNode {
public:
    explicit ClipNode(Shape shape) : m_shape(shape) {}
    QString kindName() const override { return QStringLiteral("Clip"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    std::optional<QPainterPath> clip(const Placed &self) const override { return m_shape.path(self.frame); }

private:
    Shape m_shape;
};

// Group opacity: the subtree is drawn into a layer, then blended once.
class OpacityNode : public SingleChildNode {
public:
    explicit OpacityNode(double opacity) : m_opacity(opacity) {}
    QString kindName() const override { return QStringLiteral("Opacity"); }
    NodePtr clone() const override { return copyNode(*this); }
    double value() const { return m_opacity; }
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;

private:
    // Target value; 0 or less paints nothing and 1 or more paints directly without a layer. A
    // running animation may show another value meanwhile.
    double m_opacity;
};

// Drop shadow of the subtree's alpha: Gaussian blur with sigma = radius / 2.
class ShadowNode : public SingleChildNode {
public:
    ShadowNode(QColor color, double radius, QPointF offset) : m_color(color), m_radius(radius), m_offset(offset) {}
    QString kindName() const override { return QStringLiteral("Shadow"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;

private:
    QColor m_color;
    // In points, like the offset; paint() scales it to device pixels for the blur.
    double m_radius;
    QPointF m_offset;
};

} // namespace kit
