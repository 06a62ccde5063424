#include "window/MainToolbar.h"
#include "window/WindowText.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "window/DevicePicker.h"
#include "window/MenuButton.h"
#include "window/ShareAddress.h"
#include "window/StorefrontButton.h"
#include "window/SymbolIcon.h"
#include "window/ToolbarSymbols.h"
#include "window/WindowMenus.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QSizePolicy>
#include <QToolButton>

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

    addWidget(stretch(this));
    addWidget(new DevicePicker(model, this));
    addWidget(stretch(this));
    addWidget(new StorefrontButton(model, this));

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

    QToolButton *inspector = item(QStringLiteral("toolbar.inspector"), wtr("Inspektor"),
                                  wtr("Herkunft der Daten ein- oder ausblenden (%1)")
                                      .arg(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I).toString(QKeySequence::NativeText)),
                                  this);
    inspector->setIcon(SymbolIcon::icon(QStringLiteral("sidebar.trailing"), palette().color(QPalette::ButtonText), 18));
    connect(inspector, &QToolButton::clicked, this, [this] { m_model.view().setShowInspector(!m_model.view().showInspector()); });
    addWidget(inspector);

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

std::optional<QUrl> MainToolbar::sharedPage() const
{
    const std::optional<AppRef> &app = m_model.store().selectedApp();
    return app ? ShareAddress::productPage(app->id) : std::nullopt;
}
