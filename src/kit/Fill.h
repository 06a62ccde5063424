#pragma once

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QPair>

namespace kit {

// Where a gradient runs, in unit coordinates of the filled rectangle.
struct UnitPoint
{
    double x = 0, y = 0;
    static constexpr UnitPoint leading() { return {0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1, 0.5}; }
    static constexpr UnitPoint top() { return {0.5, 0}; }
    static constexpr UnitPoint bottom() { return {0.5, 1}; }
};

// A colour or a linear gradient; resolved into a brush for a concrete rectangle.
class Fill
{
public:
    Fill() : color_(Qt::transparent) {}
    Fill(QColor color) : color_(color) {}
    Fill(Qt::GlobalColor color) : color_(color) {}
    static Fill linear(QVector<QPair<double, QColor>> stops, UnitPoint start, UnitPoint end);

    bool isGradient() const { return !stops_.isEmpty(); }
    QColor color() const { return color_; } // the first stop for gradients
    QBrush brush(const QRectF &rect) const;
    friend bool operator==(const Fill &a, const Fill &b)
    {
        return a.color_ == b.color_ && a.stops_ == b.stops_ && a.start_.x == b.start_.x && a.start_.y == b.start_.y
            && a.end_.x == b.end_.x && a.end_.y == b.end_.y;
    }

private:
    QColor color_;
    QVector<QPair<double, QColor>> stops_;
    UnitPoint start_, end_;
};

// sRGB colour from 0-255 components and an opacity.
inline QColor rgb(int r, int g, int b, double opacity = 1.0)
{
    QColor c(r, g, b);
    c.setAlphaF(float(opacity));
    return c;
}

} // namespace kit
