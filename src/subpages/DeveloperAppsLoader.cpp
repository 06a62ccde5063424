/*
 * Loads a developer's apps in a coroutine that outlives the call that started it. The loader holds
 * the state of the current key, while the coroutine holds only a weak pointer, a ticket and copies
 * of its inputs. After each request it asks live() whether its answer still counts, and finish()
 * stores the outcome. A caller sets the data first and then starts the load.
 */
#include "subpages/DeveloperAppsLoader.h"

#include "catalog/StoreAPI.h"

DeveloperAppsLoader::~DeveloperAppsLoader()
{
    m_abort.abort();
}

std::optional<QString> DeveloperAppsLoader::developerID(const Product &product)
{
    const auto relation = product.relationships.constFind(QStringLiteral("developer"));
    if (relation == product.relationships.constEnd() || !relation->data || relation->data->isEmpty())
        return std::nullopt;
    return relation->data->first().id;
}

QStringList DeveloperAppsLoader::ownAndOtherIDs(const PageData &data)
{
    QStringList ids{data.product().id};
    for (const RelatedItem &item : data.otherApps())
        ids.append(item.id);
    return ids;
}

void DeveloperAppsLoader::setData(const PageData &data)
{
    const LoadKey key = LoadKey::of(data.product());
    m_developer = developerID(data.product());
    // Refreshed even when the key is unchanged; a running load keeps the copies it was started
    // with.
    m_fallback = ownAndOtherIDs(data);
    if (key == m_key)
        return;
    m_key = key;
    m_apps.reset();
    m_failed = false;
    m_running = false;
    // Makes the old load's ticket stale. If that load had ticket 1, this makes it 2 and the next
    // load takes 3, so a late answer for 1 is dropped.
    ++m_ticket;
    m_abort.abort();
}

void DeveloperAppsLoader::load()
{
    if (m_apps || m_running || m_failed)
        return;
    m_running = true;
    // A new handle, because setData() may have aborted the old one.
    m_abort = RequestAbort();
    // Fire and forget: the frame lives until the load ends.
    run(weak_from_this(), ++m_ticket, m_key, m_developer, m_fallback, m_abort);
}

std::shared_ptr<DeveloperAppsLoader> DeveloperAppsLoader::live(const std::weak_ptr<DeveloperAppsLoader> &loader, quint64 ticket,
                                                               const RequestAbort &abort)
{
    // The shared pointer returned keeps the loader alive while the caller stores its result, even
    // if onChange lets go of the page's own reference.
    std::shared_ptr<DeveloperAppsLoader> self = loader.lock();
    if (!self || abort.isAborted() || !self->m_running || self->m_ticket != ticket)
        return nullptr;
    return self;
}

void DeveloperAppsLoader::finish(std::optional<QList<DeveloperApp>> apps)
{
    // All three fields are set before onChange runs, so the listener sees the final state.
    m_running = false;
    m_failed = !apps;
    m_apps = std::move(apps);
    if (onChange)
        onChange();
}

QCoro::Task<> DeveloperAppsLoader::run(std::weak_ptr<DeveloperAppsLoader> loader, quint64 ticket, LoadKey key,
                                       std::optional<QString> developer, QStringList fallback, RequestAbort abort)
{
    // 1. The developer's apps through the lookup service.
    QStringList ids;
    if (developer) {
        const StoreResult<StoreAPI::DeveloperApps> found = co_await StoreAPI::developerApps(*developer, key.storefront, abort);
        // Scoped to this block, so the loader is not kept alive during the catalog request below.
        const auto self = live(loader, ticket, abort);
        if (!self)
            co_return;
        if (!found) {
            self->finish(std::nullopt);
            co_return;
        }
        for (const AppRef &app : found->apps)
            ids.append(app.id);
    }
    // 2. Without a developer, or one without apps: the product and its relations.
    if (ids.isEmpty())
        ids = fallback;

    // 3. The catalog items, in the order of the identifiers.
    const StoreResult<QList<CatalogResponse::Item>> items =
        co_await StoreAPI::fetchApps(ids, key.storefront, key.language, abort);
    const auto self = live(loader, ticket, abort);
    if (!self)
        co_return;
    if (!items) {
        self->finish(std::nullopt);
        co_return;
    }
    QList<DeveloperApp> apps;
    for (const CatalogResponse::Item &item : *items)
        apps.append(DeveloperApp::from(item));
    self->finish(std::move(apps));
}
