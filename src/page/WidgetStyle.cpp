/*
 * Supplies the colours, gradient, tile shape and length rule that the page widgets share. The
 * functions hold no state; colours depend on the scheme passed in, except the tile border, which
 * is the same in both.
 */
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

QColor primary(kit::ColorScheme scheme)
{
    return scheme == kit::ColorScheme::Dark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor tileBorder()
{
    return kit::rgb(142, 142, 147, 0.25);
}

kit::View mediaTile(kit::View content, QSizeF size, double cornerFactor)
{
    const double radius = sane(cornerFactor * size.width());
    const kit::Shape shape = kit::Shape::roundedRectangle(radius, kit::CornerStyle::Continuous);
    // The frame comes first so that the clip and the border follow the requested size. A width of
    // 200 with a factor of 0.1 gives a corner radius of 20.
    return content.frame(size.width(), size.height()).clipShape(shape).overlay(kit::stroke(shape, tileBorder(), 0.5));
}

kit::Fill familySharingGradient(kit::ColorScheme scheme)
{
    const bool dark = scheme == kit::ColorScheme::Dark;
    const QColor cyan = dark ? kit::rgb(100, 210, 255) : kit::rgb(50, 173, 230);
    const QColor blue = dark ? kit::rgb(10, 132, 255) : kit::rgb(0, 122, 255);
    const QColor purple = dark ? kit::rgb(191, 90, 242) : kit::rgb(175, 82, 222);
    return kit::Fill::linear({{0.0, cyan}, {0.5, blue}, {1.0, purple}}, kit::UnitPoint{0, 0}, kit::UnitPoint{1, 1});
}

double sane(double value)
{
    // The finite test is needed for infinity, which would pass the comparison with 0.
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace WidgetStyle
