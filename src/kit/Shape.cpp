/*
 * Builds shape outlines and tells how far their corners reach down from the top and up from the
 * bottom. Continuous corners are drawn from one table of points turned to each of the four
 * corners; a rectangle too small for them gets circular arcs. path and cornerReach must choose
 * between the two by the same test.
 */
#include "kit/Shape.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// Reach of the smooth corner along each edge, in radii.
constexpr double kReach = 1.52866483;

QPainterPath circularRoundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    // A radius of 30 in a 100 x 40 rectangle is cut to 20, half the shorter side.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (r <= 0)
        path.addRect(rect);
    else
        path.addRoundedRect(rect, r, r);
    return path;
}

} // namespace

QPainterPath continuousRoundedRect(const QRectF &rect, double radius)
{
    const double r = radius;
    // Two corners share each edge, so the shorter side must hold twice the reach: radius 10 needs
    // about 30.57, and a side of 30 falls back to arcs.
    if (r <= 0 || 2 * kReach * r > std::min(rect.width(), rect.height()))
        return circularRoundedRect(rect, radius);
    // One corner in local coordinates (origin at the corner, u along the first
    // edge towards the corner, v along the second edge away from it).
    struct P {
        double u, v;
    };
    // In units of the radius. The points run curve, line, curve, line, curve and mirror about the
    // diagonal: entry i and entry 11 - i swap u and v with the sign turned. The first u and last v
    // must match kReach, or the fit test no longer holds.
    static const P corner[] = {
        {-1.52866483, 0},          {-1.08849323, 0},          {-0.86840689, 0},          {-0.66993427, 0.06549600},
        {-0.63149399, 0.07491100}, {-0.37282392, 0.16905899}, {-0.16905899, 0.37282392}, {-0.07491100, 0.63149399},
        {-0.06549600, 0.66993427}, {0, 0.86840689},           {0, 1.08849323},           {0, 1.52866483},
    };
    // Clockwise on screen from the top right; the three arrays share one index and must keep the
    // same order.
    const QPointF corners[4] = {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()};
    const QPointF along[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}; // direction of travel into the corner
    const QPointF away[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};  // direction after the corner
    QPainterPath path;
    for (int c = 0; c < 4; ++c) {
        // For a 100 x 60 rectangle at the origin with radius 10, the first point lands at about
        // (84.71, 0).
        auto at = [&](const P &p) { return corners[c] + along[c] * (p.u * r) + away[c] * (p.v * r); };
        if (c == 0)
            path.moveTo(at(corner[0]));
        else
            path.lineTo(at(corner[0]));
        path.cubicTo(at(corner[1]), at(corner[2]), at(corner[3]));
        path.lineTo(at(corner[4]));
        path.cubicTo(at(corner[5]), at(corner[6]), at(corner[7]));
        path.lineTo(at(corner[8]));
        path.cubicTo(at(corner[9]), at(corner[10]), at(corner[11]));
    }
    // Draws the top edge, from the end of the top left corner back to the start.
    path.closeSubpath();
    return path;
}

double Shape::cornerReach(const QRectF &rect) const
{
    const double side = std::min(rect.width(), rect.height());
    switch (kind) {
    case Kind::Rectangle:
        return 0;
    case Kind::RoundedRectangle:
        // This is the exact opposite of the fallback test in continuousRoundedRect; change both
        // together.
        if (style == CornerStyle::Continuous && radius > 0 && 2 * kReach * radius <= side)
            return kReach * radius;
        return std::clamp(radius, 0.0, side / 2);
    case Kind::Capsule:
        return side / 2;
    case Kind::Circle:
    case Kind::Ellipse:
        return rect.height() / 2;
    }
    return rect.height() / 2;
}

QPainterPath Shape::path(const QRectF &rect) const
{
    QPainterPath path;
    switch (kind) {
    case Kind::Rectangle:
        path.addRect(rect);
        return path;
    case Kind::RoundedRectangle:
        return style == CornerStyle::Continuous ? continuousRoundedRect(rect, radius) : circularRoundedRect(rect, radius);
    case Kind::Capsule:
        return circularRoundedRect(rect, std::min(rect.width(), rect.height()) / 2);
    case Kind::Circle: {
        // The circle is centred: in a 100 x 40 rectangle at the origin it is 40 wide and starts at
        // x = 30.
        const double d = std::min(rect.width(), rect.height());
        path.addEllipse(QRectF(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d));
        return path;
    }
    case Kind::Ellipse:
        path.addEllipse(rect);
        return path;
    }
    return path;
}

} // namespace kit
