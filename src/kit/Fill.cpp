/*
 * Creates gradient fills and turns a fill into a brush for a given rectangle.
 */
#include "kit/Fill.h"

#include <QLinearGradient>

namespace kit {

Fill Fill::linear(QVector<QPair<double, QColor>> stops, UnitPoint start, UnitPoint end)
{
    // Without stops the fill is plain transparent, as isGradient() is then false. The first colour
    // is read before the stops are moved away.
    Fill fill(stops.isEmpty() ? QColor(Qt::transparent) : stops.first().second);
    fill.m_stops = std::move(stops);
    fill.m_start = start;
    fill.m_end = end;
    return fill;
}

QBrush Fill::brush(const QRectF &rect) const
{
    if (!isGradient())
        return QBrush(m_color);
    QLinearGradient gradient(rect.left() + m_start.x * rect.width(), rect.top() + m_start.y * rect.height(),
                             rect.left() + m_end.x * rect.width(), rect.top() + m_end.y * rect.height());
    for (const auto &stop : m_stops)
        gradient.setColorAt(stop.first, stop.second);
    return QBrush(gradient);
}

} // namespace kit
