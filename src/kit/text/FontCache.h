#pragma once

#include "kit/Font.h"

#include <QRawFont>

namespace kit {

// Raw fonts of the embedded files at fractional pixel sizes (1 pixel = 1 point
// in layout space). Raw fonts give unhinted design advances and let us place
// every glyph ourselves. Any thread: each gets fonts of its own, which it must
// not hand to another thread.
namespace FontCache {
// Loads the platform's font configuration, which the first font opened on any
// thread needs; threads opening a font meanwhile wait for it instead of loading
// a copy of their own. Needs the GUI application.
void loadConfiguration();
QRawFont text(const Font &font);
// The font of `weight` at its units-per-em size: advances and metrics there are
// exact design units, which scale linearly to any size (raw fonts at other
// sizes round them to 1/64 pixel).
QRawFont design(Weight weight);
QRawFont symbols(double size);
} // namespace FontCache

} // namespace kit
