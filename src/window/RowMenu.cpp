/*
 * Builds the context menu of an app row as plain data, in display order; watching and copying the
 * identifier are offered for every row.
 */
#include "window/RowMenu.h"

#include "window/WindowText.h"

namespace RowMenu {

QList<Entry> entries(const AppRef &app, bool recent, bool watched, const QString &configuredDeveloper,
                     const std::optional<QUrl> &storePage)
{
    QList<Entry> list;
    list.append({Action::toggleWatch, watched ? wtr("Nicht mehr beobachten") : wtr("Beobachten")});
    if (storePage)
        list.append({Action::openInStore, wtr("Im App Store öffnen")});
    list.append({Action::copyID, wtr("App-ID kopieren")});
    // A row without a developer identifier, or whose developer is already the configured one, has
    // nothing to take over.
    if (app.developerID && *app.developerID != configuredDeveloper)
        list.append({Action::takeDeveloper, wtr("Apps dieses Entwicklers als „Deine Apps“ zeigen"), true});
    if (recent)
        list.append({Action::removeRecent, wtr("Aus dem Verlauf entfernen"), true});
    return list;
}

} // namespace RowMenu
