#pragma once

#include "app/AppDefaults.h"
#include "app/CanvasItem.h"
#include "app/CompareMode.h"
#include "app/DeviceAppearance.h"
#include "app/ZoomMode.h"
#include "catalog/AppRef.h"
#include "catalog/Product.h"
#include "catalog/RequestAbort.h"
#include "catalog/Storefront.h"
#include "devices/DeviceConfiguration.h"
#include "devices/DeviceFamily.h"
#include "devices/DeviceModel.h"
#include "devices/DeviceOrientation.h"
#include "kit/input/CancelToken.h"
#include "page/IOSTextSize.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

// The one application state of the window application: selection, product,
// storefront and language, device, comparison, zoom, in-device look, the
// sidebar's lists, and the loads that fill them.
//
// Change notification: every observed field has its own change signal. An
// assignment of a value equal to the stored one stores it silently; a
// different value emits the field's signal. `product` and `languageProducts`
// signal on every assignment; `lastFitScale` has no signal at all.
//
// Persisted settings (appearance, text size, developer identifier, default
// storefront and language) are written to the settings file on every
// assignment, equal or not; the app lists are written by the actions that
// change them.
//
// Every member belongs to the main thread. The loads run as coroutines on the
// main thread; the model keeps no handle to them and cancels them only when it
// is destroyed (each store request names the model as its owner, so its
// requests are aborted and the waiting coroutines end and free their frames).
// Otherwise a result that arrives after what it was asked for changed is
// dropped: a load counter for the product, storefront and app for the
// language comparison, the developer identifier for the own apps, the search
// text and storefront for a search.
//
// Naming: `setStorefront`, `setLanguage`, `setFamily` and `setDuoOpen` are the
// user's actions (they reload or adjust the orientation). The plain writers of
// those four fields are `assignStorefront`, `assignLanguage`, `assignFamily`
// and `assignDuoOpen`; every other field's plain writer is `set<Field>`.
class AppModel : public QObject {
    Q_OBJECT
public:
    // The user's settings file ("Vitrolan"/"Vitrolan", INI) and the system
    // locale, whose region gives the first storefront.
    explicit AppModel(QObject *parent = nullptr);
    // Given settings (not owned; they must outlive the model) and locale, for
    // tests and tools that keep their own settings folder.
    AppModel(QSettings *settings, const QLocale &locale, QObject *parent = nullptr);
    ~AppModel() override;

    // --- Fields ---------------------------------------------------------

    const std::optional<AppRef> &selectedApp() const { return m_selectedApp; }
    void setSelectedApp(const std::optional<AppRef> &app);

    const QString &storefront() const { return m_storefront; }
    void assignStorefront(const QString &storefront);
    const std::optional<QString> &language() const { return m_language; }
    void assignLanguage(const std::optional<QString> &language);

    DeviceFamily family() const { return m_family; }
    void assignFamily(DeviceFamily family);
    DeviceOrientation orientation() const { return m_orientation; }
    void setOrientation(DeviceOrientation orientation);
    bool duoOpen() const { return m_duoOpen; }
    void assignDuoOpen(bool open);

    CompareMode compare() const { return m_compare; }
    // `languages` starts the language loads on a later turn, also when the
    // mode already was `languages`.
    void setCompare(CompareMode mode);

    const QString &variantID() const { return m_variantID; }
    void setVariantID(const QString &id);
    bool showBezel() const { return m_showBezel; }
    void setShowBezel(bool show);
    DeviceAppearance deviceAppearance() const { return m_deviceAppearance; }
    void setDeviceAppearance(DeviceAppearance appearance);
    IOSTextSize textSize() const { return m_textSize; }
    void setTextSize(IOSTextSize size);
    ZoomMode zoom() const { return m_zoom; }
    void setZoom(ZoomMode zoom);
    bool showInspector() const { return m_showInspector; }
    void setShowInspector(bool show);
    // Written by the canvas at every fit layout; observed by nobody.
    double lastFitScale() const { return m_lastFitScale; }
    void setLastFitScale(double scale) { m_lastFitScale = scale; }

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
    // Plain writers of the two stored lists; only the actions below save them.
    const QList<AppRef> &watched() const { return m_watched; }
    void setWatched(const QList<AppRef> &apps);
    const QList<AppRef> &recents() const { return m_recents; }
    void setRecents(const QList<AppRef> &apps);
    const QString &developerID() const { return m_developerID; }
    // Persists the text and reloads the own apps on a later turn.
    void setDeveloperID(const QString &text);

    const std::optional<Product> &product() const { return m_product; }
    void setProduct(const std::optional<Product> &product);
    const QMap<QString, Product> &languageProducts() const { return m_languageProducts; }
    void setLanguageProducts(const QMap<QString, Product> &products);
    const std::optional<QString> &error() const { return m_error; }
    void setError(const std::optional<QString> &error);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    const QList<Storefront> &storefronts() const { return m_storefronts; }
    void setStorefronts(const QList<Storefront> &storefronts);

    // Take effect at the next launch; the current storefront and language
    // stay as they are.
    const QString &defaultStorefront() const { return m_defaultStorefront; }
    void setDefaultStorefront(const QString &storefront);
    const std::optional<QString> &defaultLanguage() const { return m_defaultLanguage; }
    void setDefaultLanguage(const std::optional<QString> &language);

    // --- Loads ----------------------------------------------------------

    // The storefront list, the own apps, then the last app of the previous
    // run when nothing is selected yet.
    QCoro::Task<> start();
    // Fetches the storefront list unless it is already there.
    QCoro::Task<> loadStorefronts();
    QCoro::Task<> loadOwnApps();
    // Selects another app and loads it on a later turn.
    void select(const AppRef &app);
    // Loads the selected app's product for the current storefront and
    // language; only the newest load takes effect.
    QCoro::Task<> load();
    // Switch and reload on a later turn (the storefront change then searches
    // again).
    void setStorefront(const QString &storefront);
    void setLanguage(const std::optional<QString> &language);
    // The products of the language comparison that are still missing, all
    // requested at once, each stored as it arrives.
    QCoro::Task<> loadLanguages();
    // The current storefront's languages, then the chosen one if it is not
    // among them.
    QStringList languageOptions() const;
    // Work the actions started for a later turn (loads, language loads, the
    // own apps) that has not ended yet, dropped answers included.
    int backgroundWork() const { return m_backgroundWork; }
    // The language the store answered in, else the one asked for, else the
    // storefront's default.
    std::optional<QString> effectiveLanguage() const;
    // The record of `storefront` in the list, if any.
    std::optional<Storefront> currentStorefrontRecord() const;

    // --- Search, watched and recent apps ---------------------------------

    // Searches the store for the trimmed search text. `cancel` lets the
    // caller disown the result (a newer text replaced it).
    QCoro::Task<> runSearch(kit::CancelToken cancel = {});
    // The known reference with this identifier (own apps, watched, recents,
    // search results, in this order), else a placeholder "App <id>".
    AppRef ref(const QString &id) const;
    bool isWatched(const QString &id) const;
    void toggleWatch(const AppRef &app);
    void removeRecent(const AppRef &app);

    // --- Device, zoom and canvas ------------------------------------------

    DeviceModel currentModel() const;
    DeviceConfiguration currentConfig() const;
    // The family, with the orientation its fold state implies.
    void setFamily(DeviceFamily family);
    // The model shown within the current family.
    void setModel(const QString &modelID);
    // Folds or unfolds the Duo; unfolded it lies in landscape.
    void setDuoOpen(bool open);
    // Each toggles between portrait and one landscape side; nothing on a Mac.
    void rotateLeft();
    void rotateRight();
    void zoomIn();
    void zoomOut();
    // The tiles of the current comparison mode, made anew at every call.
    QList<CanvasItem> canvasItems() const;
    CanvasItem item(const DeviceConfiguration &config) const;

Q_SIGNALS:
    void selectedAppChanged();
    void storefrontChanged();
    void languageChanged();
    void familyChanged();
    void modelIDsChanged();
    void orientationChanged();
    void duoOpenChanged();
    void compareChanged();
    void variantIDChanged();
    void showBezelChanged();
    void deviceAppearanceChanged();
    void textSizeChanged();
    void zoomChanged();
    void showInspectorChanged();
    void searchTextChanged();
    void searchResultsChanged();
    void searchingChanged();
    void ownAppsChanged();
    void developerNameChanged();
    void watchedChanged();
    void recentsChanged();
    void developerIDChanged();
    void productChanged();
    void languageProductsChanged();
    void errorChanged();
    void loadingChanged();
    void storefrontsChanged();
    void defaultStorefrontChanged();
    void defaultLanguageChanged();

private:
    // Every store request the model sends runs under this abort, which fires
    // when the model is destroyed.
    const RequestAbort m_requests = RequestAbort::tiedTo(this);

    void restore(const QLocale &locale);
    // Stores the value; emits `changed` only when it differs.
    template <typename T>
    void assign(T &field, const T &value, void (AppModel::*changed)());
    // Runs `work` from the event loop: the tasks the actions start begin on
    // a later turn of the main thread, not inside the action.
    void later(std::function<QCoro::Task<>(AppModel *)> work);
    // Makes every product load in flight stale, so a result that arrives
    // between an action and its own load's first step is not applied.
    void invalidateLoads() { ++m_loadCounter; }
    QCoro::Task<> loadThenSearch();
    QCoro::Task<> counted(QCoro::Task<> work);
    QCoro::Task<> fetchLanguage(QString tag, QString storefront, QString appID, QString defaultLanguage);
    void remember(const AppRef &fresh);
    void saveWatched();
    void saveRecents();
    CanvasItem languageItem(const QString &tag, const DeviceConfiguration &config) const;

    std::unique_ptr<QSettings> m_ownedSettings;
    AppDefaults m_defaults;

    std::optional<AppRef> m_selectedApp;
    QString m_storefront;
    std::optional<QString> m_language;
    DeviceFamily m_family = DeviceFamily::iPhone;
    QHash<DeviceFamily, QString> m_modelIDs;
    DeviceOrientation m_orientation = DeviceOrientation::portrait;
    bool m_duoOpen = false;
    CompareMode m_compare = CompareMode::off;
    QString m_variantID = QStringLiteral("default/default");
    bool m_showBezel = true;
    DeviceAppearance m_deviceAppearance = DeviceAppearance::system;
    IOSTextSize m_textSize;
    ZoomMode m_zoom = ZoomMode::fit();
    bool m_showInspector = true;
    double m_lastFitScale = 1.0;
    QString m_searchText;
    QList<AppRef> m_searchResults;
    bool m_searching = false;
    QList<AppRef> m_ownApps;
    std::optional<QString> m_developerName;
    QList<AppRef> m_watched;
    QList<AppRef> m_recents;
    QString m_developerID;
    std::optional<Product> m_product;
    QMap<QString, Product> m_languageProducts;
    std::optional<QString> m_error;
    bool m_loading = false;
    QList<Storefront> m_storefronts;
    quint64 m_loadCounter = 0;
    int m_backgroundWork = 0;
    // Raised by every search that sends a request; only the newest search
    // clears `searching`, so an overtaken one cannot hide a running one.
    quint64 m_searchCounter = 0;
    QString m_defaultStorefront;
    std::optional<QString> m_defaultLanguage;
};
