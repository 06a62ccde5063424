#pragma once

#include "kit/Shape.h"

#include <QColor>

class QPainter;

namespace kit {

// Fills a tall rounded rectangle in three bands: the rows between the corners as
// one rectangle (device-row aligned, so the raster engine fills it without
// scan conversion) and the two corner caps as paths of their own. Each cap is
// the same shape over a rectangle just twice the cap's height, clipped to the
// cap's rows: those rows have exactly the outline of the full shape, and the
// scan converter only walks the cap instead of the whole height.
// Returns false (and draws nothing) where banding gains nothing or the
// transform is not an upright scale; the caller fills the whole path then.
bool fillBanded(QPainter &painter, const Shape &shape, const QRectF &rect, const QColor &color);

} // namespace kit
