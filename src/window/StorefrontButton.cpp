/*
 * Shows the store country and language on a tool button and lets both be changed in a popup. The
 * popup does not report a choice to the button: it writes to the model, and field watches on the
 * model refresh the button's text and the popup's rows. Both widgets hold the model by reference,
 * so it must outlive them. The width functions serve the toolbar's layout and measure labels
 * without changing the one shown.
 */
#include "window/StorefrontButton.h"
#include "window/WindowText.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "app/LanguageCaption.h"
#include "catalog/DisplayOrder.h"
#include "window/Flags.h"
#include "window/StorefrontFilter.h"
#include "window/SymbolIcon.h"
#include "window/WindowColors.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used for the fixed size and also by openPicker(), which centres the popup before it is shown.
constexpr int kPickerWidth = 340;
constexpr int kPickerHeight = 480;

} // namespace

StorefrontButton::StorefrontButton(AppModel &model, QWidget *parent) : QToolButton(parent), m_model(model)
{
    setObjectName(QStringLiteral("storefrontButton"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setToolTip(wtr("Land und Sprache des App Store wählen"));
    connect(this, &QToolButton::clicked, this, &StorefrontButton::openPicker);
    using Store = StoreChoice::Field;
    const auto followNow = [this] { follow(); };
    // The storefront list matters even when the text stays the same, because follow() also
    // discards the reserved width that was measured from it.
    watchFields(m_model.store(), {Store::storefront, Store::language, Store::storefronts}, this, followNow);
    watchFields(m_model.loaded(), {ProductLoad::Field::product}, this, followNow);
    follow();
}

namespace {

// "<flag>  DE · Deutsch"; "Standard" without a language.
QString wholeLabel(const QString &storefront, const std::optional<QString> &language)
{
    const QString name = language ? LanguageCaption::forTag(*language) : wtr("Standard");
    return Flags::emoji(storefront) + QStringLiteral("  ") + wtr("%1 · %2").arg(storefront.toUpper(), name);
}

} // namespace

QString StorefrontButton::label(const AppModel &model)
{
    return wholeLabel(model.store().storefront(), model.effectiveLanguage());
}

QString StorefrontButton::shortLabel(const QString &storefront)
{
    return Flags::emoji(storefront) + QStringLiteral("  ") + storefront.toUpper();
}

void StorefrontButton::setShortLabel(bool shortLabel)
{
    // Returning early keeps the measured width when a layout pass sets the same length again.
    if (shortLabel == m_shortLabel)
        return;
    m_shortLabel = shortLabel;
    follow();
}

void StorefrontButton::follow()
{
    const QString storefront = m_model.store().storefront();
    setText(m_shortLabel ? shortLabel(storefront) : label(m_model));
    // Any negative value means "not measured"; reservedWidth() measures again at its next call.
    m_reservedWidth = -1;
}

// Takes the present text's width out of the size hint and puts the other text's in. With a hint of
// 100 and a present text of 70, the frame is 30, so a text of 110 gives 140. Both texts are
// measured with the same mnemonic flag, so an ampersand counts alike in each.
int StorefrontButton::widthFor(const QString &text) const
{
    // The style's frame around the label is the same for every text.
    const QFontMetrics metrics = fontMetrics();
    return QToolButton::sizeHint().width() - metrics.size(Qt::TextShowMnemonic, this->text()).width()
           + metrics.size(Qt::TextShowMnemonic, text).width();
}

int StorefrontButton::fullWidth() const
{
    return widthFor(label(m_model));
}

// Measures every storefront once and keeps the result in a mutable member, as layouts ask often.
// Each label uses the storefront's default language; a longer language chosen by the user is not
// covered, so fullWidth() can exceed this.
int StorefrontButton::reservedWidth() const
{
    if (m_reservedWidth < 0) {
        // Zero already counts as measured, so an empty storefront list gives 0 and is not walked
        // again until the next reset.
        m_reservedWidth = 0;
        for (const Storefront &s : m_model.store().storefronts())
            m_reservedWidth = std::max(m_reservedWidth, widthFor(wholeLabel(s.id, s.attributes.defaultLanguageTag)));
    }
    return m_reservedWidth;
}

void StorefrontButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    // Font and style change the text widths or the frame that widthFor() builds on, so the old
    // maximum no longer holds.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_reservedWidth = -1;
}

StorefrontPicker *StorefrontButton::picker() const
{
    return m_picker;
}

void StorefrontButton::openPicker()
{
    // With the popup still there, the press closes it instead of opening a second one. The pointer
    // is not reset here: it clears itself once the closed popup is deleted.
    if (m_picker) {
        m_picker->close();
        return;
    }
    m_picker = new StorefrontPicker(m_model, this);
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    // Opens centred below the button it belongs to.
    m_picker->move(mapToGlobal(QPoint(width() / 2 - kPickerWidth / 2, height())));
    m_picker->show();
    m_picker->search()->setFocus();
}

// Builds search field, list and language section from top to bottom and connects them only when
// all exist, since the fill functions use these widgets. The model's watches then keep an open
// popup current, whoever changes the model.
StorefrontPicker::StorefrontPicker(AppModel &model, QWidget *parent) : QFrame(parent, Qt::Popup), m_model(model)
{
    setObjectName(QStringLiteral("storefrontPicker"));
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(kPickerWidth, kPickerHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("storefrontPicker.search"));
    m_search->setPlaceholderText(wtr("Land suchen"));
    m_search->setClearButtonEnabled(true);
    auto *searchBox = new QVBoxLayout;
    searchBox->setContentsMargins(12, 12, 12, 12);
    searchBox->addWidget(m_search);
    column->addLayout(searchBox);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("storefrontPicker.list"));
    m_list->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_list, 1);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    m_languages = new QWidget(this);
    auto *section = new QVBoxLayout(m_languages);
    section->setContentsMargins(12, 12, 12, 12);
    section->setSpacing(8);
    auto *heading = new QLabel(wtr("Sprache"), m_languages);
    QFont bold = heading->font();
    bold.setWeight(QFont::DemiBold);
    heading->setFont(bold);
    section->addWidget(heading);
    m_languageRows = new QVBoxLayout;
    m_languageRows->setSpacing(4);
    section->addLayout(m_languageRows);
    // Each radio button sits in a row widget of its own, and Qt makes radio buttons exclusive by
    // themselves only among siblings; the group ties them together across the rows.
    m_languageGroup = new QButtonGroup(this);
    auto *legend = new QLabel(m_languages);
    legend->setText(wtr("Die App ist in dieser Sprache lokalisiert"));
    const QColor muted = WindowColors::muted(this);
    WindowColors::setText(legend, muted);
    auto *legendRow = new QHBoxLayout;
    auto *seal = new QLabel(m_languages);
    seal->setPixmap(SymbolIcon::pixmap(QStringLiteral("checkmark.seal"), muted, 12));
    legendRow->addWidget(seal);
    legendRow->addWidget(legend, 1);
    section->addLayout(legendRow);
    column->addWidget(m_languages);

    connect(m_search, &QLineEdit::textChanged, this, &StorefrontPicker::fillList);
    // A search that leaves one storefront is a choice: Enter takes it.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Making the row current triggers the handler below, which sets the storefront. With no
        // hit or several, Enter does nothing.
        if (m_list->count() == 1)
            m_list->setCurrentRow(0);
    });
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // A selection that becomes empty is ignored.
        if (item && !m_filling)
            m_model.setStorefront(item->data(Qt::UserRole).toString());
    });
    using Store = StoreChoice::Field;
    const auto fillListNow = [this] { fillList(); };
    const auto fillLanguagesNow = [this] { fillLanguages(); };
    // The list does not show the language, so only the language rows are rebuilt when it changes.
    watchFields(m_model.store(), {Store::storefronts, Store::storefront}, this, fillListNow);
    watchFields(m_model.store(), {Store::storefronts, Store::storefront, Store::language}, this, fillLanguagesNow);
    watchFields(m_model.loaded(), {ProductLoad::Field::product}, this, fillLanguagesNow);
    fillList();
    fillLanguages();
    // Once per opening: the current storefront in the middle of the list.
    if (QListWidgetItem *current = m_list->currentItem())
        m_list->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

// Rebuilds the rows from the storefronts that match the search, in the model's order, and selects
// the current one if it is among them.
void StorefrontPicker::fillList()
{
    // Clearing the list and selecting a row both change the current item. Without this flag a
    // refill, even one caused by typing, would be written to the model as the user's choice.
    m_filling = true;
    m_list->clear();
    const QColor muted = WindowColors::muted(this);
    for (const Storefront &s : StorefrontFilter::filtered(m_model.store().storefronts(), m_search->text())) {
        auto *item = new QListWidgetItem(m_list);
        // The visible text lives in the row widget, so the item carries the id for the selection
        // handler.
        item->setData(Qt::UserRole, s.id);
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 3, 8, 3);
        layout->addWidget(new QLabel(Flags::emoji(s.id)));
        layout->addWidget(new QLabel(DisplayOrder::storefrontName(s)), 1);
        auto *code = new QLabel(s.id.toUpper());
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPointSizeF(code->font().pointSizeF() * 0.85);
        code->setFont(mono);
        WindowColors::setText(code, muted);
        layout->addWidget(code);
        // The item has no text of its own to measure; without this hint the row would not get the
        // height its widget needs.
        item->setSizeHint(row->sizeHint());
        m_list->setItemWidget(item, row);
        if (s.id == m_model.store().storefront())
            m_list->setCurrentItem(item);
    }
    m_filling = false;
}

void StorefrontPicker::fillLanguages()
{
    // takeAt() only detaches the layout item, so the row widget is deleted too and takes its radio
    // button and seal with it. The loop ends when the layout is empty and gives null.
    while (QLayoutItem *old = m_languageRows->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    const auto addOption = [this](const std::optional<QString> &tag, const QString &text, bool localized) {
        auto *row = new QWidget(m_languages);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *radio = new QRadioButton(text, row);
        radio->setObjectName(QStringLiteral("language:") + tag.value_or(QStringLiteral("default")));
        // Compared with the stored choice, not the effective language: with nothing chosen, only
        // the row without a tag is checked.
        radio->setChecked(m_model.store().language() == tag);
        m_languageGroup->addButton(radio);
        // clicked comes only from the user's press, unlike toggled, so setChecked() above does not
        // write to the model.
        connect(radio, &QRadioButton::clicked, this, [this, tag] { m_model.setLanguage(tag); });
        layout->addWidget(radio);
        if (localized) {
            auto *seal = new QLabel(row);
            seal->setObjectName(QStringLiteral("localized"));
            seal->setPixmap(SymbolIcon::pixmap(QStringLiteral("checkmark.seal"), WindowColors::green, 14));
            layout->addWidget(seal);
        }
        layout->addStretch(1);
        m_languageRows->addWidget(row);
    };
    addOption(std::nullopt, wtr("Standard des Landes"), false);
    const std::optional<Product> &product = m_model.loaded().product();
    for (const QString &tag : m_model.store().languageOptions()) {
        // Without a loaded product no row gets the seal.
        addOption(tag, wtr("%1 (%2)").arg(LanguageCaption::forTag(tag), tag), product && product->hasLocalization(tag));
    }
}
