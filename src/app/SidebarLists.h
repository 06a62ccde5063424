#pragma once

#include "app/AppDefaults.h"
#include "catalog/AppRef.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// The sidebar's lists: the search text with its results and whether a search
// runs, the developer's own apps and name, and the watched and recent apps.
//
// The watched and recent lists are read from the settings file at the start
// and written by the actions that change them (`toggleWatch`,
// `removeRecent`, `remember`); their plain writers only store.
class SidebarLists : public QObject {
    Q_OBJECT
public:
    enum class Field { searchText, searchResults, searching, ownApps, developerName, watched, recents };
    Q_ENUM(Field)

    // The stored watched and recent apps; nothing is written.
    explicit SidebarLists(const AppDefaults &defaults);

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const QList<AppRef> &searchResults() const { return m_searchResults; }
    void setSearchResults(const QList<AppRef> &results);
    bool searching() const { return m_searching; }
    void setSearching(bool searching);
    const QList<AppRef> &ownApps() const { return m_ownApps; }
    void setOwnApps(const QList<AppRef> &apps);
    const std::optional<QString> &developerName() const { return m_developerName; }
    void setDeveloperName(const std::optional<QString> &name);
    const QList<AppRef> &watched() const { return m_watched; }
    void setWatched(const QList<AppRef> &apps);
    const QList<AppRef> &recents() const { return m_recents; }
    void setRecents(const QList<AppRef> &apps);

    // The known reference with this identifier (own apps, watched, recents,
    // search results, in this order), else a placeholder "App <id>".
    AppRef ref(const QString &id) const;
    bool isWatched(const QString &id) const;
    void toggleWatch(const AppRef &app);
    void removeRecent(const AppRef &app);
    // Records a freshly loaded app at the front of the recent apps and
    // updates its watched entry; returns the reference completed by what the
    // lists knew.
    AppRef remember(const AppRef &fresh);

Q_SIGNALS:
    // Once for each field whose value changed.
    void changed(SidebarLists::Field field);

private:
    void saveWatched();
    void saveRecents();

    AppDefaults m_defaults;
    QString m_searchText;
    QList<AppRef> m_searchResults;
    bool m_searching = false;
    QList<AppRef> m_ownApps;
    std::optional<QString> m_developerName;
    QList<AppRef> m_watched;
    QList<AppRef> m_recents;
};
