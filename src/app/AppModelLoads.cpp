// AppModel: the loads of the storefront list, the own apps, the selected
// app's product and the language comparison.

#include "app/AppModel.h"

#include "catalog/StoreAPI.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

const QString standardVariant = QStringLiteral("default/default");

} // namespace

QCoro::Task<> AppModel::start()
{
    if (m_started)
        co_return;
    m_started = true;
    QPointer<AppModel> self(this);
    co_await loadStorefronts();
    if (!self)
        co_return;
    co_await loadOwnApps();
    if (!self || m_store.selectedApp())
        co_return;
    // An empty stored text names no app; selecting it would only fail.
    const auto last = m_defaults.lastApp();
    if (last && !last->isEmpty())
        select(m_lists.ref(*last));
}

QCoro::Task<> AppModel::loadStorefronts()
{
    if (!m_store.storefronts().isEmpty())
        co_return;
    QPointer<AppModel> self(this);
    auto result = co_await StoreAPI::fetchStorefronts(m_requests);
    if (!self)
        co_return;
    // A failure leaves the list as it is: empty, unless an overlapping fetch
    // succeeded meanwhile, whose list must not be wiped.
    if (result)
        m_store.setStorefronts(result.value());
}

QCoro::Task<> AppModel::loadOwnApps()
{
    const std::optional<QString> developer = StoreAPI::appID(m_settings.developerID());
    if (!developer) {
        m_lists.setOwnApps({});
        m_lists.setDeveloperName(std::nullopt);
        co_return;
    }
    QPointer<AppModel> self(this);
    auto result = co_await StoreAPI::developerApps(*developer, m_store.storefront(), m_requests);
    if (!self || !result)
        co_return;
    // The identifier was changed while the lookup ran: these are someone
    // else's apps now (the newer lookup brings the right ones).
    if (StoreAPI::appID(m_settings.developerID()) != developer)
        co_return;
    m_lists.setOwnApps(result->apps);
    m_lists.setDeveloperName(result->name);
}

void AppModel::select(const AppRef &app)
{
    if (m_store.selectedApp() && m_store.selectedApp()->id == app.id)
        return;
    // The load for this app starts on the next turn; an answer for the
    // previous app that arrives before then must not be applied to it.
    invalidateLoads();
    m_store.setSelectedApp(app);
    m_loaded.setProduct(std::nullopt);
    m_loaded.setLanguageProducts({});
    m_view.setVariantID(standardVariant);
    m_defaults.setLastApp(app.id);
    later([](AppModel *model) { return model->load(); });
}

QCoro::Task<> AppModel::load()
{
    if (!m_store.selectedApp())
        co_return;
    const QString appID = m_store.selectedApp()->id;
    const quint64 token = ++m_loadCounter;
    m_loaded.setLoading(true);
    m_loaded.setError(std::nullopt);

    QPointer<AppModel> self(this);
    co_await loadStorefronts();
    // A newer load started meanwhile: it owns the outcome, so this one need
    // not even ask.
    if (!self || m_loadCounter != token)
        co_return;

    const auto record = m_store.currentStorefrontRecord();
    const std::optional<QString> defaultLanguage =
        record ? std::optional<QString>(record->attributes.defaultLanguageTag) : std::nullopt;
    auto result = co_await StoreAPI::fetchProduct(appID, m_store.storefront(), m_store.language(), defaultLanguage, m_requests);
    if (!self || m_loadCounter != token)
        co_return;

    if (result) {
        m_loaded.setProduct(std::move(result).value());
        const QList<Variant> variants = m_loaded.product()->variants();
        const bool hasVariant =
            std::any_of(variants.cbegin(), variants.cend(), [this](const Variant &v) { return v.id() == m_view.variantID(); });
        if (!hasVariant)
            m_view.setVariantID(standardVariant);
        m_store.setSelectedApp(m_lists.remember(m_loaded.product()->appRef()));
        m_loaded.setLoading(false);
    } else {
        m_loaded.setError(result.error().localizedDescription());
        m_loaded.setProduct(std::nullopt);
        m_loaded.setLoading(false);
    }
    if (m_view.compare() == CompareMode::languages)
        co_await loadLanguages();
}

QCoro::Task<> AppModel::loadThenSearch()
{
    QPointer<AppModel> self(this);
    co_await load();
    if (!self)
        co_return;
    co_await runSearch();
}

void AppModel::setStorefront(const QString &storefront)
{
    if (storefront == m_store.storefront())
        return;
    invalidateLoads();
    m_store.assignStorefront(storefront);
    // A language the new storefront does not offer falls back to its
    // default; without the storefront's record nothing is known, so the
    // language stays.
    if (m_store.language()) {
        const auto record = m_store.currentStorefrontRecord();
        if (record && !record->attributes.supportedLanguageTags.contains(*m_store.language()))
            m_store.assignLanguage(std::nullopt);
    }
    m_loaded.setLanguageProducts({});
    later([](AppModel *model) { return model->loadThenSearch(); });
}

void AppModel::setLanguage(const std::optional<QString> &language)
{
    if (language == m_store.language())
        return;
    invalidateLoads();
    m_store.assignLanguage(language);
    // The comparison's products do not depend on the chosen language.
    later([](AppModel *model) { return model->load(); });
}

QCoro::Task<> AppModel::loadLanguages()
{
    if (!m_store.selectedApp())
        co_return;
    const auto record = m_store.currentStorefrontRecord();
    if (!record)
        co_return;
    const QString storefront = m_store.storefront();
    const QString appID = m_store.selectedApp()->id;

    // Every missing language at once; each child stores its own product as
    // it arrives, so the tiles fill in in the order the answers come.
    std::vector<QCoro::Task<>> children;
    for (const QString &tag : record->attributes.supportedLanguageTags) {
        if (!m_loaded.languageProducts().contains(tag))
            children.push_back(fetchLanguage(tag, storefront, appID, record->attributes.defaultLanguageTag));
    }
    for (const QCoro::Task<> &child : children)
        co_await child;
}

QCoro::Task<> AppModel::fetchLanguage(QString tag, QString storefront, QString appID, QString defaultLanguage)
{
    QPointer<AppModel> self(this);
    auto result = co_await StoreAPI::fetchProduct(appID, storefront, tag, defaultLanguage, m_requests);
    // A failed language stays without product; a later run fetches it again.
    if (!self || !result)
        co_return;
    if (m_store.storefront() != storefront || !m_store.selectedApp() || m_store.selectedApp()->id != appID)
        co_return;
    QMap<QString, Product> products = m_loaded.languageProducts();
    products.insert(tag, std::move(result).value());
    m_loaded.setLanguageProducts(products);
}

std::optional<QString> AppModel::effectiveLanguage() const
{
    if (m_loaded.product() && m_loaded.product()->storefrontLanguage)
        return m_loaded.product()->storefrontLanguage;
    if (m_store.language())
        return m_store.language();
    if (const auto record = m_store.currentStorefrontRecord())
        return record->attributes.defaultLanguageTag;
    return std::nullopt;
}
