#pragma once

#include <QObject>
#include <QPointer>

class AppModel;
class QAction;
class QMainWindow;
class QMenu;
class SupportState;

// The menu bar: "Datei" (reload, quit), "Darstellung" (show or hide the
// sidebar and the inspector, hull, in-device look and text size, zoom), "Gerät" (families, rotation, the Duo's fold,
// comparison) and "Hilfe" (the tip entry, only with a tip link). Every
// shortcut is a Ctrl combination, some with Shift or Alt. Titles, checks and
// enabled states follow the model and the tip state (MenuState).
class WindowMenus : public QObject {
    Q_OBJECT
public:
    WindowMenus(QMainWindow &window, AppModel &model, SupportState &support);

    // Pickers shared with the toolbar's menus: inline (a titled section of
    // checkable entries) or as a submenu.
    static void addAppearanceSection(QMenu *menu, AppModel &model, bool inlineStyle);
    static void addTextSizeMenu(QMenu *menu, AppModel &model);
    static void addCompareSection(QMenu *menu, AppModel &model, bool inlineStyle);

    // The column that "Seitenleiste aus-/einblenden" hides and shows; the
    // entry's title follows the column however it was hidden.
    void setSidebar(QWidget *sidebar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void followColumns();

    AppModel &m_model;
    SupportState &m_support;
    QAction *m_sidebar;
    QAction *m_inspector;
    QPointer<QWidget> m_sidebarColumn;
    QAction *m_reload;
    QAction *m_bezel;
    QAction *m_rotateLeft;
    QAction *m_rotateRight;
    QAction *m_duo;
    QAction *m_tip;
    QMenu *m_help;
};
