#include "window/MainToolbar.h"
#include "window/WindowText.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "window/DevicePicker.h"
#include "window/MenuButton.h"
#include "window/ShareAddress.h"
#include "window/StorefrontButton.h"
#include "window/SymbolIcon.h"
#include "window/ToolbarPlacement.h"
#include "window/ToolbarSymbols.h"
#include "window/WindowMenus.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QSizePolicy>
#include <QToolButton>

#include <algorithm>

// The room in front of the device picker that places it (its width comes
// from ToolbarPlacement). It gives way before anything else when the toolbar
// narrows, so no command ever overflows, even for the moment until the
// toolbar places the picker anew.
class LeadSpace : public QWidget {
public:
    explicit LeadSpace(QWidget *parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred); }
    void setWidth(int width)
    {
        if (width == m_width)
            return;
        m_width = width;
        updateGeometry();
    }
    QSize sizeHint() const override { return {m_width, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    int m_width = 0;
};

namespace {

QWidget *stretch(QWidget *parent)
{
    auto *spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

template <typename Button = QToolButton>
Button *item(const QString &objectName, const QString &text, const QString &help, QWidget *parent)
{
    auto *button = new Button(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(help);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

} // namespace

MainToolbar::MainToolbar(AppModel &model, QWidget *parent) : QToolBar(parent), m_model(model)
{
    setObjectName(QStringLiteral("mainToolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(18, 18));

    m_lead = new LeadSpace(this);
    addWidget(m_lead);
    m_picker = new DevicePicker(model, this);
    addWidget(m_picker);
    addWidget(stretch(this));
    m_storefront = new StorefrontButton(model, this);
    addWidget(m_storefront);

    m_appearance = item<MenuButton>(QStringLiteral("toolbar.appearance"), wtr("Erscheinungsbild"),
                                    wtr("Hell oder dunkel im Gerät (die App folgt dem System)"), this);
    auto *appearanceMenu = new QMenu(m_appearance);
    WindowMenus::addAppearanceSection(appearanceMenu, model, true);
    WindowMenus::addTextSizeMenu(appearanceMenu, model);
    m_appearance->setMenu(appearanceMenu);
    addWidget(m_appearance);

    m_compare = item<MenuButton>(QStringLiteral("toolbar.compare"), wtr("Vergleichen"),
                                 wtr("Modelle oder Sprachen nebeneinander zeigen"), this);
    auto *compareMenu = new QMenu(m_compare);
    WindowMenus::addCompareSection(compareMenu, model, true);
    m_compare->setMenu(compareMenu);
    addWidget(m_compare);

    // The share sheet's stand-in: copy the address or open it.
    m_share = item<MenuButton>(QStringLiteral("toolbar.share"), wtr("Teilen"), wtr("Link zur App teilen"), this);
    auto *shareMenu = new QMenu(m_share);
    QAction *copy = shareMenu->addAction(wtr("Link kopieren"));
    copy->setObjectName(QStringLiteral("share.copy"));
    connect(copy, &QAction::triggered, this, [this] {
        if (const auto url = sharedPage())
            QGuiApplication::clipboard()->setText(url->toString());
    });
    QAction *open = shareMenu->addAction(wtr("Im Browser öffnen"));
    open->setObjectName(QStringLiteral("share.open"));
    connect(open, &QAction::triggered, this, [this] {
        if (const auto url = sharedPage())
            QDesktopServices::openUrl(*url);
    });
    m_share->setMenu(shareMenu);
    m_share->setIcon(SymbolIcon::icon(QStringLiteral("square.and.arrow.up"), palette().color(QPalette::ButtonText), 18));
    m_shareAction = addWidget(m_share);

    m_inspector = item(QStringLiteral("toolbar.inspector"), wtr("Inspektor"),
                       wtr("Herkunft der Daten ein- oder ausblenden (%1)")
                           .arg(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I).toString(QKeySequence::NativeText)),
                       this);
    m_inspector->setIcon(SymbolIcon::icon(QStringLiteral("sidebar.trailing"), palette().color(QPalette::ButtonText), 18));
    connect(m_inspector, &QToolButton::clicked, this,
            [this] { m_model.view().setShowInspector(!m_model.view().showInspector()); });
    addWidget(m_inspector);

    const auto followNow = [this] { follow(); };
    watchFields(m_model.view(), {ViewOptions::Field::deviceAppearance, ViewOptions::Field::compare}, this, followNow);
    watchFields(m_model.store(), {StoreChoice::Field::selectedApp}, this, followNow);
    follow();
}

void MainToolbar::follow()
{
    const QColor ink = palette().color(QPalette::ButtonText);
    const QString appearance = ToolbarSymbols::appearance(m_model.view().deviceAppearance());
    m_appearance->setIcon(SymbolIcon::icon(appearance, ink, 18));
    m_appearance->setProperty("symbol", appearance);
    const QString compare = ToolbarSymbols::compare(m_model.view().compare());
    m_compare->setIcon(SymbolIcon::icon(compare, ink, 18));
    m_compare->setProperty("symbol", compare);
    m_shareAction->setVisible(sharedPage().has_value());
}

bool MainToolbar::event(QEvent *event)
{
    // A layout request follows every change of an item's size (the
    // storefront's label, the share menu coming and going); the row has been
    // laid out by the time it arrives here.
    const bool handled = QToolBar::event(event);
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return handled;
}

void MainToolbar::resizeEvent(QResizeEvent *event)
{
    QToolBar::resizeEvent(event);
    arrange();
}

void MainToolbar::arrange()
{
    const QLayout *row = layout();
    const QMargins margins = row->contentsMargins();
    ToolbarPlacement::Row measures;
    measures.width = width() - margins.left() - margins.right();
    measures.spacing = row->spacing();
    // Each item is as wide as the toolbar lays it out: its size hint, but
    // never below its minimum.
    const auto laidOut = [](const QWidget *item) { return std::max(item->sizeHint().width(), item->minimumSizeHint().width()); };
    measures.picker = laidOut(m_picker);
    // The share menu's room is kept while it is away, so that selecting an
    // app moves nothing either.
    for (const QWidget *command : {static_cast<QWidget *>(m_appearance), static_cast<QWidget *>(m_compare),
                                   static_cast<QWidget *>(m_share), static_cast<QWidget *>(m_inspector)})
        measures.commands += measures.spacing + laidOut(command);
    measures.storefront = m_storefront->fullWidth();
    measures.storefrontReserve = m_storefront->reservedWidth();
    const ToolbarPlacement::Placement placement = ToolbarPlacement::place(measures);
    m_lead->setWidth(placement.lead);
    m_storefront->setShortLabel(placement.storefrontShort);
    // Laid out again at once with what changed, so the row never shows a
    // moment of the old places (or of commands in the overflow menu).
    layout()->activate();
}

std::optional<QUrl> MainToolbar::sharedPage() const
{
    const std::optional<AppRef> &app = m_model.store().selectedApp();
    return app ? ShareAddress::productPage(app->id) : std::nullopt;
}
