#pragma once

#include "window/CanvasState.h"

#include <QWidget>

class AppModel;
class DeviceStage;
class QLabel;
class QStackedLayout;
class QToolButton;

// The window's middle column: the welcome view, the device stage with the
// comparison banner over its top edge, the labelled progress of a load, the
// error view with its retry button, or a bare progress indicator, chosen from
// the model at every change (CanvasState).
class CanvasView : public QWidget {
    Q_OBJECT
public:
    explicit CanvasView(AppModel &model, QWidget *parent = nullptr);

    CanvasState state() const { return m_state; }
    DeviceStage *stage() const { return m_stage; }
    // Where the next issue's settings link and tip note go on the welcome view.
    QWidget *welcomeActions() const { return m_welcomeActions; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();
    void placeBanner();
    QWidget *makeWelcome();
    QWidget *makeLoading(bool labelled);
    QWidget *makeError();
    QWidget *makeBanner();

    AppModel &m_model;
    CanvasState m_state = CanvasState::welcome;
    QStackedLayout *m_pages;
    QWidget *m_welcome;
    QWidget *m_welcomeActions = nullptr;
    QWidget *m_stagePage;
    DeviceStage *m_stage;
    QWidget *m_banner;
    QLabel *m_bannerIcon = nullptr;
    QLabel *m_bannerText = nullptr;
    QWidget *m_loading;
    QWidget *m_waiting;
    QWidget *m_error;
    QLabel *m_errorText = nullptr;
};
