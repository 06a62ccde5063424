#pragma once

#include "catalog/RequestAbort.h"
#include "page/PageData.h"
#include "subpages/DeveloperApp.h"
#include "subpages/LoadKey.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The developer sub-page's load: find the developer's app identifiers (the
// lookup service for the product's "developer" relation; without one, or
// when the lookup lists no app, the product itself and its
// "developer-other-apps"), then fetch those apps from the catalog in
// batches. A failed lookup does not fall back: it fails the page.
//
// The page owns the loader (in its view state): closing the page destroys
// it, aborting the request on its way, and the load, finding its loader
// gone, writes nothing. A new key (app, storefront, language) while the page
// is open drops what was loaded and starts over; answers for the old key are
// dropped.
class DeveloperAppsLoader : public std::enable_shared_from_this<DeveloperAppsLoader> {
public:
    DeveloperAppsLoader() = default;
    ~DeveloperAppsLoader();
    DeveloperAppsLoader(const DeveloperAppsLoader &) = delete;
    DeveloperAppsLoader &operator=(const DeveloperAppsLoader &) = delete;

    // The page's data; a new key starts over.
    void setData(const PageData &data);
    // Starts the load unless the apps are there or a load runs. Failed stays
    // failed for the key: nothing retries.
    void load();

    // Absent until a load succeeded; possibly empty.
    const std::optional<QList<DeveloperApp>> &apps() const { return m_apps; }
    bool failed() const { return m_failed; }
    bool running() const { return m_running; }

    std::function<void()> onChange;

    // The first related developer's id, when the product names one.
    static std::optional<QString> developerID(const Product &product);
    // The identifiers without a lookup: the product, then its developer's
    // other apps in relation order.
    static QStringList ownAndOtherIDs(const PageData &data);

private:
    static QCoro::Task<> run(std::weak_ptr<DeveloperAppsLoader> loader, quint64 ticket, LoadKey key,
                             std::optional<QString> developer, QStringList fallback, RequestAbort abort);
    // The loader when `ticket` is still the running load of a live page.
    static std::shared_ptr<DeveloperAppsLoader> live(const std::weak_ptr<DeveloperAppsLoader> &loader, quint64 ticket,
                                                     const RequestAbort &abort);
    void finish(std::optional<QList<DeveloperApp>> apps);

    LoadKey m_key;
    std::optional<QString> m_developer;
    QStringList m_fallback;
    std::optional<QList<DeveloperApp>> m_apps;
    bool m_failed = false;
    bool m_running = false;
    quint64 m_ticket = 0;
    RequestAbort m_abort;
};
