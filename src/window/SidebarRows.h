#pragma once

#include "catalog/AppRef.h"

#include <QList>
#include <QString>

class AppModel;

// One line of the sidebar's list. The list is one flat sequence: section
// headers, app rows and the few special lines of the search section.
struct SidebarRow {
    enum class Kind {
        header,       // a section title
        app,          // an app; `app` and `recent` are set
        openID,       // "App-ID … öffnen"; `id` is the identifier offered
        settingsLink, // "Entwickler-ID hinterlegen" in "Deine Apps"
        spinner,      // a search runs and nothing is shown yet
        noHits,       // "Keine Treffer im App Store …"
    };
    Kind kind = Kind::header;
    QString text; // header title, or the text of the special lines
    AppRef app;
    bool recent = false; // the row stands in "Zuletzt angesehen"
    QString id;          // selection tag: the app's or offered identifier

    bool operator==(const SidebarRow &) const = default;
    // Rows that select an app when clicked.
    bool selectable() const { return kind == Kind::app || kind == Kind::openID; }
};

// What the sidebar reads of the model, so the rows can be built without one.
struct SidebarInput {
    QString searchText;
    QList<AppRef> searchResults;
    bool searching = false;
    QList<AppRef> ownApps;
    QString developerID;
    QList<AppRef> watched;
    QList<AppRef> recents;
    QString storefront;

    static SidebarInput from(const AppModel &model);
};

namespace SidebarRows {

// The search section while there is a search text (as typed), else
// "Deine Apps", "Beobachtet" and "Zuletzt angesehen" with their rules.
QList<SidebarRow> build(const SidebarInput &input);

} // namespace SidebarRows
