#pragma once

#include "app/AppDefaults.h"
#include "app/CanvasItem.h"
#include "app/CompareMode.h"
#include "app/DeviceChoice.h"
#include "app/ProductLoad.h"
#include "app/SavedSettings.h"
#include "app/SidebarLists.h"
#include "app/StoreChoice.h"
#include "app/ViewOptions.h"
#include "catalog/AppRef.h"
#include "catalog/RequestAbort.h"
#include "devices/DeviceConfiguration.h"
#include "kit/input/CancelToken.h"

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QSettings;

// The one application state of the window application, in parts by role:
// what the store is asked for (`store`), the device (`device`), how the stage
// shows it (`view`), the sidebar's lists (`lists`), what the loads brought
// (`loaded`) and the settings of later launches (`settings`). Each part has
// one change signal naming the field that changed; a panel subscribes to the
// parts it reads. The model itself holds the actions that span parts and the
// loads that fill them.
//
// Change notification: an assignment of a value equal to the stored one
// stores it silently; a different value announces the field. `product` and
// `languageProducts` are announced on every assignment; `lastFitScale` never.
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
// Naming: the model's `setStorefront`, `setLanguage`, `setCompare` and
// `setDeveloperID` are the user's actions (they reload); the parts' plain
// writers of those fields are `assign<Field>`.
class AppModel : public QObject {
    Q_OBJECT
public:
    // Given settings (not owned; they must outlive the model) and locale,
    // whose region gives the first storefront. The window opens the user's
    // settings file through its guards and hands it in; tests and tools keep
    // a settings folder of their own.
    AppModel(QSettings *settings, const QLocale &locale, QObject *parent = nullptr);
    ~AppModel() override;

    // --- Parts ------------------------------------------------------------

    StoreChoice &store() { return m_store; }
    const StoreChoice &store() const { return m_store; }
    DeviceChoice &device() { return m_device; }
    const DeviceChoice &device() const { return m_device; }
    ViewOptions &view() { return m_view; }
    const ViewOptions &view() const { return m_view; }
    SidebarLists &lists() { return m_lists; }
    const SidebarLists &lists() const { return m_lists; }
    ProductLoad &loaded() { return m_loaded; }
    const ProductLoad &loaded() const { return m_loaded; }
    SavedSettings &settings() { return m_settings; }
    const SavedSettings &settings() const { return m_settings; }

    // --- Actions and loads ------------------------------------------------

    // The storefront list, the own apps, then the last app of the previous
    // run when nothing is selected yet. Runs once per model: a later call
    // returns at once.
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
    // `languages` starts the language loads on a later turn, also when the
    // mode already was `languages`.
    void setCompare(CompareMode mode);
    // Persists the text and reloads the own apps on a later turn.
    void setDeveloperID(const QString &text);
    // The products of the language comparison that are still missing, all
    // requested at once, each stored as it arrives.
    QCoro::Task<> loadLanguages();
    // Work the actions started for a later turn (loads, language loads, the
    // own apps) that has not ended yet, dropped answers included.
    int backgroundWork() const { return m_backgroundWork; }
    // The language the store answered in, else the one asked for, else the
    // storefront's default.
    std::optional<QString> effectiveLanguage() const;
    // Searches the store for the trimmed search text. `cancel` lets the
    // caller disown the result (a newer text replaced it).
    QCoro::Task<> runSearch(kit::CancelToken cancel = {});

    // --- Canvas -------------------------------------------------------------

    // The tiles of the current comparison mode, made anew at every call.
    QList<CanvasItem> canvasItems() const;
    CanvasItem item(const DeviceConfiguration &config) const;

private:
    // Every store request the model sends runs under this abort, which fires
    // when the model is destroyed.
    const RequestAbort m_requests = RequestAbort::tiedTo(this);

    // Runs `work` from the event loop: the tasks the actions start begin on
    // a later turn of the main thread, not inside the action.
    void later(std::function<QCoro::Task<>(AppModel *)> work);
    // Makes every product load in flight stale, so a result that arrives
    // between an action and its own load's first step is not applied.
    void invalidateLoads() { ++m_loadCounter; }
    QCoro::Task<> loadThenSearch();
    QCoro::Task<> counted(QCoro::Task<> work);
    QCoro::Task<> fetchLanguage(QString tag, QString storefront, QString appID, QString defaultLanguage);
    CanvasItem languageItem(const QString &tag, const DeviceConfiguration &config) const;

    AppDefaults m_defaults;

    // The device part first: it makes the first use of the device catalog.
    DeviceChoice m_device;
    ViewOptions m_view;
    SavedSettings m_settings;
    StoreChoice m_store;
    SidebarLists m_lists;
    ProductLoad m_loaded;

    quint64 m_loadCounter = 0;
    bool m_started = false;
    int m_backgroundWork = 0;
    // Raised by every search that sends a request; only the newest search
    // clears `searching`, so an overtaken one cannot hide a running one.
    quint64 m_searchCounter = 0;
};
