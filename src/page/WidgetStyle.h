#pragma once

#include "kit/View.h"
#include "page/IOSPalette.h"

#include <QColor>
#include <QSizeF>
#include <QString>

// What the page widgets share: the colour scheme read from the environment
// and the media tile that the strip and the gallery both draw.
namespace WidgetStyle {

bool isDark(const kit::Environment &env);
IOSPalette palette(const kit::Environment &env);
// White or black: texts and symbols without a colour of their own.
QColor primary(kit::ColorScheme scheme);

// The system grey at 25 % that outlines screenshot and video tiles.
QColor tileBorder();
// Media content framed to `size`, clipped to continuous corners of
// `cornerFactor` × width and outlined by a 0.5 pt border that takes no input.
kit::View mediaTile(kit::View content, QSizeF size, double cornerFactor);

// The family-sharing symbol's fill: the named cyan, blue and purple of the
// appearance, top-leading to bottom-trailing.
kit::Fill familySharingGradient(kit::ColorScheme scheme);

// A length that reaches the layout, from outside data or arithmetic on it:
// anything not finite or below 0 counts as 0. The one such rule of the pages,
// their metrics and chrome included.
double sane(double value);

} // namespace WidgetStyle
