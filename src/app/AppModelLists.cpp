// AppModel: the store search and the sidebar's app lists.

#include "app/AppModel.h"

#include "app/AppLists.h"
#include "catalog/StoreAPI.h"

#include <QPointer>

QCoro::Task<> AppModel::runSearch(kit::CancelToken cancel)
{
    const QString query = m_searchText.trimmed();
    if (query.isEmpty()) {
        setSearchResults({});
        co_return;
    }
    const QString storefront = m_storefront;
    const quint64 token = ++m_searchCounter;
    setSearching(true);

    QPointer<AppModel> self(this);
    auto result = co_await StoreAPI::search(query, storefront, m_requests);
    if (!self)
        co_return;
    // Results belong to the text and storefront they were asked for; a text
    // changed and changed back asks the same question again, so its answer
    // still fits.
    const bool current = !cancel.isCancelled() && m_searchText.trimmed() == query && m_storefront == storefront;
    if (current)
        setSearchResults(result ? result.value() : QList<AppRef>{});
    // Only the newest search may say that searching has ended; an overtaken
    // one finishing first must not hide the spinner of the one still running.
    if (token == m_searchCounter)
        setSearching(false);
}

AppRef AppModel::ref(const QString &id) const
{
    if (auto known = AppLists::find(id, {&m_ownApps, &m_watched, &m_recents, &m_searchResults}))
        return *known;
    return AppLists::placeholder(id);
}

bool AppModel::isWatched(const QString &id) const
{
    return AppLists::find(id, {&m_watched}).has_value();
}

void AppModel::toggleWatch(const AppRef &app)
{
    if (isWatched(app.id)) {
        setWatched(AppLists::without(m_watched, app.id));
    } else {
        QList<AppRef> watched = m_watched;
        watched.prepend(app);
        setWatched(watched);
    }
    saveWatched();
}

void AppModel::removeRecent(const AppRef &app)
{
    setRecents(AppLists::without(m_recents, app.id));
    saveRecents();
}

void AppModel::remember(const AppRef &fresh)
{
    const AppRef merged =
        AppLists::merged(fresh, AppLists::find(fresh.id, {&m_ownApps, &m_watched, &m_recents, &m_searchResults}));
    setRecents(AppLists::pushedFront(m_recents, merged, AppLists::recentLimit));
    saveRecents();
    QList<AppRef> watched = m_watched;
    if (AppLists::replaceFirst(watched, merged)) {
        setWatched(watched);
        saveWatched();
    }
    setSelectedApp(merged);
}

void AppModel::saveWatched()
{
    m_defaults.setAppList(AppDefaults::watchedKey, m_watched);
}

void AppModel::saveRecents()
{
    m_defaults.setAppList(AppDefaults::recentsKey, m_recents);
}
