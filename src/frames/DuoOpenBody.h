#pragma once

#include <QColor>

// The unfolded Duo's body, drawn by the hull drawing.
namespace DuoOpenBody {

// Opaque sRGB 232, 229, 222.
QColor color();

} // namespace DuoOpenBody
