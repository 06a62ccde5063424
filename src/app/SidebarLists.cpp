/*
 * Holds the sidebar's lists and announces changes field by field. The plain setters store a value
 * and emit `changed` only if it differed. `toggleWatch`, `removeRecent` and `remember` go through
 * those setters and save afterwards, so memory and directly connected listeners are up to date
 * before the settings are written.
 */
#include "app/SidebarLists.h"

#include "app/AppLists.h"
#include "app/Replace.h"

SidebarLists::SidebarLists(const AppDefaults &defaults)
    : m_defaults(defaults), m_watched(defaults.appList(AppDefaults::watchedKey))
      // A list written by hand (or by anything else) may hold any number; the
      // sidebar shows the limit from the first moment, not only after a write.
      ,
      m_recents(defaults.appList(AppDefaults::recentsKey, AppLists::recentLimit))
{
}

void SidebarLists::setSearchText(const QString &text)
{
    if (replace(m_searchText, text))
        Q_EMIT changed(Field::searchText);
}

void SidebarLists::setSearchResults(const QList<AppRef> &results)
{
    if (replace(m_searchResults, results))
        Q_EMIT changed(Field::searchResults);
}

void SidebarLists::setSearching(bool searching)
{
    if (replace(m_searching, searching))
        Q_EMIT changed(Field::searching);
}

void SidebarLists::setOwnApps(const QList<AppRef> &apps)
{
    if (replace(m_ownApps, apps))
        Q_EMIT changed(Field::ownApps);
}

void SidebarLists::setDeveloperName(const std::optional<QString> &name)
{
    if (replace(m_developerName, name))
        Q_EMIT changed(Field::developerName);
}

void SidebarLists::setWatched(const QList<AppRef> &apps)
{
    if (replace(m_watched, apps))
        Q_EMIT changed(Field::watched);
}

void SidebarLists::setRecents(const QList<AppRef> &apps)
{
    if (replace(m_recents, apps))
        Q_EMIT changed(Field::recents);
}

AppRef SidebarLists::ref(const QString &id) const
{
    if (auto known = AppLists::find(id, {&m_ownApps, &m_watched, &m_recents, &m_searchResults}))
        return *known;
    return AppLists::placeholder(id);
}

bool SidebarLists::isWatched(const QString &id) const
{
    return AppLists::find(id, {&m_watched}).has_value();
}

void SidebarLists::toggleWatch(const AppRef &app)
{
    // Membership is decided by the identifier alone, so an entry whose name or other data differ
    // from `app` is still removed.
    if (isWatched(app.id)) {
        setWatched(AppLists::without(m_watched, app.id));
    } else {
        // Edits a copy because `setWatched` compares with the member: changed in place, the two
        // would be equal and no signal would go out.
        QList<AppRef> watched = m_watched;
        watched.prepend(app);
        setWatched(watched);
    }
    saveWatched();
}

void SidebarLists::removeRecent(const AppRef &app)
{
    setRecents(AppLists::without(m_recents, app.id));
    saveRecents();
}

AppRef SidebarLists::remember(const AppRef &fresh)
{
    // Must come before the recents change: the lookup takes what the lists knew about this app
    // until now, own apps first.
    const AppRef merged =
        AppLists::merged(fresh, AppLists::find(fresh.id, {&m_ownApps, &m_watched, &m_recents, &m_searchResults}));
    setRecents(AppLists::pushedFront(m_recents, merged, AppLists::recentLimit));
    saveRecents();
    QList<AppRef> watched = m_watched;
    // Only an app that is already watched is updated here; opening an app never adds it to the
    // watched list. Without a replacement the list is neither announced nor saved.
    if (AppLists::replaceFirst(watched, merged)) {
        setWatched(watched);
        saveWatched();
    }
    return merged;
}

void SidebarLists::saveWatched()
{
    m_defaults.setAppList(AppDefaults::watchedKey, m_watched);
}

void SidebarLists::saveRecents()
{
    m_defaults.setAppList(AppDefaults::recentsKey, m_recents);
}
