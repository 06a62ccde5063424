#include "kit/Fill.h"

#include <QLinearGradient>

namespace kit {

Fill Fill::linear(QVector<QPair<double, QColor>> stops, UnitPoint start, UnitPoint end)
{
    Fill fill(stops.isEmpty() ? QColor(Qt::transparent) : stops.first().second);
    fill.stops_ = std::move(stops);
    fill.start_ = start;
    fill.end_ = end;
    return fill;
}

QBrush Fill::brush(const QRectF &rect) const
{
    if (!isGradient())
        return QBrush(color_);
    QLinearGradient gradient(rect.left() + start_.x * rect.width(), rect.top() + start_.y * rect.height(),
                             rect.left() + end_.x * rect.width(), rect.top() + end_.y * rect.height());
    for (const auto &stop : stops_)
        gradient.setColorAt(stop.first, stop.second);
    return QBrush(gradient);
}

} // namespace kit
