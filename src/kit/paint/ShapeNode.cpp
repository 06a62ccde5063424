#include "kit/paint/ShapeNode.h"

#include "kit/paint/BandedFill.h"
#include "kit/paint/Painting.h"

#include <QPainterPathStroker>

namespace kit {
namespace {
// A shape has no content to size it: asked for its ideal size (an
// unspecified proposal), it answers this small fixed length per axis.
constexpr double kShapeIdeal = 10;
} // namespace

QString ShapeNode::kindName() const
{
    switch (m_shape.kind) {
    case Shape::Kind::Rectangle:
        return QStringLiteral("Rectangle");
    case Shape::Kind::RoundedRectangle:
        return QStringLiteral("RoundedRectangle");
    case Shape::Kind::Capsule:
        return QStringLiteral("Capsule");
    case Shape::Kind::Circle:
        return QStringLiteral("Circle");
    case Shape::Kind::Ellipse:
        return QStringLiteral("Ellipse");
    }
    return QStringLiteral("Shape");
}

QSizeF ShapeNode::sizeThatFits(const Proposal &proposal) const
{
    return {proposal.width.valueOr(kShapeIdeal), proposal.height.valueOr(kShapeIdeal)};
}

void ShapeNode::paint(PaintContext &context, const Placed &self) const
{
    QPainter &painter = context.painter;
    if (!m_stroke && !m_fill.isGradient() && fillBanded(painter, m_shape, self.frame, m_fill.color()))
        return;
    const QPainterPath path = m_shape.path(self.frame);
    if (m_stroke) {
        QPen pen(m_fill.brush(self.frame), *m_stroke);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    } else if (m_shape.kind == Shape::Kind::Rectangle && !m_fill.isGradient()) {
        painter.fillRect(self.frame, m_fill.color());
    } else {
        painter.fillPath(path, m_fill.brush(self.frame));
    }
}

bool ShapeNode::hitsSelf(const Placed &self, QPointF point) const
{
    // A stroked shape is hit on its line alone: an outline drawn over content
    // (a window's hairline, a tile's border) leaves the content its input.
    if (m_stroke) {
        QPainterPathStroker stroker;
        stroker.setWidth(*m_stroke);
        stroker.setJoinStyle(Qt::MiterJoin);
        return stroker.createStroke(m_shape.path(self.frame)).contains(point);
    }
    if (m_shape.kind == Shape::Kind::Rectangle)
        return self.frame.contains(point);
    return m_shape.path(self.frame).contains(point);
}

} // namespace kit
