#pragma once

#include "window/SearchDebounce.h"

#include <QWidget>

class AppIconStore;
class AppModel;
class AppRowDelegate;
class QLineEdit;
class QListView;
class QTimer;
class SidebarModel;
struct SidebarRow;

// The sidebar column: the store search field above one list of sections.
// It keeps no state of its own: text, results, lists and selection are the
// model's, and every action is one of the model's.
class SidebarView : public QWidget {
    Q_OBJECT
public:
    explicit SidebarView(AppModel &model, QWidget *parent = nullptr);

    SearchDebounce &debounce() { return m_debounce; }
    QListView *list() const { return m_list; }
    SidebarModel *rowModel() const { return m_rows; }
    // The context menu of the row at `row`, filled but not shown; the caller
    // owns it.
    class QMenu *menuFor(int row);

Q_SIGNALS:
    // The "Deine Apps" link asks for the settings window.
    void settingsRequested();

private:
    void rebuild();
    void followSelection();
    void textChanged();
    void activate(const QModelIndex &index);
    void showMenu(const QPoint &at);

    AppModel &m_model;
    SearchDebounce m_debounce;
    QLineEdit *m_search;
    QListView *m_list;
    AppIconStore *m_icons;
    SidebarModel *m_rows;
    AppRowDelegate *m_delegate;
    QTimer *m_spin;
};
