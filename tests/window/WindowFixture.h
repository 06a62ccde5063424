/*
 * Gives each test a fresh settings file, model, support state and window, while one store process
 * serves the whole suite. Setup runs from the outside in: store addresses and language first, then
 * settings, model and support state, and last the window built on them, and it ends once
 * storefronts have loaded. The helpers then drive that window with synthetic input, find widgets
 * by object name and wait on state with a bound. The free functions at the end check label heights
 * and wait for image loads.
 */
#pragma once

#include "AwaitTask.h"
#include "DemoStoreProcess.h"
#include "LanguageGuard.h"
#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "catalog/AppLanguage.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "page/ImageCache.h"
#include "page/RemoteImage.h"
#include "page/VideoPlayback.h"
#include "window/CanvasView.h"
#include "window/DeliveryBadge.h"
#include "window/DeviceStage.h"
#include "window/DeviceTile.h"
#include "window/InspectorView.h"
#include "window/MainWindow.h"
#include "window/MenuButton.h"
#include "window/SettingsWindow.h"
#include "window/SidebarModel.h"
#include "window/SidebarView.h"
#include "window/StorefrontButton.h"
#include "window/SupportDialogs.h"
#include "window/SupportState.h"
#include "window/TileSurface.h"
#include "window/WindowAppearance.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

inline const QString kDemoApp = QStringLiteral("1663500001");
// Waits are on the window reaching a state; the bound only ends a broken run.
inline constexpr int kPatience = 20000;

// The real main window over its own settings, against the demo store; the
// window tests of every file derive from it.
class WindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { store = new DemoStoreProcess(QStringLiteral(VITROLAN_DEMO_STORE_BINARY)); }
    static void TearDownTestSuite()
    {
        delete store;
        store = nullptr;
    }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, though TearDown still
        // runs.
        ASSERT_FALSE(store->base().isEmpty()) << "the demo store did not start";
        StoreConfig::setCatalogBase(QUrl(store->base()));
        StoreConfig::setSearchBase(QUrl(store->base()));
        AppLanguage::setGermanForTesting(true);
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("Vitrolan.ini")), QSettings::IniFormat);
        model = std::make_unique<AppModel>(settings.get(), QLocale(QLocale::German, QLocale::Germany));
        SupportState::Services services;
        services.now = [] { return QDateTime::currentDateTimeUtc(); };
        // Drops whatever the support state schedules, so no delayed callback fires during a test;
        // tests raise the prompt themselves with setShowPrompt.
        services.schedule = [](int, std::function<void()>) {};
        support = std::make_unique<SupportState>(settings.get(), services);
        // The launch flag outlives a window, so without this reset only the first test in the
        // process would count a launch into its new settings.
        MainWindow::resetLaunchCountedForTesting();
        window = std::make_unique<MainWindow>(*model, *support);
        window->resize(1440, 920);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !model->store().storefronts().isEmpty(); }, kPatience));
    }

    void TearDown() override
    {
        // The window refers to the model and support state, so it goes before the members are
        // destroyed.
        window.reset();
        StoreConfig::setCatalogBase({});
        StoreConfig::setSearchBase({});
    }

    void openDemoApp()
    {
        model->select(model->lists().ref(kDemoApp));
        ASSERT_TRUE(QTest::qWaitFor([this] { return canvas()->state() == CanvasState::stage; }, kPatience));
    }

    CanvasView *canvas() const { return window->canvas(); }
    DeviceStage *stage() const { return canvas()->stage(); }
    QList<DeviceTile *> tiles() const { return stage()->tiles(); }
    template <typename T> T *find(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; a missing name is recorded and null is returned.
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    void click(const QString &name) { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }

    // Opens a menu under its button and clicks one of its entries.
    void choose(QMenu *menu, const QString &actionName)
    {
        // popup() returns at once, where exec() would block the test until the menu closed.
        menu->popup(window->mapToGlobal(QPoint(100, 100)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction *action = menu->findChild<QAction *>(actionName);
        if (!action) {
            // findChild sees only actions parented to the menu; an action owned elsewhere and
            // merely added to it appears in actions() alone.
            for (QAction *a : menu->actions()) {
                if (a->objectName() == actionName)
                    action = a;
            }
        }
        ASSERT_TRUE(action) << actionName.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    void wheel(QWidget *target, QPoint at, int delta, Qt::KeyboardModifiers modifiers)
    {
        // The delta is a vertical angle in eighths of a degree: 120 is one usual wheel notch, and
        // negative values move down the page.
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(target, &event);
    }

    inline static DemoStoreProcess *store = nullptr;
    // Members are destroyed in reverse order, so the model and support state go before the
    // settings they use, and the folder holding the ini file goes last.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<SupportState> support;
    std::unique_ptr<MainWindow> window;
};

// Wrapped texts on screen that are shorter than their lines need at their
// width, described for the failure message.
inline QStringList clippedTexts(const QWidget *root)
{
    QStringList clipped;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        // Without word wrap a label has no height that depends on its width, so there is nothing
        // to compare.
        if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty())
            continue;
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed) {
            // A label 200 wide and 32 high that needs 48 reads "32 of 48 px at width 200", after
            // at most 48 characters of its text.
            clipped << QStringLiteral("\"%1\" %2 of %3 px at width %4")
                           .arg(label->text().left(48))
                           .arg(label->height())
                           .arg(needed)
                           .arg(label->width());
        }
    }
    return clipped;
}

// Waits until the images the pages started loading have all arrived (or failed).
inline bool imagesSettled()
{
    // Zero also holds before any load has begun, so paint the pages first, as a grab() of the
    // window does.
    return QTest::qWaitFor([] { return ImageCache::shared().loadsRunning() == 0; }, 120000);
}
