/*
 * Turns the model's lists and settings into the flat sequence of rows the sidebar shows.
 * SidebarInput::from gathers what is needed from the model, and build then picks the search layout
 * or the normal one. Both append rows in display order, so the order of calls is the order on
 * screen.
 */
#include "window/SidebarRows.h"

#include "app/AppModel.h"
#include "catalog/StoreAPI.h"
#include "window/WindowText.h"

namespace {

SidebarRow header(const char *title)
{
    SidebarRow row;
    row.kind = SidebarRow::Kind::header;
    row.text = wtr(title);
    return row;
}

SidebarRow appRow(const AppRef &app, bool recent)
{
    SidebarRow row;
    row.kind = SidebarRow::Kind::app;
    row.app = app;
    row.recent = recent;
    // Repeats app.id so that click handling can read row.id for apps and offered identifiers
    // alike.
    row.id = app.id;
    return row;
}

void addApps(QList<SidebarRow> &rows, const QList<AppRef> &apps, bool recent)
{
    for (const AppRef &app : apps)
        rows.append(appRow(app, recent));
}

void addSearch(QList<SidebarRow> &rows, const SidebarInput &input)
{
    rows.append(header("Suchergebnisse"));
    const std::optional<QString> id = StoreAPI::appID(input.searchText);
    if (id) {
        SidebarRow open;
        open.kind = SidebarRow::Kind::openID;
        open.id = *id;
        open.text = wtr("App-ID %1 öffnen").arg(*id);
        rows.append(open);
    }
    addApps(rows, input.searchResults, false);
    if (!input.searchResults.isEmpty())
        return;
    // Reached only without hits: while earlier hits are still listed, a new search shows no
    // spinner.
    if (input.searching) {
        SidebarRow spinner;
        spinner.kind = SidebarRow::Kind::spinner;
        // With an identifier on offer the section already has something to open, so the no-hits
        // line is left out.
        rows.append(spinner);
    } else if (!id) {
        SidebarRow none;
        none.kind = SidebarRow::Kind::noHits;
        none.text = wtr("Keine Treffer im App Store %1").arg(input.storefront.toUpper());
        rows.append(none);
    }
}

void addNormal(QList<SidebarRow> &rows, const SidebarInput &input)
{
    rows.append(header("Deine Apps"));
    // This section keeps its header even when ownApps is empty, while the two below vanish
    // together with theirs.
    if (input.developerID.isEmpty()) {
        SidebarRow link;
        link.kind = SidebarRow::Kind::settingsLink;
        link.text = wtr("Entwickler-ID hinterlegen");
        rows.append(link);
    } else {
        addApps(rows, input.ownApps, false);
    }
    if (!input.watched.isEmpty()) {
        rows.append(header("Beobachtet"));
        addApps(rows, input.watched, false);
    }
    if (!input.recents.isEmpty()) {
        rows.append(header("Zuletzt angesehen"));
        addApps(rows, input.recents, true);
    }
}

} // namespace

SidebarInput SidebarInput::from(const AppModel &model)
{
    SidebarInput input;
    input.searchText = model.lists().searchText();
    input.searchResults = model.lists().searchResults();
    input.searching = model.lists().searching();
    input.ownApps = model.lists().ownApps();
    input.developerID = model.settings().developerID();
    input.watched = model.lists().watched();
    input.recents = model.lists().recents();
    input.storefront = model.store().storefront();
    return input;
}

namespace SidebarRows {

QList<SidebarRow> build(const SidebarInput &input)
{
    QList<SidebarRow> rows;
    // The text is not trimmed, so a single space already switches to the search layout.
    if (!input.searchText.isEmpty())
        addSearch(rows, input);
    else
        addNormal(rows, input);
    return rows;
}

} // namespace SidebarRows
