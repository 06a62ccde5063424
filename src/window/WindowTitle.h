#pragma once

#include "catalog/AppRef.h"

#include <QString>
#include <optional>

// The main window's title: the selected app's name, with its developer after
// an en dash (the window's subtitle, shown the way Linux title bars show one),
// else "Vitrolan". Names are shown as the store gave them.
namespace WindowTitle {

QString title(const std::optional<AppRef> &selected);
QString subtitle(const std::optional<AppRef> &selected);
// Title and subtitle joined for the title bar.
QString caption(const std::optional<AppRef> &selected);

} // namespace WindowTitle
