#include "page/WidgetStyle.h"

#include <algorithm>
#include <cmath>

namespace WidgetStyle {

bool isDark(const kit::Environment &env)
{
    return env.colorScheme == kit::ColorScheme::Dark;
}

IOSPalette palette(const kit::Environment &env)
{
    return isDark(env) ? IOSPalette::dark() : IOSPalette::light();
}

QColor primary(bool dark)
{
    return dark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor tileBorder()
{
    return kit::rgb(142, 142, 147, 0.25);
}

kit::View mediaTile(kit::View content, QSizeF size, double cornerFactor)
{
    const double radius = sane(cornerFactor * size.width());
    const kit::Shape shape = kit::Shape::roundedRectangle(radius, kit::CornerStyle::Continuous);
    return content.frame(size.width(), size.height())
        .clipShape(shape)
        .overlay(kit::stroke(shape, tileBorder(), 0.5));
}

double sane(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace WidgetStyle
