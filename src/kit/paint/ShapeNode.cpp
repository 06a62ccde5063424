#include "kit/paint/ShapeNode.h"

#include "kit/paint/BandedFill.h"
#include "kit/paint/Painting.h"

namespace kit {
namespace {
// The original framework's ideal size of a shape.
constexpr double kShapeIdeal = 10;
} // namespace

QString ShapeNode::kindName() const
{
    switch (shape_.kind) {
    case Shape::Kind::Rectangle: return QStringLiteral("Rectangle");
    case Shape::Kind::RoundedRectangle: return QStringLiteral("RoundedRectangle");
    case Shape::Kind::Capsule: return QStringLiteral("Capsule");
    case Shape::Kind::Circle: return QStringLiteral("Circle");
    case Shape::Kind::Ellipse: return QStringLiteral("Ellipse");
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
    if (!stroke_ && !fill_.isGradient() && fillBanded(painter, shape_, self.frame, fill_.color()))
        return;
    const QPainterPath path = shape_.path(self.frame);
    if (stroke_) {
        QPen pen(fill_.brush(self.frame), *stroke_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    } else if (shape_.kind == Shape::Kind::Rectangle && !fill_.isGradient()) {
        painter.fillRect(self.frame, fill_.color());
    } else {
        painter.fillPath(path, fill_.brush(self.frame));
    }
}

bool ShapeNode::hitsSelf(const Placed &self, QPointF point) const
{
    if (shape_.kind == Shape::Kind::Rectangle)
        return self.frame.contains(point);
    return shape_.path(self.frame).contains(point);
}

} // namespace kit
