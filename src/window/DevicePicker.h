#pragma once

#include <QWidget>

class AppModel;
class QButtonGroup;
class QToolButton;

// The middle of the toolbar: the family segments, then the Duo's fold menu
// or the model menu (nothing on a Mac), then the rotate button (not on a
// Mac). Every choice goes through the model's actions. Its width stays the
// same in every family, so the segments do not move when it changes.
class DevicePicker : public QWidget {
    Q_OBJECT
public:
    explicit DevicePicker(AppModel &model, QWidget *parent = nullptr);
    // The same width in every family (the toolbar lays out by the hint).
    QSize sizeHint() const override;

private:
    void follow();
    void fillModelMenu();
    void holdWidths();

    AppModel &m_model;
    QWidget *m_segments;
    QButtonGroup *m_families;
    QToolButton *m_duoState;
    QToolButton *m_modelMenu;
    QToolButton *m_rotate;
};
