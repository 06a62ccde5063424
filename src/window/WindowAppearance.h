#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

// The window's own look. Qt 6.4 cannot ask the desktop for its colour
// scheme, so the window takes Fusion with one palette of ours for light and
// one for dark: VITROLAN_APPEARANCE forces one (exactly "light" is light,
// any other value, the empty one included, is dark); unset, the desktop's
// window colour decides.
namespace WindowAppearance {

enum class Look { light, dark };

Look choose(const std::optional<QString> &variable, bool desktopIsDark);
// The variable as the process has it (absent when unset).
std::optional<QString> variable();
// Whether a palette's window colour is a dark one.
bool isDark(const QPalette &palette);

QPalette palette(Look look);
// Behind the device stage: the area behind a document's pages.
QColor underPage(Look look);

} // namespace WindowAppearance
