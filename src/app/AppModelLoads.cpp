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
    QPointer<AppModel> self(this);
    co_await loadStorefronts();
    if (!self)
        co_return;
    co_await loadOwnApps();
    if (!self || m_selectedApp)
        co_return;
    // An empty stored text names no app; selecting it would only fail.
    const auto last = m_defaults.lastApp();
    if (last && !last->isEmpty())
        select(ref(*last));
}

QCoro::Task<> AppModel::loadStorefronts()
{
    if (!m_storefronts.isEmpty())
        co_return;
    QPointer<AppModel> self(this);
    auto result = co_await StoreAPI::fetchStorefronts(m_requests);
    if (!self)
        co_return;
    // A failure leaves the list as it is: empty, unless an overlapping fetch
    // succeeded meanwhile, whose list must not be wiped.
    if (result)
        setStorefronts(result.value());
}

QCoro::Task<> AppModel::loadOwnApps()
{
    const std::optional<QString> developer = StoreAPI::appID(m_developerID);
    if (!developer) {
        setOwnApps({});
        setDeveloperName(std::nullopt);
        co_return;
    }
    QPointer<AppModel> self(this);
    auto result = co_await StoreAPI::developerApps(*developer, m_storefront, m_requests);
    if (!self || !result)
        co_return;
    // The identifier was changed while the lookup ran: these are someone
    // else's apps now (the newer lookup brings the right ones).
    if (StoreAPI::appID(m_developerID) != developer)
        co_return;
    setOwnApps(result->apps);
    setDeveloperName(result->name);
}

void AppModel::select(const AppRef &app)
{
    if (m_selectedApp && m_selectedApp->id == app.id)
        return;
    // The load for this app starts on the next turn; an answer for the
    // previous app that arrives before then must not be applied to it.
    invalidateLoads();
    setSelectedApp(app);
    setProduct(std::nullopt);
    setLanguageProducts({});
    setVariantID(standardVariant);
    m_defaults.setLastApp(app.id);
    later([](AppModel *model) { return model->load(); });
}

QCoro::Task<> AppModel::load()
{
    if (!m_selectedApp)
        co_return;
    const QString appID = m_selectedApp->id;
    const quint64 token = ++m_loadCounter;
    setLoading(true);
    setError(std::nullopt);

    QPointer<AppModel> self(this);
    co_await loadStorefronts();
    // A newer load started meanwhile: it owns the outcome, so this one need
    // not even ask.
    if (!self || m_loadCounter != token)
        co_return;

    const auto record = currentStorefrontRecord();
    const std::optional<QString> defaultLanguage =
        record ? std::optional<QString>(record->attributes.defaultLanguageTag) : std::nullopt;
    auto result = co_await StoreAPI::fetchProduct(appID, m_storefront, m_language, defaultLanguage, m_requests);
    if (!self || m_loadCounter != token)
        co_return;

    if (result) {
        setProduct(std::move(result).value());
        const QList<Variant> variants = m_product->variants();
        const bool hasVariant = std::any_of(variants.cbegin(), variants.cend(),
                                            [this](const Variant &v) { return v.id() == m_variantID; });
        if (!hasVariant)
            setVariantID(standardVariant);
        remember(m_product->appRef());
        setLoading(false);
    } else {
        setError(result.error().localizedDescription());
        setProduct(std::nullopt);
        setLoading(false);
    }
    if (m_compare == CompareMode::languages)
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
    if (storefront == m_storefront)
        return;
    invalidateLoads();
    assignStorefront(storefront);
    // A language the new storefront does not offer falls back to its
    // default; without the storefront's record nothing is known, so the
    // language stays.
    if (m_language) {
        const auto record = currentStorefrontRecord();
        if (record && !record->attributes.supportedLanguageTags.contains(*m_language))
            assignLanguage(std::nullopt);
    }
    setLanguageProducts({});
    later([](AppModel *model) { return model->loadThenSearch(); });
}

void AppModel::setLanguage(const std::optional<QString> &language)
{
    if (language == m_language)
        return;
    invalidateLoads();
    assignLanguage(language);
    // The comparison's products do not depend on the chosen language.
    later([](AppModel *model) { return model->load(); });
}

QCoro::Task<> AppModel::loadLanguages()
{
    if (!m_selectedApp)
        co_return;
    const auto record = currentStorefrontRecord();
    if (!record)
        co_return;
    const QString storefront = m_storefront;
    const QString appID = m_selectedApp->id;

    // Every missing language at once; each child stores its own product as
    // it arrives, so the tiles fill in in the order the answers come.
    std::vector<QCoro::Task<>> children;
    for (const QString &tag : record->attributes.supportedLanguageTags) {
        if (!m_languageProducts.contains(tag))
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
    if (m_storefront != storefront || !m_selectedApp || m_selectedApp->id != appID)
        co_return;
    QMap<QString, Product> products = m_languageProducts;
    products.insert(tag, std::move(result).value());
    setLanguageProducts(products);
}

QStringList AppModel::languageOptions() const
{
    QStringList options;
    if (const auto record = currentStorefrontRecord())
        options = record->attributes.supportedLanguageTags;
    if (m_language && !options.contains(*m_language))
        options.append(*m_language);
    return options;
}

std::optional<QString> AppModel::effectiveLanguage() const
{
    if (m_product && m_product->storefrontLanguage)
        return m_product->storefrontLanguage;
    if (m_language)
        return m_language;
    if (const auto record = currentStorefrontRecord())
        return record->attributes.defaultLanguageTag;
    return std::nullopt;
}

std::optional<Storefront> AppModel::currentStorefrontRecord() const
{
    for (const Storefront &record : m_storefronts) {
        if (record.id == m_storefront)
            return record;
    }
    return std::nullopt;
}
