#pragma once

#include <QToolBar>
#include <QUrl>
#include <optional>

class AppModel;
class DevicePicker;
class QToolButton;
class StorefrontButton;

// The main window's toolbar: the device picker in the middle; at the trailing
// end the storefront button, the appearance and comparison menus, the share
// menu (while an app is selected and has a product-page address) and the
// inspector button. Every command stays in the row down to the window's
// smallest width (ToolbarPlacement).
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit MainToolbar(AppModel &model, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();
    // Places the picker and chooses the storefront button's label for the
    // toolbar's width and the items' sizes.
    void arrange();
    // The selected app's product-page address, if it has one.
    std::optional<QUrl> sharedPage() const;

    AppModel &m_model;
    class LeadSpace *m_lead;
    DevicePicker *m_picker;
    StorefrontButton *m_storefront;
    QToolButton *m_appearance;
    QToolButton *m_compare;
    QAction *m_shareAction;
    QToolButton *m_share;
    QToolButton *m_inspector;
};
