#pragma once

#include <QString>
#include <QStringList>

namespace kit {

// A symbol name mapped to a glyph of the icon font. `scale` brings the icon to
// the visual size a symbol has beside text of the same font size; `width` is
// the frame's width in units of the font size; `baseline` moves the glyph down
// (units of the font size); `rotation` turns it (degrees).
struct SymbolGlyph {
    const char *name;
    const char *iconName; // the icon font's own name for the glyph
    char32_t codepoint;
    double scale;
    double width;
    double baseline;
    double rotation;
    bool mirrored;
};

// The glyph of a symbol name; nullptr for unknown names (drawn as a placeholder).
const SymbolGlyph *findSymbol(const QString &name);
QStringList knownSymbolNames();

} // namespace kit
