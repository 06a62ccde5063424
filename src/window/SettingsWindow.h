#pragma once

#include <QDialog>

class AppModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SupportState;

// The settings window: the developer whose apps the sidebar lists, the
// storefront and language for the next start, where the device geometry
// comes from, and the tip link. Every value is a field of the model or the
// tip state; the only state of its own is the developer text being typed.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int formWidth = 480;

    SettingsWindow(AppModel &model, SupportState &support, QWidget *parent = nullptr);

    // Stores the typed developer (its identifier when it holds one) and
    // shows the stored form.
    void applyDeveloper();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void followDeveloper();
    void followStorefronts();
    void followSupport();

    AppModel &m_model;
    SupportState &m_support;
    QLineEdit *m_developer;
    QLabel *m_developerName;
    QLabel *m_appCount;
    QComboBox *m_storefront;
    QComboBox *m_language;
    QGroupBox *m_supportBox;
    // The thanks line (symbol and text).
    QWidget *m_thanks;
    QPushButton *m_supportButton;
};
