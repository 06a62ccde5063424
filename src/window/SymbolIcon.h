#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// A symbol name drawn from the icon font for a widget: the toolbar, the menus
// and the badges use the same names and glyphs as the pages.
namespace SymbolIcon {

// An icon of `points` logical pixels, drawn at twice that for sharp edges.
QIcon icon(const QString &name, QColor color, int points = 16);
QPixmap pixmap(const QString &name, QColor color, int points = 16);

} // namespace SymbolIcon
