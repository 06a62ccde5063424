#pragma once

#include "kit/Node.h"
#include "kit/Shape.h"

#include <optional>

namespace kit {

// Filled or stroked shape; takes the whole proposal (ideal 10 x 10) and is hit by its area.
class ShapeNode : public Node {
public:
    ShapeNode(Shape shape, Fill fill, std::optional<double> strokeWidth)
        : m_shape(shape), m_fill(std::move(fill)), m_stroke(strokeWidth)
    {
    }
    QString kindName() const override;
    NodePtr clone() const override { return copyNode(*this); }
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Shape m_shape;
    Fill m_fill;
    std::optional<double> m_stroke;
};

} // namespace kit
