/*
 * Assembles the main window and keeps it in step with the app model and the tip state. The
 * constructor builds the splitter and canvas first, then the toolbar and menus, then the side
 * columns, because placing a column needs the canvas and setting the sidebar needs the menus.
 * Watchers on single model fields then call the follow methods, which read the current value
 * instead of receiving it. The first show places the columns again, and each show made by the
 * program queues launch(), which counts the process launch once and starts the model.
 */
#include "window/MainWindow.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "window/CanvasView.h"
#include "window/DeviceStage.h"
#include "window/InspectorView.h"
#include "window/MainToolbar.h"
#include "window/SettingsWindow.h"
#include "window/SidebarView.h"
#include "window/SupportDialogs.h"
#include "window/SupportState.h"
#include "window/WindowAppearance.h"
#include "window/WindowMenus.h"
#include "window/WindowText.h"
#include "window/WindowTitle.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>

#include <algorithm>

namespace {
bool s_launchCounted = false;

// Column widths: minimum, ideal, maximum.
constexpr int kSidebarMin = 220, kSidebarIdeal = 260, kSidebarMax = 340;
// At the smallest content width of 1000, both columns at their minimums leave the canvas 500 and
// at their maximums 240, less the splitter handles.
constexpr int kInspectorMin = 280, kInspectorIdeal = 320, kInspectorMax = 420;
} // namespace

MainWindow::MainWindow(AppModel &model, SupportState &support, QWidget *parent)
    : QMainWindow(parent), m_model(model), m_support(support)
{
    setObjectName(QStringLiteral("mainWindow"));
    resize(defaultWidth, defaultHeight);

    // The limit holds for the content under the toolbar; the window's own
    // minimum adds the menu bar and the toolbar to it.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setMinimumSize(minimumWidth, minimumHeight);
    m_splitter->setChildrenCollapsible(false);
    m_canvas = new CanvasView(model, m_splitter);
    m_splitter->addWidget(m_canvas);
    // The splitter keeps this factor in the canvas's own size policy, so it still holds after the
    // sidebar goes in at index 0 and moves the canvas to 1.
    m_splitter->setStretchFactor(0, 1);
    setCentralWidget(m_splitter);

    m_toolbar = new MainToolbar(model, this);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    m_menus = new WindowMenus(*this, model, support);
    auto *sidebar = new SidebarView(model, this);
    connect(sidebar, &SidebarView::settingsRequested, this, &MainWindow::openSettings);
    setSidebar(sidebar);
    setInspector(new InspectorView(model, this));
    addSettingsEntries();
    connect(&m_support, &SupportState::showPromptChanged, this, &MainWindow::followSupportSheets);
    connect(&m_support, &SupportState::showThanksChanged, this, &MainWindow::followSupportSheets);

    watchFields(m_model.store(), {StoreChoice::Field::selectedApp}, this, [this] { followTitle(); });
    watchFields(m_model.view(), {ViewOptions::Field::showInspector}, this, [this] { followInspector(); });
    followTitle();
    setWindowScheme(WindowAppearance::isDark(palette()) ? kit::ColorScheme::Dark : kit::ColorScheme::Light);
}

// The new widget must not be the current sidebar, which is deleted first; deleting also takes it
// out of the splitter. The splitter becomes parent and owner of the new one.
void MainWindow::setSidebar(QWidget *sidebar)
{
    delete m_sidebar;
    m_sidebar = sidebar;
    sidebar->setMinimumWidth(kSidebarMin);
    sidebar->setMaximumWidth(kSidebarMax);
    m_splitter->insertWidget(0, sidebar);
    m_menus->setSidebar(sidebar);
    m_splitter->setStretchFactor(0, 0);
    placeColumns();
}

void MainWindow::setInspector(QWidget *inspector)
{
    delete m_inspector;
    m_inspector = inspector;
    inspector->setMinimumWidth(kInspectorMin);
    inspector->setMaximumWidth(kInspectorMax);
    m_splitter->addWidget(inspector);
    m_splitter->setStretchFactor(m_splitter->indexOf(inspector), 0);
    placeColumns();
    followInspector();
}

void MainWindow::placeColumns()
{
    // The columns open at their ideal widths and the canvas takes the rest.
    // Before the window is laid out the splitter is too narrow for these and
    // would squeeze the columns to their minimums, which they then keep: so
    // this runs again when the window first shows.
    openColumn(m_sidebar, kSidebarIdeal);
    openColumn(m_inspector, kInspectorIdeal);
}

// Moves width between the column and the canvas only, so the other column keeps its size. With the
// canvas at 900 and the sidebar at 220, an ideal of 260 gives 860 and 260; the sum stays 1120
// unless the canvas would fall below 0. A missing or hidden column is left alone.
void MainWindow::openColumn(QWidget *column, int ideal)
{
    const int index = column ? m_splitter->indexOf(column) : -1;
    const int canvasIndex = m_splitter->indexOf(m_canvas);
    if (index < 0 || canvasIndex < 0 || column->isHidden())
        return;
    QList<int> sizes = m_splitter->sizes();
    sizes[canvasIndex] = std::max(sizes[canvasIndex] + sizes[index] - ideal, 0);
    sizes[index] = ideal;
    m_splitter->setSizes(sizes);
}

void MainWindow::setWindowScheme(kit::ColorScheme scheme)
{
    QPalette behind = m_canvas->palette();
    behind.setColor(QPalette::Window,
                    WindowAppearance::underPage(scheme == kit::ColorScheme::Dark ? WindowAppearance::Look::dark
                                                                                 : WindowAppearance::Look::light));
    m_canvas->setPalette(behind);
    m_canvas->stage()->setWindowScheme(scheme);
}

void MainWindow::followTitle()
{
    setWindowTitle(WindowTitle::caption(m_model.store().selectedApp()));
}

void MainWindow::followInspector()
{
    if (!m_inspector)
        return;
    // isHidden() gives the inspector's own state, while isVisible() would also be false whenever
    // the window itself is not on screen. It must be read before setVisible() changes it.
    const bool wasShown = !m_inspector->isHidden();
    m_inspector->setVisible(m_model.view().showInspector());
    // Shown again at its ideal width, taken from the canvas.
    if (m_columnsPlaced && !wasShown && m_model.view().showInspector())
        openColumn(m_inspector, kInspectorIdeal);
}

void MainWindow::openAddress(const QString &address)
{
    m_support.handle(address);
}

bool MainWindow::launchCounted()
{
    return s_launchCounted;
}

void MainWindow::resetLaunchCountedForTesting()
{
    s_launchCounted = false;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_columnsPlaced) {
        m_columnsPlaced = true;
        placeColumns();
    }
    // A spontaneous show comes from the window system, such as a return from the minimised state,
    // and starts nothing. The zero timer lets this event finish first and drops the call if the
    // window is destroyed before.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &MainWindow::launch);
}

void MainWindow::launch()
{
    // Counted once per process, the flag set before the count.
    if (!s_launchCounted) {
        s_launchCounted = true;
        m_support.appDidLaunch();
    }
    // Unlike the count, this runs for each queued launch, so also when a window is hidden and
    // shown again.
    m_model.start();
}

void MainWindow::addSettingsEntries()
{
    // "Einstellungen …" in the file menu, above the separator before "Beenden".
    auto *settings = new QAction(wtr("Einstellungen …"), this);
    settings->setObjectName(QStringLiteral("action.settings"));
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(settings, &QAction::triggered, this, &MainWindow::openSettings);
    if (QMenu *file = menuBar()->findChild<QMenu *>(QStringLiteral("menu.file"))) {
        const QList<QAction *> entries = file->actions();
        // Stays null if the menu has no separator; insertAction() then appends the entry at the
        // end.
        QAction *before = nullptr;
        for (QAction *entry : entries) {
            if (entry->isSeparator()) {
                before = entry;
                break;
            }
        }
        file->insertAction(before, settings);
    }
    // The window holds the action too, so the shortcut works even when no menu named menu.file was
    // found.
    addAction(settings);

    // The welcome view: the settings link, then the tip note.
    QLayout *actions = m_canvas->welcomeActions()->layout();
    auto *link = new QPushButton(wtr("Entwickler-ID hinterlegen"), m_canvas->welcomeActions());
    link->setObjectName(QStringLiteral("canvas.welcome.settings"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // A link, drawn in the tint colour like the sidebar's.
    QPalette tinted = link->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        tinted.setColor(group, QPalette::ButtonText, tinted.color(group, QPalette::Link));
    link->setPalette(tinted);
    connect(link, &QPushButton::clicked, this, &MainWindow::openSettings);
    actions->addWidget(link);
    actions->addWidget(new SupportNote(m_support, m_canvas->welcomeActions()));
}

void MainWindow::openSettings()
{
    // Closing the dialog only hides it, so one instance serves all openings and lives as long as
    // this window, its parent.
    if (!m_settings)
        m_settings = new SettingsWindow(m_model, m_support, this);
    m_settings->show();
    m_settings->raise();
    m_settings->activateWindow();
}

void MainWindow::followSupportSheets()
{
    // The parameter refers to the member pointer itself, so an assignment here changes m_prompt or
    // m_thanks. A dialog is made only when its flag is set and none exists, so a repeated signal
    // opens no second one.
    auto follow = [this](auto *&dialog, bool shown, auto make) {
        if (shown && !dialog) {
            dialog = make();
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            connect(dialog, &QObject::destroyed, this, [&dialog] { dialog = nullptr; });
            dialog->setWindowModality(Qt::WindowModal);
            dialog->show();
        } else if (!shown && dialog) {
            dialog->hide();
            dialog->deleteLater();
            dialog = nullptr;
        }
    };
    follow(m_prompt, m_support.showPrompt(), [this] { return new SupportPromptDialog(m_support, this); });
    follow(m_thanks, m_support.showThanks(), [this] { return new SupportThanksDialog(m_support, this); });
}
