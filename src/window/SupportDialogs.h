#pragma once

#include <QDialog>
#include <QWidget>

class SupportState;

// The sheet that asks for a voluntary tip. Return is "Unterstützen", Escape
// is "Später"; every button answers through promptHandled(). Closing it any
// other way (the title bar's close button) stores no answer, so it is due
// again at the next counted launch.
class SupportPromptDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 380;
    SupportPromptDialog(SupportState &support, QWidget *parent = nullptr);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    SupportState &m_support;
};

// The sheet that thanks a supporter; Return closes it.
class SupportThanksDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 340;
    SupportThanksDialog(SupportState &support, QWidget *parent = nullptr);

protected:
    void done(int result) override;

private:
    SupportState &m_support;
};

// The welcome view's one-line tip hint: only with a tip link and for a user
// who has not supported yet.
class SupportNote : public QWidget {
    Q_OBJECT
public:
    SupportNote(SupportState &support, QWidget *parent = nullptr);

private:
    void follow();
    SupportState &m_support;
};
