/*
 * Builds the settings dialog as four boxes and ties them to the saved settings, the sidebar lists,
 * the storefront list and the tip state. A handler writes the user's choice to the model and
 * leaves the other widgets alone. Changes come back through the field watches and the supporter
 * signal, whose follow methods rebuild texts and lists from the current values. The developer
 * field is the exception, being reset from the stored value on opening and after Return. The
 * device box is filled once at construction and has no watch.
 */
#include "window/SettingsWindow.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "catalog/StoreConfig.h"
#include "devices/AppleDeviceLibrary.h"
#include "devices/DeviceCatalog.h"
#include "window/SettingsRows.h"
#include "window/SupportState.h"
#include "window/SymbolIcon.h"
#include "window/WindowColors.h"
#include "window/WindowText.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kExampleDeveloper = QStringLiteral("1663000001");

// The size is scaled from the label's own font, so 10 points become 8.5. This needs a font sized
// in points, since pointSizeF() is -1 for one sized in pixels.
QLabel *footer(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// An example developer page on the configured store's host.
QString exampleDeveloperPage()
{
    // Only the scheme, host and port come from the configured base; its path and query are
    // dropped. A base without a port gives -1, which setPort() takes as no port, and a missing
    // scheme becomes https.
    const QUrl base = StoreConfig::catalogBase();
    QUrl url;
    url.setScheme(base.scheme().isEmpty() ? QStringLiteral("https") : base.scheme());
    url.setHost(base.host());
    url.setPort(base.port());
    url.setPath(QStringLiteral("/de/developer/…/id") + kExampleDeveloper);
    return url.toString();
}

// The object name goes to the text label, so a lookup by name finds the words, while the returned
// holder shows or hides icon and text together.
QWidget *symbolLine(const QString &symbol, const QString &text, QColor color, QWidget *parent, const QString &name)
{
    auto *holder = new QWidget(parent);
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(holder);
    icon->setPixmap(SymbolIcon::pixmap(symbol, color, 14));
    auto *label = new QLabel(text, holder);
    label->setObjectName(name);
    WindowColors::setText(label, color);
    line->addWidget(icon);
    line->addWidget(label, 1);
    return holder;
}

} // namespace

SettingsWindow::SettingsWindow(AppModel &model, SupportState &support, QWidget *parent)
    : QDialog(parent), m_model(model), m_support(support)
{
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(wtr("Einstellungen"));
    setFixedWidth(formWidth);
    auto *column = new QVBoxLayout(this);

    // Deine Apps
    auto *apps = new QGroupBox(wtr("Deine Apps"), this);
    auto *appsForm = new QFormLayout;
    m_developer = new QLineEdit(apps);
    m_developer->setObjectName(QStringLiteral("settings.developer"));
    m_developer->setPlaceholderText(kExampleDeveloper);
    m_developerName = new QLabel(apps);
    m_developerName->setObjectName(QStringLiteral("settings.developerName"));
    m_appCount = new QLabel(apps);
    m_appCount->setObjectName(QStringLiteral("settings.appCount"));
    appsForm->addRow(wtr("Entwickler-ID oder Link"), m_developer);
    appsForm->addRow(wtr("Entwickler"), m_developerName);
    appsForm->addRow(wtr("Apps"), m_appCount);
    auto *appsColumn = new QVBoxLayout(apps);
    appsColumn->addLayout(appsForm);
    appsColumn->addWidget(footer(wtr("Die ID steht im Link deiner Entwicklerseite, z. B. %1. Alternativ in der "
                                     "Seitenleiste per Rechtsklick auf eine App.")
                                     .arg(exampleDeveloperPage()),
                                 apps));
    column->addWidget(apps);

    // Standard beim Start
    auto *start = new QGroupBox(wtr("Standard beim Start"), this);
    auto *startForm = new QFormLayout(start);
    m_storefront = new QComboBox(start);
    m_storefront->setObjectName(QStringLiteral("settings.storefront"));
    m_language = new QComboBox(start);
    m_language->setObjectName(QStringLiteral("settings.language"));
    startForm->addRow(wtr("Land"), m_storefront);
    startForm->addRow(wtr("Sprache"), m_language);
    column->addWidget(start);

    // Gerätedaten
    auto *devices = new QGroupBox(wtr("Gerätedaten"), this);
    auto *devicesColumn = new QVBoxLayout(devices);
    auto *devicesForm = new QFormLayout;
    AppleDeviceLibrary &library = AppleDeviceLibrary::shared();
    int simulatorModels = 0;
    // Adds 1 for a model that has a simulator name and 0 for one without, which gives the total
    // the source line counts against.
    for (const DeviceModel &m : DeviceCatalog::models())
        simulatorModels += m.simulatorName.has_value();
    // An empty path needs its own test because QDir reads it as the current directory, which would
    // pass for a profiles folder.
    const bool folder = QDir(library.profilesURL()).exists() && !library.profilesURL().isEmpty();
    const SettingsRows::SourceLine source =
        SettingsRows::deviceSource(folder, folder ? library.xcodeModelCount(DeviceCatalog::models()) : 0, simulatorModels);
    devicesForm->addRow(wtr("Quelle"),
                        symbolLine(source.symbol, source.text, source.xcode ? WindowColors::green : WindowColors::orange, devices,
                                   QStringLiteral("settings.source")));
    devicesColumn->addLayout(devicesForm);
    devicesColumn->addWidget(footer(wtr("Displaygrößen, Displaymasken und Gerätehüllen liest Vitrolan aus den "
                                        "Simulatorprofilen des installierten Xcode. Ohne Xcode zeichnet es die Geräte "
                                        "aus eingebauten Maßen."),
                                    devices));
    column->addWidget(devices);

    // Unterstützen
    m_supportBox = new QGroupBox(wtr("Unterstützen"), this);
    m_supportBox->setObjectName(QStringLiteral("settings.support"));
    auto *supportColumn = new QVBoxLayout(m_supportBox);
    m_thanks = symbolLine(QStringLiteral("heart.fill"), wtr("Danke – du unterstützt Vitrolan."), WindowColors::pink, m_supportBox,
                          QStringLiteral("settings.thanks"));
    supportColumn->addWidget(m_thanks);
    m_supportButton = new QPushButton(m_supportBox);
    m_supportButton->setObjectName(QStringLiteral("settings.supportButton"));
    m_supportButton->setFlat(true);
    m_supportButton->setIcon(SymbolIcon::icon(QStringLiteral("heart"), palette().color(QPalette::Link)));
    supportColumn->addWidget(m_supportButton, 0, Qt::AlignLeft);
    supportColumn->addWidget(footer(wtr("Vitrolan ist kostenlos. Über den Link kannst du einen frei wählbaren "
                                        "Betrag per Apple Pay oder Karte geben."),
                                    m_supportBox));
    column->addWidget(m_supportBox);

    connect(m_developer, &QLineEdit::returnPressed, this, &SettingsWindow::applyDeveloper);
    connect(m_supportButton, &QPushButton::clicked, this, [this] { m_support.openSupportPage(); });
    // activated() comes only from a choice by the user, not from clear() or setCurrentIndex(), so
    // refilling the boxes in followStorefronts() does not write to the settings.
    connect(m_storefront, &QComboBox::activated, this,
            [this](int index) { m_model.settings().setDefaultStorefront(m_storefront->itemData(index).toString()); });
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        // The country default carries a null value and is stored as no language, not as an empty
        // text.
        const QVariant tag = m_language->itemData(index);
        m_model.settings().setDefaultLanguage(tag.isNull() ? std::nullopt : std::optional<QString>(tag.toString()));
    });
    using Settings = SavedSettings::Field;
    const auto followDeveloperNow = [this] { followDeveloper(); };
    const auto followStorefrontsNow = [this] { followStorefronts(); };
    watchFields(m_model.settings(), {Settings::developerID}, this, followDeveloperNow);
    watchFields(m_model.lists(), {SidebarLists::Field::developerName, SidebarLists::Field::ownApps}, this, followDeveloperNow);
    watchFields(m_model.store(), {StoreChoice::Field::storefronts}, this, followStorefrontsNow);
    // The default storefront decides which languages are offered, so changing it must refill the
    // language box too.
    watchFields(m_model.settings(), {Settings::defaultStorefront, Settings::defaultLanguage}, this, followStorefrontsNow);
    connect(&m_support, &SupportState::isSupporterChanged, this, &SettingsWindow::followSupport);
    // The connections above report later changes; without these first calls the labels and boxes
    // would stay empty until one came.
    followDeveloper();
    followStorefronts();
    followSupport();
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as a return from the minimised state, keeps what is being typed.
    if (event->spontaneous())
        return;
    // An edit that was not submitted is dropped when the window closes.
    m_developer->setText(m_model.settings().developerID());
    // Asked for at every opening by the program; new storefronts reach the boxes through the watch
    // on that field.
    m_model.loadStorefronts();
}

// The field is read back from the settings, so a pasted developer page link turns into the
// identifier that was stored from it.
void SettingsWindow::applyDeveloper()
{
    m_model.setDeveloperID(SettingsRows::developerToStore(m_developer->text()));
    m_developer->setText(m_model.settings().developerID());
}

void SettingsWindow::followDeveloper()
{
    m_developerName->setText(SettingsRows::developerLine(m_model.settings().developerID(), m_model.lists().developerName()));
    m_appCount->setText(QString::number(m_model.lists().ownApps().size()));
}

void SettingsWindow::followStorefronts()
{
    // Emptying the box loses its selection, so the index is found again from the stored value;
    // count() before an item is added is the index it will get. With no language stored, current
    // is a null QVariant and equals the value of the first language option, so the country default
    // is selected. The index is set after the loop because addItem() on an empty box selects the
    // first item by itself.
    auto fill = [](QComboBox *box, const QList<SettingsRows::Option> &options, const QVariant &current) {
        box->clear();
        int selected = -1;
        for (const SettingsRows::Option &option : options) {
            const QVariant value = option.value ? QVariant(*option.value) : QVariant();
            if (value == current)
                selected = box->count();
            box->addItem(option.text, value);
        }
        // A stored value that is not offered shows as no selection.
        box->setCurrentIndex(selected);
    };
    fill(m_storefront, SettingsRows::storefrontOptions(m_model.store().storefronts()), m_model.settings().defaultStorefront());
    const std::optional<QString> &language = m_model.settings().defaultLanguage();
    fill(m_language, SettingsRows::languageOptions(m_model.store().storefronts(), m_model.settings().defaultStorefront()),
         language ? QVariant(*language) : QVariant());
}

void SettingsWindow::followSupport()
{
    // Hiding the box hides its children with it; the thanks line and the button text are still
    // kept current underneath.
    m_supportBox->setVisible(m_support.isAvailable());
    m_thanks->setVisible(m_support.isSupporter());
    m_supportButton->setText(SettingsRows::supportButton(m_support.isSupporter()));
}
