#pragma once

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class AppModel;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QVBoxLayout;

// The toolbar's store country and language: the flag, the code and the
// language name, or only flag and code where the toolbar is short of room;
// pressing it opens the picker below it.
class StorefrontButton : public QToolButton {
    Q_OBJECT
public:
    explicit StorefrontButton(AppModel &model, QWidget *parent = nullptr);
    // "<flag>  DE · Deutsch" for the model's current state.
    static QString label(const AppModel &model);
    // "<flag>  DE": the label without the language.
    static QString shortLabel(const QString &storefront);

    // The toolbar chooses the label by its room.
    void setShortLabel(bool shortLabel);
    // The button's width with the whole label of the current state.
    int fullWidth() const;
    // Its width with the widest whole label of any storefront in the
    // storefront's own language: the room the toolbar keeps for it, so that
    // switching storefronts moves nothing.
    int reservedWidth() const;

    // The open picker, if any (tests).
    class StorefrontPicker *picker() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void follow();
    void openPicker();
    // The button's width with `text` as its label.
    int widthFor(const QString &text) const;

    AppModel &m_model;
    bool m_shortLabel = false;
    // Measured when first asked after the button follows the model (another
    // storefront, language, storefront list or product, or label length) or
    // takes another font or style; layouts in between reuse it.
    mutable int m_reservedWidth = -1;
    // Cleared by Qt when the picker goes, also while this button is being
    // destroyed (a destroyed-signal handler would then write into a
    // half-destroyed button).
    QPointer<class StorefrontPicker> m_picker;
};

// The popup under the storefront button: a country search, the storefront
// list (flag, country name, code) and the store language as a radio group.
// Made anew at every opening, so each starts with an empty search and the
// current storefront in view. Choosing does not close it.
class StorefrontPicker : public QFrame {
    Q_OBJECT
public:
    explicit StorefrontPicker(AppModel &model, QWidget *parent = nullptr);
    QLineEdit *search() const { return m_search; }
    QListWidget *list() const { return m_list; }

private:
    void fillList();
    void fillLanguages();

    AppModel &m_model;
    QLineEdit *m_search;
    QListWidget *m_list;
    QWidget *m_languages;
    QVBoxLayout *m_languageRows;
    QButtonGroup *m_languageGroup;
    bool m_filling = false;
};
