#pragma once

#include <QToolBar>
#include <QUrl>
#include <optional>

class AppModel;
class QToolButton;

// The main window's toolbar: the device picker in the middle; at the trailing
// end the storefront button, the appearance and comparison menus, the share
// menu (while an app is selected and has a product-page address) and the
// inspector button.
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(AppModel &model, QWidget *parent = nullptr);

private:
    void follow();
    // The selected app's product-page address, if it has one.
    std::optional<QUrl> sharedPage() const;

    AppModel &m_model;
    QToolButton *m_appearance;
    QToolButton *m_compare;
    QAction *m_shareAction;
    QToolButton *m_share;
};
