// AppModel: the store search.

#include "app/AppModel.h"

#include "catalog/StoreAPI.h"

#include <QPointer>

QCoro::Task<> AppModel::runSearch(kit::CancelToken cancel)
{
    const QString query = m_lists.searchText().trimmed();
    if (query.isEmpty()) {
        m_lists.setSearchResults({});
        co_return;
    }
    const QString storefront = m_store.storefront();
    const quint64 token = ++m_searchCounter;
    m_lists.setSearching(true);

    QPointer<AppModel> self(this);
    auto result = co_await StoreAPI::search(query, storefront, m_requests);
    if (!self)
        co_return;
    // Results belong to the text and storefront they were asked for; a text
    // changed and changed back asks the same question again, so its answer
    // still fits.
    const bool current = !cancel.isCancelled() && m_lists.searchText().trimmed() == query && m_store.storefront() == storefront;
    if (current)
        m_lists.setSearchResults(result ? result.value() : QList<AppRef>{});
    // Only the newest search may say that searching has ended; an overtaken
    // one finishing first must not hide the spinner of the one still running.
    if (token == m_searchCounter)
        m_lists.setSearching(false);
}
