#include "app/AppModel.h"

#include "app/AppLists.h"
#include "devices/DeviceCatalog.h"

#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <algorithm>

namespace {

std::unique_ptr<QSettings> standardSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vitrolan"),
                                       QStringLiteral("Vitrolan"));
}

} // namespace

AppModel::AppModel(QObject *parent)
    : QObject(parent)
    , m_ownedSettings(standardSettings())
    , m_defaults(m_ownedSettings.get())
{
    restore(QLocale::system());
}

AppModel::AppModel(QSettings *settings, const QLocale &locale, QObject *parent)
    : QObject(parent)
    , m_defaults(settings)
{
    restore(locale);
}

AppModel::~AppModel() = default;

void AppModel::restore(const QLocale &locale)
{
    // 1. Each family starts on its first catalog model. This is the first use
    //    of the device catalog, which reads the device data once. A family
    //    without models gets no entry; currentModel() falls back for it.
    const QList<DeviceModel> &models = DeviceCatalog::models();
    for (DeviceFamily family : DeviceFamilies::all()) {
        const auto first = std::find_if(models.cbegin(), models.cend(),
                                        [family](const DeviceModel &m) { return m.family == family; });
        if (first != models.cend())
            m_modelIDs.insert(family, first->id);
    }
    // 2.–10. The persisted settings; nothing is written and no load starts.
    m_deviceAppearance = m_defaults.deviceAppearance();
    m_textSize = m_defaults.textSize();
    m_developerID = m_defaults.developerID();
    m_defaultStorefront = m_defaults.defaultStorefront(locale);
    m_defaultLanguage = m_defaults.defaultLanguage();
    m_storefront = m_defaults.defaultStorefront(locale);
    m_language = m_defaults.defaultLanguage();
    m_watched = m_defaults.appList(AppDefaults::watchedKey);
    // A list written by hand (or by anything else) may hold any number; the
    // sidebar shows the limit from the first moment, not only after a write.
    m_recents = m_defaults.appList(AppDefaults::recentsKey, AppLists::recentLimit);
}

template <typename T>
void AppModel::assign(T &field, const T &value, void (AppModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
}

void AppModel::later(std::function<QCoro::Task<>(AppModel *)> work)
{
    // Counted from now, so work that has yet to begin is not missed.
    ++m_backgroundWork;
    // The returned task runs on by itself once started; nobody awaits it.
    QTimer::singleShot(0, this, [this, work = std::move(work)] { counted(work(this)); });
}

QCoro::Task<> AppModel::counted(QCoro::Task<> work)
{
    QPointer<AppModel> self(this);
    try {
        co_await std::move(work);
    } catch (...) {
        if (self)
            --m_backgroundWork;
        throw;
    }
    if (self)
        --m_backgroundWork;
}

void AppModel::setSelectedApp(const std::optional<AppRef> &app)
{
    assign(m_selectedApp, app, &AppModel::selectedAppChanged);
}

void AppModel::assignStorefront(const QString &storefront)
{
    assign(m_storefront, storefront, &AppModel::storefrontChanged);
}

void AppModel::assignLanguage(const std::optional<QString> &language)
{
    assign(m_language, language, &AppModel::languageChanged);
}

void AppModel::assignFamily(DeviceFamily family)
{
    assign(m_family, family, &AppModel::familyChanged);
}

void AppModel::setOrientation(DeviceOrientation orientation)
{
    assign(m_orientation, orientation, &AppModel::orientationChanged);
}

void AppModel::assignDuoOpen(bool open)
{
    assign(m_duoOpen, open, &AppModel::duoOpenChanged);
}

void AppModel::setCompare(CompareMode mode)
{
    assign(m_compare, mode, &AppModel::compareChanged);
    // Also when the mode already was `languages`: the loads fetch only the
    // languages still missing, so this is how a failed language is retried.
    if (mode == CompareMode::languages)
        later([](AppModel *model) { return model->loadLanguages(); });
}

void AppModel::setVariantID(const QString &id)
{
    assign(m_variantID, id, &AppModel::variantIDChanged);
}

void AppModel::setShowBezel(bool show)
{
    assign(m_showBezel, show, &AppModel::showBezelChanged);
}

void AppModel::setDeviceAppearance(DeviceAppearance appearance)
{
    assign(m_deviceAppearance, appearance, &AppModel::deviceAppearanceChanged);
    m_defaults.setDeviceAppearance(appearance);
}

void AppModel::setTextSize(IOSTextSize size)
{
    assign(m_textSize, size, &AppModel::textSizeChanged);
    m_defaults.setTextSize(size);
}

void AppModel::setZoom(ZoomMode zoom)
{
    assign(m_zoom, zoom, &AppModel::zoomChanged);
}

void AppModel::setShowInspector(bool show)
{
    assign(m_showInspector, show, &AppModel::showInspectorChanged);
}

void AppModel::setSearchText(const QString &text)
{
    assign(m_searchText, text, &AppModel::searchTextChanged);
}

void AppModel::setSearchResults(const QList<AppRef> &results)
{
    assign(m_searchResults, results, &AppModel::searchResultsChanged);
}

void AppModel::setSearching(bool searching)
{
    assign(m_searching, searching, &AppModel::searchingChanged);
}

void AppModel::setOwnApps(const QList<AppRef> &apps)
{
    assign(m_ownApps, apps, &AppModel::ownAppsChanged);
}

void AppModel::setDeveloperName(const std::optional<QString> &name)
{
    assign(m_developerName, name, &AppModel::developerNameChanged);
}

void AppModel::setWatched(const QList<AppRef> &apps)
{
    assign(m_watched, apps, &AppModel::watchedChanged);
}

void AppModel::setRecents(const QList<AppRef> &apps)
{
    assign(m_recents, apps, &AppModel::recentsChanged);
}

void AppModel::setDeveloperID(const QString &text)
{
    assign(m_developerID, text, &AppModel::developerIDChanged);
    m_defaults.setDeveloperID(text);
    later([](AppModel *model) { return model->loadOwnApps(); });
}

void AppModel::setProduct(const std::optional<Product> &product)
{
    // Products have no equality worth its cost: every assignment is news.
    m_product = product;
    Q_EMIT productChanged();
}

void AppModel::setLanguageProducts(const QMap<QString, Product> &products)
{
    m_languageProducts = products;
    Q_EMIT languageProductsChanged();
}

void AppModel::setError(const std::optional<QString> &error)
{
    assign(m_error, error, &AppModel::errorChanged);
}

void AppModel::setLoading(bool loading)
{
    assign(m_loading, loading, &AppModel::loadingChanged);
}

void AppModel::setStorefronts(const QList<Storefront> &storefronts)
{
    assign(m_storefronts, storefronts, &AppModel::storefrontsChanged);
}

void AppModel::setDefaultStorefront(const QString &storefront)
{
    assign(m_defaultStorefront, storefront, &AppModel::defaultStorefrontChanged);
    m_defaults.setDefaultStorefront(storefront);
}

void AppModel::setDefaultLanguage(const std::optional<QString> &language)
{
    assign(m_defaultLanguage, language, &AppModel::defaultLanguageChanged);
    m_defaults.setDefaultLanguage(language);
}
