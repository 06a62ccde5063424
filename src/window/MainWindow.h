#pragma once

#include "kit/Environment.h"

#include <QMainWindow>

class AppModel;
class CanvasView;
class MainToolbar;
class QSplitter;
class SettingsWindow;
class SupportPromptDialog;
class SupportState;
class SupportThanksDialog;
class WindowMenus;

// The main window: a splitter of sidebar column | canvas | inspector column
// under the toolbar and the menus; the title from the selected app (its
// developer after an en dash stands in for the subtitle); the launch work
// when it first comes on screen; and the route of "vitrolan:" addresses to
// the tip state.
//
// The sidebar and the inspector are other panels; they plug in through
// setSidebar() and setInspector(), which give them their column widths and
// tie the inspector to the model's showInspector. Until then the columns
// stay empty and take no room.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The smallest content (sidebar, canvas and inspector under the toolbar).
    static constexpr int minimumWidth = 1000;
    static constexpr int minimumHeight = 640;
    static constexpr int defaultWidth = 1440;
    static constexpr int defaultHeight = 920;

    MainWindow(AppModel &model, SupportState &support, QWidget *parent = nullptr);

    void setSidebar(QWidget *sidebar);
    void setInspector(QWidget *inspector);
    // Pages under the in-device appearance "system" follow this look.
    void setWindowScheme(kit::ColorScheme scheme);

    CanvasView *canvas() const { return m_canvas; }
    // Opens the settings window, or raises the open one.
    void openSettings();
    SettingsWindow *settingsWindow() const { return m_settings; }
    QSplitter *splitter() const { return m_splitter; }

    // A "vitrolan:" address from the desktop or a second start: only the tip
    // state reads it.
    void openAddress(const QString &address);

    // Whether this process has counted its launch (once, whatever the
    // windows do). Tests reset it.
    static bool launchCounted();
    static void resetLaunchCountedForTesting();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void followTitle();
    void followInspector();
    void placeColumns();
    void openColumn(QWidget *column, int ideal);
    void launch();
    void addSettingsEntries();
    void followSupportSheets();

    AppModel &m_model;
    SupportState &m_support;
    QSplitter *m_splitter;
    QWidget *m_sidebar = nullptr;
    CanvasView *m_canvas;
    QWidget *m_inspector = nullptr;
    MainToolbar *m_toolbar;
    WindowMenus *m_menus;
    SettingsWindow *m_settings = nullptr;
    SupportPromptDialog *m_prompt = nullptr;
    SupportThanksDialog *m_thanks = nullptr;
    bool m_columnsPlaced = false;
};
