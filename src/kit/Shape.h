#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kit {

enum class CornerStyle { Circular, Continuous };

// Shape outlines for fills, strokes, clips and content shapes.
struct Shape {
    enum class Kind { Rectangle, RoundedRectangle, Capsule, Circle, Ellipse };
    Kind kind = Kind::Rectangle;
    double radius = 0;
    CornerStyle style = CornerStyle::Circular;

    static Shape rectangle() { return {}; }
    static Shape roundedRectangle(double radius, CornerStyle style = CornerStyle::Circular)
    {
        return {Kind::RoundedRectangle, radius, style};
    }
    static Shape capsule(CornerStyle style = CornerStyle::Circular) { return {Kind::Capsule, 0, style}; }
    static Shape circle() { return {Kind::Circle, 0, CornerStyle::Circular}; }
    static Shape ellipse() { return {Kind::Ellipse, 0, CornerStyle::Circular}; }

    QPainterPath path(const QRectF &rect) const;
    // How far the corners reach into the rectangle from its top and bottom
    // edges: rows between are the full width (0 for shapes without corners
    // of that kind: rectangles, circles, ellipses answer the half height).
    double cornerReach(const QRectF &rect) const;
};

// Rounded rectangle whose corners blend into the edges (a squircle
// approximation over 1.528 x radius of each edge); where the rectangle is too
// small for that, circular arcs of the clamped radius.
QPainterPath continuousRoundedRect(const QRectF &rect, double radius);

} // namespace kit
