/*
 * Builds the device controls of the toolbar: the family segments, a second control that is either
 * the fold state or the model menu, and the rotate button. User actions write to the model's
 * device choice. Changes to the watched fields come back through follow(), which sets the controls
 * from the model, so they hold no choice of their own. The widths are fixed once, after all
 * controls exist, and do not change with the family.
 */
#include "window/DevicePicker.h"
#include "window/WindowText.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "devices/DeviceCatalog.h"
#include "window/MenuButton.h"
#include "window/SymbolIcon.h"
#include "window/ToolbarSymbols.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

MenuButton *menuButton(const QString &objectName, QWidget *parent)
{
    auto *button = new MenuButton(parent);
    button->setObjectName(objectName);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button is the menu's parent, so the menu is destroyed together with it.
    button->setMenu(new QMenu(button));
    return button;
}

} // namespace

DevicePicker::DevicePicker(AppModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("devicePicker"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    // The segments: one exclusive group of checkable buttons.
    auto *segments = new QWidget(this);
    m_segments = segments;
    segments->setAccessibleName(wtr("Geräteart"));
    auto *segmentRow = new QHBoxLayout(segments);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    m_families = new QButtonGroup(this);
    m_families->setExclusive(true);
    const QColor ink = palette().color(QPalette::ButtonText);
    for (const DeviceFamily family : DeviceFamilies::all()) {
        auto *button = new QToolButton(segments);
        button->setObjectName(QStringLiteral("family.") + DeviceFamilies::rawValue(family));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIcon(SymbolIcon::icon(ToolbarSymbols::family(family), ink));
        button->setText(DeviceFamilies::shortTitle(family));
        button->setAccessibleName(ToolbarSymbols::familyName(family));
        button->setToolTip(ToolbarSymbols::familyHelp(family));
        // The family's number doubles as the button's id: the click handler casts it back, and
        // follow() finds the button to check by it.
        m_families->addButton(button, int(family));
        segmentRow->addWidget(button);
    }
    // idClicked reports clicks only. When follow() checks a button from code, nothing is written
    // back to the model.
    connect(m_families, &QButtonGroup::idClicked, this, [this](int id) { m_model.device().setFamily(DeviceFamily(id)); });
    row->addWidget(segments);

    m_duoState = menuButton(QStringLiteral("duoState"), this);
    m_duoState->setToolTip(wtr("Duo auf- oder zuklappen (%1)")
                               .arg(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U).toString(QKeySequence::NativeText)));
    auto *states = new QActionGroup(m_duoState);
    m_duoState->menu()->addSection(wtr("Zustand"));
    for (const bool open : {false, true}) {
        QAction *action = m_duoState->menu()->addAction(open ? wtr("Aufgeklappt") : wtr("Zugeklappt"));
        action->setObjectName(open ? QStringLiteral("duoState.open") : QStringLiteral("duoState.folded"));
        action->setCheckable(true);
        // The stored value lets follow() recognise which of the two entries matches the model.
        action->setData(open);
        states->addAction(action);
        // triggered is not sent by setChecked(), so follow() can tick an entry without setting the
        // state again.
        connect(action, &QAction::triggered, this, [this, open] { m_model.device().setDuoOpen(open); });
    }
    row->addWidget(m_duoState);

    m_modelMenu = menuButton(QStringLiteral("modelMenu"), this);
    m_modelMenu->setToolTip(wtr("Modell wählen"));
    connect(m_modelMenu->menu(), &QMenu::aboutToShow, this, &DevicePicker::fillModelMenu);
    row->addWidget(m_modelMenu);

    m_rotate = new QToolButton(this);
    m_rotate->setObjectName(QStringLiteral("rotate"));
    m_rotate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_rotate->setIcon(SymbolIcon::icon(QStringLiteral("rotate.left"), ink));
    m_rotate->setText(wtr("Drehen"));
    m_rotate->setToolTip(
        wtr("Nach links drehen (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_Left).toString(QKeySequence::NativeText)));
    connect(m_rotate, &QToolButton::clicked, this, [this] { m_model.device().rotateLeft(); });
    row->addWidget(m_rotate);
    row->addStretch(1);
    // Measures the segments, the model menu and the rotate button, so all of them must be complete
    // by now.
    holdWidths();

    using Device = DeviceChoice::Field;
    watchFields(m_model.device(), {Device::family, Device::duoOpen, Device::modelIDs}, this, [this] { follow(); });
    follow();
}

QSize DevicePicker::sizeHint() const
{
    // The width is the one fixed by holdWidths(). The layout's own hint would leave out hidden
    // controls and so vary with the family.
    return {minimumWidth(), QWidget::sizeHint().height()};
}

void DevicePicker::holdWidths()
{
    // The second control is as wide as its widest label in any family, and
    // the picker as wide as its widest state: the toolbar centres the
    // picker, so a picker that changed width with the family would move the
    // segments under the pointer.
    QStringList labels{wtr("Zugeklappt"), wtr("Aufgeklappt")};
    for (const DeviceFamily family : DeviceFamilies::all()) {
        if (DevicePickerControls::of(family).second == DevicePickerControls::Second::model) {
            for (const DeviceModel &model : DeviceCatalog::models(family))
                labels << model.name;
        }
    }
    const QString shown = m_modelMenu->text();
    int slot = 0;
    // Each label is put into the real button and measured there, so font, style and menu arrow
    // count as they will when shown. The fold state button is built by the same helper and can
    // share the result. The text shown before is put back afterwards.
    for (const QString &label : labels) {
        m_modelMenu->setText(label);
        slot = std::max(slot, m_modelMenu->sizeHint().width());
    }
    m_modelMenu->setText(shown);
    m_duoState->setFixedWidth(slot);
    m_modelMenu->setFixedWidth(slot);
    const int spacing = layout()->spacing();
    // Counts one slot, as the two menus are never visible together, and the rotate button even
    // where it is hidden. Segments of 300, a slot of 150 and a rotate button of 90 make 300 + 8 +
    // 150 + 8 + 90 = 556.
    setFixedWidth(m_segments->sizeHint().width() + spacing + slot + spacing + m_rotate->sizeHint().width());
}

void DevicePicker::fillModelMenu()
{
    // Asked of the catalog anew each time the menu opens.
    QMenu *menu = m_modelMenu->menu();
    // Without clearing, each refill would append the models to those already listed.
    menu->clear();
    menu->addSection(wtr("Modell"));
    auto *group = new QActionGroup(menu);
    const QString current = m_model.device().currentModel().id;
    for (const DeviceModel &model : DeviceCatalog::models(m_model.device().family())) {
        QAction *action = menu->addAction(wtr("%1 · %2").arg(model.name, model.size));
        action->setObjectName(QStringLiteral("model:") + model.id);
        action->setCheckable(true);
        action->setChecked(model.id == current);
        group->addAction(action);
        // The handler outlives the loop, so it captures its own copy of the id and not a reference
        // to the catalog entry.
        const QString id = model.id;
        connect(action, &QAction::triggered, this, [this, id] { m_model.device().setModel(id); });
    }
}

void DevicePicker::follow()
{
    const DeviceFamily family = m_model.device().family();
    // Needs the constructor to have added a button under this id, which it does for each family in
    // DeviceFamilies::all(). The exclusive group unchecks the previous one.
    m_families->button(int(family))->setChecked(true);
    const DevicePickerControls controls = DevicePickerControls::of(family);
    // At most one of the two menus shows, since both conditions test the same value.
    m_duoState->setVisible(controls.second == DevicePickerControls::Second::duoState);
    m_modelMenu->setVisible(controls.second == DevicePickerControls::Second::model);
    m_rotate->setVisible(controls.rotate);
    const bool open = m_model.device().duoOpen();
    m_duoState->setText(open ? wtr("Aufgeklappt") : wtr("Zugeklappt"));
    for (QAction *action : m_duoState->menu()->actions()) {
        // The section title is also an action of the menu; it is not checkable and has no state to
        // compare, so it is passed over.
        if (action->isCheckable())
            action->setChecked(action->data().toBool() == open);
    }
    m_modelMenu->setText(m_model.device().currentModel().name);
    // Filled here as well as on opening, so the entries and the tick already match the family and
    // model before the menu is first shown.
    fillModelMenu();
}
