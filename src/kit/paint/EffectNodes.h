#pragma once

#include "kit/layout/Containers.h"
#include "kit/Shape.h"

#include <QColor>

namespace kit {

// Overlay and background: the base decides the size; the other view is
// proposed the base's size and aligned on it.
class LayerNode : public Node
{
public:
    enum class Order { Overlay, Background, Mask };
    LayerNode(Order order, Alignment alignment) : order_(order), alignment_(alignment) {}
    QString kindName() const override;
    NodePtr clone() const override { return copyNode(*this); }
    void resolveChildren(Resolver &resolver) override; // children: base, other
    bool isEmpty() const override { return base_ == nullptr; }
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsChild(size_t index) const override;
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Order order_;
    Alignment alignment_;
    Node *base_ = nullptr;
    Node *other_ = nullptr;
};

// Moves pixels and hit area only; the layout keeps the original place.
class OffsetNode : public SingleChildNode
{
public:
    explicit OffsetNode(QPointF offset) : offset_(offset) {}
    QString kindName() const override { return QStringLiteral("Offset"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;

private:
    QPointF offset_;
};

class RotationNode : public SingleChildNode
{
public:
    explicit RotationNode(double degrees) : degrees_(degrees) {}
    QString kindName() const override { return QStringLiteral("Rotation"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    std::optional<QTransform> transform(const Placed &self) const override;

private:
    double degrees_;
};

class ClipNode : public SingleChildNode
{
public:
    explicit ClipNode(Shape shape) : shape_(shape) {}
    QString kindName() const override { return QStringLiteral("Clip"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    std::optional<QPainterPath> clip(const Placed &self) const override { return shape_.path(self.frame); }

private:
    Shape shape_;
};

// Group opacity: the subtree is drawn into a layer, then blended once.
class OpacityNode : public SingleChildNode
{
public:
    explicit OpacityNode(double opacity) : opacity_(opacity) {}
    QString kindName() const override { return QStringLiteral("Opacity"); }
    NodePtr clone() const override { return copyNode(*this); }
    double value() const { return opacity_; }
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;

private:
    double opacity_;
};

// Drop shadow of the subtree's alpha: Gaussian blur with sigma = radius / 2.
class ShadowNode : public SingleChildNode
{
public:
    ShadowNode(QColor color, double radius, QPointF offset) : color_(color), radius_(radius), offset_(offset) {}
    QString kindName() const override { return QStringLiteral("Shadow"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;

private:
    QColor color_;
    double radius_;
    QPointF offset_;
};

} // namespace kit
