#pragma once

#include <QBrush>
#include <QColor>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QVector>

namespace kit {

// Where a gradient runs, in unit coordinates of the filled rectangle.
struct UnitPoint {
    double x = 0, y = 0;
    static constexpr UnitPoint leading() { return {0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1, 0.5}; }
    static constexpr UnitPoint top() { return {0.5, 0}; }
    static constexpr UnitPoint bottom() { return {0.5, 1}; }
};

// A colour or a linear gradient; resolved into a brush for a concrete rectangle.
class Fill {
public:
    Fill() : m_color(Qt::transparent) {}
    Fill(QColor color) : m_color(color) {}
    Fill(Qt::GlobalColor color) : m_color(color) {}
    static Fill linear(QVector<QPair<double, QColor>> stops, UnitPoint start, UnitPoint end);

    bool isGradient() const { return !m_stops.isEmpty(); }
    QColor color() const { return m_color; } // the first stop for gradients
    QBrush brush(const QRectF &rect) const;
    friend bool operator==(const Fill &a, const Fill &b)
    {
        return a.m_color == b.m_color && a.m_stops == b.m_stops && a.m_start.x == b.m_start.x && a.m_start.y == b.m_start.y
               && a.m_end.x == b.m_end.x && a.m_end.y == b.m_end.y;
    }

private:
    QColor m_color;
    QVector<QPair<double, QColor>> m_stops;
    UnitPoint m_start, m_end;
};

// sRGB colour from 0-255 components and an opacity.
inline QColor rgb(int r, int g, int b, double opacity = 1.0)
{
    QColor c(r, g, b);
    c.setAlphaF(float(opacity));
    return c;
}

} // namespace kit
