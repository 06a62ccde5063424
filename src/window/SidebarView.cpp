/*
 * Keeps a search field and a list in step with the app model in both directions. Typing, clicks
 * and menu entries are handed to the model, and the widgets are updated from the model's watched
 * fields. Changed lists lead to rebuild, which ends in followSelection. Changed search text goes
 * through textChanged, which updates the field, rebuilds the rows and then restarts the debounced
 * search.
 */
#include "window/SidebarView.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "window/AppIconStore.h"
#include "window/AppRowDelegate.h"
#include "window/RowMenu.h"
#include "window/ShareAddress.h"
#include "window/SidebarModel.h"
#include "window/WindowText.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

SidebarView::SidebarView(AppModel &model, QWidget *parent) : QWidget(parent), m_model(model), m_debounce(this)
{
    setObjectName(QStringLiteral("sidebar"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("sidebarSearch"));
    m_search->setPlaceholderText(wtr("App Store durchsuchen"));
    m_search->setClearButtonEnabled(true);
    // Filled before the signals are connected, so this does not write back to the model.
    m_search->setText(model.lists().searchText());

    m_icons = new AppIconStore(this);
    m_rows = new SidebarModel(m_icons, this);
    m_delegate = new AppRowDelegate(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("sidebarList"));
    m_list->setModel(m_rows);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selection follows the model alone; clicks reach it through
    // activate(), so deselecting by the user is impossible.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_search);
    layout->addWidget(m_list, 1);

    m_spin = new QTimer(this);
    m_spin->setInterval(80);
    // Advancing the spinner changes no row, so the model announces nothing and the viewport has to
    // be repainted explicitly. At 80 ms this gives about 12 steps a second while the timer runs.
    connect(m_spin, &QTimer::timeout, this, [this] {
        m_delegate->advanceSpinner();
        m_list->viewport()->update();
    });

    // textEdited is not emitted for setText, so text that textChanged() copies into the field is
    // not sent back from here.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) { m_model.lists().setSearchText(text); });
    // The clear button does not count as an edit.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only the empty text is passed on, since other edits already arrive through textEdited.
        if (text.isEmpty())
            m_model.lists().setSearchText(text);
    });
    connect(m_list, &QListView::clicked, this, &SidebarView::activate);
    // Adds the keyboard's way in, such as Enter on the current row.
    connect(m_list, &QListView::activated, this, &SidebarView::activate);
    connect(m_list, &QWidget::customContextMenuRequested, this, &SidebarView::showMenu);

    using Lists = SidebarLists::Field;
    const auto rebuildNow = [this] { rebuild(); };
    watchFields(m_model.lists(), {Lists::searchResults, Lists::searching, Lists::ownApps, Lists::watched, Lists::recents}, this,
                rebuildNow);
    watchFields(m_model.settings(), {SavedSettings::Field::developerID}, this, rebuildNow);
    watchFields(m_model.store(), {StoreChoice::Field::storefront}, this, rebuildNow);
    watchFields(m_model.lists(), {Lists::searchText}, this, [this] { textChanged(); });
    watchFields(m_model.store(), {StoreChoice::Field::selectedApp}, this, [this] { followSelection(); });
    rebuild();
    // Also schedules the search for text the model may already hold when the view is created.
    textChanged();
}

void SidebarView::rebuild()
{
    m_rows->setRows(SidebarRows::build(SidebarInput::from(m_model)));
    const bool spinning = std::any_of(m_rows->rows().begin(), m_rows->rows().end(),
                                      [](const SidebarRow &row) { return row.kind == SidebarRow::Kind::spinner; });
    // Starting a running timer restarts its interval, so rebuilds in quick succession could hold
    // the spinner still; the timer is touched only when the state changes.
    if (spinning != m_spin->isActive())
        spinning ? m_spin->start() : m_spin->stop();
    // Must come after setRows, whose reset clears the selection in the view.
    followSelection();
}

void SidebarView::followSelection()
{
    const std::optional<AppRef> &selected = m_model.store().selectedApp();
    QItemSelection selection;
    for (int i = 0; i < m_rows->rowCount(); ++i) {
        const SidebarRow &row = m_rows->row(i);
        // One app can stand in several sections, and each of its rows is marked. The row offering
        // an identifier is not, even when its id matches.
        if (selected && row.kind == SidebarRow::Kind::app && row.id == selected->id)
            selection.select(m_rows->index(i), m_rows->index(i));
    }
    // NoSelection restricts only the user, so selecting through the selection model still works.
    // With nothing selected in the model, the empty selection clears the old marks.
    m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void SidebarView::textChanged()
{
    // setText moves the cursor to the end, so a field that already holds the text is left alone;
    // otherwise typing in the middle of a word would make the cursor jump.
    if (m_search->text() != m_model.lists().searchText())
        m_search->setText(m_model.lists().searchText());
    // The rows follow each text change at once, so the layout switches between sections and search
    // before any result arrives; only the search itself goes through the debounce.
    rebuild();
    m_debounce.restart([this](kit::CancelToken token) { m_model.runSearch(token); });
}

void SidebarView::activate(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A reference into the row list, which select() may cause to be rebuilt, so it must not be
    // used after that call.
    const SidebarRow &row = m_rows->row(index.row());
    if (row.kind == SidebarRow::Kind::settingsLink) {
        Q_EMIT settingsRequested();
        return;
    }
    // A row offering an identifier carries no app, so both selectable kinds are resolved through
    // their id.
    if (row.selectable())
        m_model.select(m_model.lists().ref(row.id));
    // A click never changes the selection by itself: it shows the model's.
    followSelection();
}

QMenu *SidebarView::menuFor(int index)
{
    // An index of -1, as a click beside the rows gives, ends here too; callers must expect null.
    if (index < 0 || index >= m_rows->rowCount() || m_rows->row(index).kind != SidebarRow::Kind::app)
        return nullptr;
    // Copied because the rows can be replaced while the menu is open; the actions keep their own
    // copy of the app and act on the one the menu was opened for.
    const SidebarRow row = m_rows->row(index);
    const std::optional<QUrl> page = ShareAddress::productPage(row.app.id);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("sidebarRowMenu"));
    // The store and developer actions below dereference page and app.developerID, so RowMenu may
    // offer them only when these hold a value.
    const QList<RowMenu::Entry> entries =
        RowMenu::entries(row.app, row.recent, m_model.lists().isWatched(row.app.id), m_model.settings().developerID(), page);
    for (const RowMenu::Entry &entry : entries) {
        if (entry.dividerBefore)
            menu->addSeparator();
        QAction *action = menu->addAction(entry.text);
        const AppRef app = row.app;
        switch (entry.action) {
        case RowMenu::Action::toggleWatch:
            action->setObjectName(QStringLiteral("rowWatch"));
            connect(action, &QAction::triggered, this, [this, app] { m_model.lists().toggleWatch(app); });
            break;
        case RowMenu::Action::openInStore:
            action->setObjectName(QStringLiteral("rowOpenInStore"));
            connect(action, &QAction::triggered, this, [page] { QDesktopServices::openUrl(*page); });
            break;
        case RowMenu::Action::copyID:
            action->setObjectName(QStringLiteral("rowCopyID"));
            connect(action, &QAction::triggered, this, [app] {
                QClipboard *clipboard = QGuiApplication::clipboard();
                clipboard->clear();
                clipboard->setText(app.id);
            });
            break;
        case RowMenu::Action::takeDeveloper:
            action->setObjectName(QStringLiteral("rowTakeDeveloper"));
            connect(action, &QAction::triggered, this, [this, app] { m_model.setDeveloperID(*app.developerID); });
            break;
        case RowMenu::Action::removeRecent:
            action->setObjectName(QStringLiteral("rowRemoveRecent"));
            connect(action, &QAction::triggered, this, [this, app] { m_model.lists().removeRecent(app); });
            break;
        }
    }
    return menu;
}

void SidebarView::showMenu(const QPoint &at)
{
    QMenu *menu = menuFor(m_list->indexAt(at).row());
    if (!menu)
        return;
    // popup() returns while the menu is still open, so it cannot be deleted here and deletes
    // itself on closing instead.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A scroll area reports the menu position in viewport coordinates, so it is the viewport that
    // maps it to the screen.
    menu->popup(m_list->viewport()->mapToGlobal(at));
}
