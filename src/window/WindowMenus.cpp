/*
 * Builds the menu bar once and keeps its entries in step with the model. Entries write to the
 * model when triggered; changes come back through watched fields to follow() and followColumns(),
 * which set titles, checks and enabled states, so an entry looks right whoever made the change.
 * The pickers for appearance, text size and comparison carry their own watch and need no member,
 * so other menus can reuse them. The sidebar does not go through the model: its state is the
 * widget's own hidden flag, reported by an event filter that setSidebar() installs.
 */
#include "window/WindowMenus.h"
#include "window/WindowText.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "window/MenuState.h"
#include "window/SupportState.h"
#include "window/SymbolIcon.h"
#include "window/ToolbarSymbols.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The menu owns the entry, so it lies under the window in the object tree, where the constructor's
// findChildren() finds it. Without `keys` the shortcut stays empty.
QAction *action(QMenu *menu, const QString &objectName, const QString &title, const QKeySequence &keys = {})
{
    QAction *a = menu->addAction(title);
    a->setObjectName(objectName);
    a->setShortcut(keys);
    return a;
}

// A group of checkable entries bound to one model value: checked from the
// model, written back through `choose`.
template <typename Value, typename Values, typename Title, typename Read, typename Choose>
void addPicker(QMenu *menu, AppModel &model, const QString &prefix, const Values &values, Title title, Read read, Choose choose,
               ViewOptions::Field changed, std::function<QString(Value)> symbol = {})
{
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    QList<QPair<QAction *, Value>> entries;
    for (const Value value : values) {
        QAction *a = menu->addAction(title(value));
        // The names count from zero in the order of `values`: the first appearance becomes
        // "appearance.0", the next "appearance.1". Reordering the values therefore moves the
        // names.
        a->setObjectName(prefix + QString::number(int(entries.size())));
        a->setCheckable(true);
        if (symbol)
            a->setIcon(SymbolIcon::icon(symbol(value), menu->palette().color(QPalette::WindowText)));
        group->addAction(a);
        // setChecked() does not emit triggered, so the checks set in `follow` are not written back
        // to the model. `value` is copied; the model is held by reference and must outlive the
        // menu.
        QObject::connect(a, &QAction::triggered, menu, [&model, choose, value] { choose(model, value); });
        entries.append({a, value});
    }
    // Keeps its own copy of the list, since `entries` ends with this call while the watch goes on.
    const auto follow = [&model, entries, read] {
        for (const auto &[a, value] : entries)
            a->setChecked(read(model) == value);
    };
    watchFields(model.view(), {changed}, menu, follow);
    follow();
}

} // namespace

void WindowMenus::addAppearanceSection(QMenu *menu, AppModel &model, bool inlineStyle)
{
    QMenu *target = menu;
    if (inlineStyle)
        menu->addSection(wtr("Erscheinungsbild im Gerät"));
    else
        target = menu->addMenu(wtr("Erscheinungsbild im Gerät"));
    // Icons go only with the inline style; as a submenu the picker gets an empty std::function,
    // which addPicker() tests before it draws.
    addPicker<DeviceAppearance>(
        target, model, QStringLiteral("appearance."), DeviceAppearances::all, DeviceAppearances::title,
        [](const AppModel &m) { return m.view().deviceAppearance(); },
        [](AppModel &m, DeviceAppearance a) { m.view().setDeviceAppearance(a); }, ViewOptions::Field::deviceAppearance,
        inlineStyle ? std::function<QString(DeviceAppearance)>(ToolbarSymbols::appearance)
                    : std::function<QString(DeviceAppearance)>());
}

void WindowMenus::addTextSizeMenu(QMenu *menu, AppModel &model)
{
    QMenu *sizes = menu->addMenu(wtr("Textgröße im Gerät"));
    addPicker<IOSTextSize>(
        sizes, model, QStringLiteral("textSize."), IOSTextSize::allCases(), [](IOSTextSize s) { return s.title(); },
        [](const AppModel &m) { return m.view().textSize(); }, [](AppModel &m, IOSTextSize s) { m.view().setTextSize(s); },
        ViewOptions::Field::textSize);
}

void WindowMenus::addCompareSection(QMenu *menu, AppModel &model, bool inlineStyle)
{
    QMenu *target = menu;
    if (inlineStyle)
        menu->addSection(wtr("Vergleich"));
    else
        target = menu->addMenu(wtr("Vergleich"));
    // The languages case leaves the switch and shares the final return, so every path gives a
    // text, even for a value outside the enum.
    const auto title = [](CompareMode mode) {
        switch (mode) {
        case CompareMode::off:
            return wtr("Kein Vergleich");
        case CompareMode::models:
            return wtr("Alle Modelle");
        case CompareMode::languages:
            break;
        }
        return wtr("Alle Sprachen des Landes");
    };
    // Read from the view options but written through AppModel::setCompare(), unlike the other two
    // pickers, which write straight to the view options.
    addPicker<CompareMode>(
        target, model, QStringLiteral("compare."), CompareModes::all, title, [](const AppModel &m) { return m.view().compare(); },
        [](AppModel &m, CompareMode c) { m.setCompare(c); }, ViewOptions::Field::compare,
        inlineStyle ? std::function<QString(CompareMode)>(ToolbarSymbols::compareOption) : std::function<QString(CompareMode)>());
}

WindowMenus::WindowMenus(QMainWindow &window, AppModel &model, SupportState &support)
    : QObject(&window), m_model(model), m_support(support)
{
    QMenuBar *bar = window.menuBar();

    QMenu *file = bar->addMenu(wtr("Datei"));
    file->setObjectName(QStringLiteral("menu.file"));
    m_reload = action(file, QStringLiteral("action.reload"), wtr("Neu laden"), QKeySequence(Qt::CTRL | Qt::Key_R));
    // The zero timer makes load() start from the event loop, after the menu's own handling has
    // returned. With the model as context the call is dropped if the model is gone by then.
    connect(m_reload, &QAction::triggered, this, [this] {
        // Each press loads; the model keeps only the newest result.
        QTimer::singleShot(0, &m_model, [model = &m_model] { model->load(); });
    });
    file->addSeparator();
    QAction *quit = action(file, QStringLiteral("action.quit"), wtr("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, qApp, &QApplication::quit, Qt::QueuedConnection);

    QMenu *view = bar->addMenu(wtr("Darstellung"));
    view->setObjectName(QStringLiteral("menu.view"));
    m_sidebar = action(view, QStringLiteral("action.sidebar"), QString(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    connect(m_sidebar, &QAction::triggered, this, [this] {
        // The pointer is null until setSidebar() is called and again once the column is destroyed;
        // the entry then does nothing. The title isn't set here, as the hide or show reaches
        // eventFilter().
        if (m_sidebarColumn)
            m_sidebarColumn->setHidden(!m_sidebarColumn->isHidden());
    });
    m_inspector = action(view, QStringLiteral("action.inspector"), QString(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    connect(m_inspector, &QAction::triggered, this, [this] { m_model.view().setShowInspector(!m_model.view().showInspector()); });
    view->addSeparator();
    m_bezel =
        action(view, QStringLiteral("action.bezel"), wtr("Gerätehülle anzeigen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    m_bezel->setCheckable(true);
    // toggled also fires when follow() changes the check, which writes the model's own value back
    // to it. The round ends there, because setChecked() with an unchanged state emits nothing.
    connect(m_bezel, &QAction::toggled, this, [this](bool on) { m_model.view().setShowBezel(on); });
    addAppearanceSection(view, model, false);
    addTextSizeMenu(view, model);
    view->addSeparator();
    connect(action(view, QStringLiteral("action.actualSize"), wtr("Tatsächliche Größe"), QKeySequence(Qt::CTRL | Qt::Key_0)),
            &QAction::triggered, this, [this] { m_model.view().setZoom(ZoomMode::scale(1)); });
    connect(action(view, QStringLiteral("action.fit"), wtr("In Fenster einpassen"), QKeySequence(Qt::CTRL | Qt::Key_9)),
            &QAction::triggered, this, [this] { m_model.view().setZoom(ZoomMode::fit()); });
    QAction *zoomIn = action(view, QStringLiteral("action.zoomIn"), wtr("Vergrößern"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Ctrl and the key that carries "+" on the keyboard in use, too.
    // (A sequence listed twice would make the shortcut ambiguous.)
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, [this] { m_model.view().zoomIn(); });
    QAction *zoomOut = action(view, QStringLiteral("action.zoomOut"), wtr("Verkleinern"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(zoomOut, &QAction::triggered, this, [this] { m_model.view().zoomOut(); });
    view->addSeparator();

    QMenu *device = bar->addMenu(wtr("Gerät"));
    device->setObjectName(QStringLiteral("menu.device"));
    // Counts from 1 because Ctrl+0 is taken by the actual size: the first family gets Key_0 + 1,
    // thus Ctrl+1, the second Ctrl+2. Ctrl+9 fits the window, so there is room for eight families.
    int position = 1;
    for (const DeviceFamily family : DeviceFamilies::all()) {
        QAction *a = action(device, QStringLiteral("action.family.") + DeviceFamilies::rawValue(family),
                            ToolbarSymbols::familyName(family), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + position++)));
        connect(a, &QAction::triggered, this, [this, family] { m_model.device().setFamily(family); });
    }
    device->addSeparator();
    m_rotateLeft =
        action(device, QStringLiteral("action.rotateLeft"), wtr("Nach links drehen"), QKeySequence(Qt::CTRL | Qt::Key_Left));
    connect(m_rotateLeft, &QAction::triggered, this, [this] { m_model.device().rotateLeft(); });
    m_rotateRight =
        action(device, QStringLiteral("action.rotateRight"), wtr("Nach rechts drehen"), QKeySequence(Qt::CTRL | Qt::Key_Right));
    connect(m_rotateRight, &QAction::triggered, this, [this] { m_model.device().rotateRight(); });
    m_duo = action(device, QStringLiteral("action.duo"), QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    connect(m_duo, &QAction::triggered, this, [this] { m_model.device().setDuoOpen(!m_model.device().duoOpen()); });
    device->addSeparator();
    addCompareSection(device, model, false);

    m_help = bar->addMenu(wtr("Hilfe"));
    m_help->setObjectName(QStringLiteral("menu.help"));
    m_tip = action(m_help, QStringLiteral("action.tip"), QString());
    connect(m_tip, &QAction::triggered, this, [this] { m_support.openSupportPage(); });

    // Shortcuts work wherever the focus is in the window.
    for (QAction *a : window.findChildren<QAction *>())
        a->setShortcutContext(Qt::WindowShortcut);
    // Adding the entries to the window itself ties their shortcuts to it and not just to the menu
    // bar. Only each menu's direct entries are added; the picker entries in the submenus have no
    // shortcut.
    for (QMenu *menu : {file, view, device, m_help})
        window.addActions(menu->actions());

    const auto followNow = [this] { follow(); };
    watchFields(m_model.store(), {StoreChoice::Field::selectedApp}, this, followNow);
    watchFields(m_model.device(), {DeviceChoice::Field::family, DeviceChoice::Field::duoOpen}, this, followNow);
    watchFields(m_model.view(), {ViewOptions::Field::showBezel}, this, followNow);
    connect(&m_support, &SupportState::isSupporterChanged, this, &WindowMenus::follow);
    watchFields(m_model.view(), {ViewOptions::Field::showInspector}, this, [this] { followColumns(); });
    // Fills in the titles left blank above and the first enabled states. Both calls use the stored
    // entries, so they have to come after the last of them is made.
    follow();
    followColumns();
}

void WindowMenus::setSidebar(QWidget *sidebar)
{
    if (m_sidebarColumn)
        m_sidebarColumn->removeEventFilter(this);
    m_sidebarColumn = sidebar;
    if (sidebar)
        sidebar->installEventFilter(this);
    followColumns();
}

// HideToParent and ShowToParent come when the column itself is hidden or shown, not when the whole
// window is. Qt has changed the hidden flag by then, so followColumns() reads the new state. The
// event is passed on.
bool WindowMenus::eventFilter(QObject *watched, QEvent *event)
{
    // Explicit hides and shows of the column, whoever makes them.
    if (watched == m_sidebarColumn && (event->type() == QEvent::HideToParent || event->type() == QEvent::ShowToParent))
        followColumns();
    return QObject::eventFilter(watched, event);
}

void WindowMenus::followColumns()
{
    // isHidden() asks for the column's own flag; isVisible() would also be false while the window
    // isn't shown, as during start-up.
    m_sidebar->setText(MenuState::sidebarTitle(m_sidebarColumn && !m_sidebarColumn->isHidden()));
    m_sidebar->setEnabled(m_sidebarColumn != nullptr);
    m_inspector->setText(MenuState::inspectorTitle(m_model.view().showInspector()));
}

// Recomputes everything from the current state on each watched change instead of tracking what
// changed, so the order in which changes arrive doesn't matter.
void WindowMenus::follow()
{
    const MenuState s = MenuState::of({m_model.store().selectedApp().has_value(), m_model.device().family(),
                                       m_model.device().duoOpen(), m_support.isAvailable(), m_support.isSupporter()});
    m_reload->setEnabled(s.reloadEnabled);
    m_rotateLeft->setEnabled(s.rotateEnabled);
    m_rotateRight->setEnabled(s.rotateEnabled);
    m_duo->setText(s.duoTitle);
    m_duo->setEnabled(s.duoEnabled);
    m_tip->setText(s.tipTitle);
    m_tip->setVisible(s.tipVisible);
    // A menu with nothing in it is no menu.
    m_help->menuAction()->setVisible(s.tipVisible);
    m_bezel->setChecked(m_model.view().showBezel());
}
