#include "kit/BandedFill.h"

#include <QPainter>
#include <cmath>

namespace kit {
namespace {
// Below this many full-width device rows the extra clip changes cost more than
// the scan conversion they save.
constexpr double kMinBandRows = 32;
} // namespace

bool fillBanded(QPainter &painter, const Shape &shape, const QRectF &rect, const QColor &color)
{
    // Capsules stay whole: their end caps, cut this way, came out up to three
    // levels apart from the whole path along the arcs.
    if (shape.kind != Shape::Kind::RoundedRectangle)
        return false;
    const QTransform m = painter.deviceTransform(); // device rows, device pixel ratio included
    if (m.type() > QTransform::TxScale || m.m11() <= 0 || m.m22() <= 0)
        return false;
    const double reach = shape.cornerReach(rect);
    // Band rows in device pixels: whole rows only, so the pieces meet without seams.
    const double bandTop = std::ceil(m.m22() * (rect.top() + reach) + m.dy());
    const double bandBottom = std::floor(m.m22() * (rect.bottom() - reach) + m.dy());
    if (bandBottom - bandTop < kMinBandRows)
        return false;
    const double yA = (bandTop - m.dy()) / m.m22();
    const double yB = (bandBottom - m.dy()) / m.m22();
    const double capTop = yA - rect.top(), capBottom = rect.bottom() - yB;
    painter.fillRect(QRectF(rect.left(), yA, rect.width(), yB - yA), color);
    painter.save();
    painter.setClipRect(QRectF(rect.left() - 1, rect.top() - 1, rect.width() + 2, capTop + 1), Qt::IntersectClip);
    painter.fillPath(shape.path(QRectF(rect.left(), rect.top(), rect.width(), 2 * capTop)), color);
    painter.restore();
    painter.save();
    painter.setClipRect(QRectF(rect.left() - 1, yB, rect.width() + 2, capBottom + 1), Qt::IntersectClip);
    painter.fillPath(shape.path(QRectF(rect.left(), rect.bottom() - 2 * capBottom, rect.width(), 2 * capBottom)), color);
    painter.restore();
    return true;
}

} // namespace kit
