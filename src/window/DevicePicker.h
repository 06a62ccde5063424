#pragma once

#include <QWidget>

class AppModel;
class QButtonGroup;
class QToolButton;

// The middle of the toolbar: the family segments, then the Duo's fold menu
// or the model menu (nothing on a Mac), then the rotate button (not on a
// Mac). Every choice goes through the model's actions.
class DevicePicker : public QWidget {
    Q_OBJECT
public:
    explicit DevicePicker(AppModel &model, QWidget *parent = nullptr);

private:
    void follow();
    void fillModelMenu();

    AppModel &m_model;
    QButtonGroup *m_families;
    QToolButton *m_duoState;
    QToolButton *m_modelMenu;
    QToolButton *m_rotate;
};
