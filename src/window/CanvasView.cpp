/*
 * Builds the canvas pages once and then only switches between them. The constructor creates the
 * pages, subscribes follow() to the model fields that matter and calls it once for the first
 * state. From then on follow() reads the model afresh at each change and sets the page, the error
 * text and the comparison banner. The buttons never touch the pages themselves: they act on the
 * model, and its change leads back to follow(). The banner belongs to no layout, so it is placed
 * by hand over the stage.
 */
#include "window/CanvasView.h"
#include "window/WindowText.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "window/DeviceStage.h"
#include "window/SymbolIcon.h"
#include "window/WindowColors.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The comparison banner's capsule.
class Capsule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset of half a unit keeps the ring, which is drawn centred on the path, inside the
        // widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        // A radius of half the height turns both ends into semicircles.
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        QColor fill = palette().color(QPalette::Window);
        fill.setAlphaF(0.92f);
        p.fillPath(path, fill);
        QColor ring = palette().color(QPalette::WindowText);
        ring.setAlphaF(0.2f);
        p.setPen(QPen(ring, 0.5));
        p.drawPath(path);
    }
};

// A headline with its symbol and a description, centred: what the canvas
// shows where content is unavailable.
QWidget *unavailable(const QString &symbol, const QString &title, QLabel *description, QWidget *parent)
{
    // The column is left open at the bottom: the caller appends its own widgets and then a closing
    // stretch, which balances the one added first here and centres the whole.
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->addStretch(1);
    auto *icon = new QLabel(page);
    icon->setPixmap(SymbolIcon::pixmap(symbol, WindowColors::muted(page), 44));
    icon->setAlignment(Qt::AlignHCenter);
    column->addWidget(icon);
    auto *headline = new QLabel(title, page);
    QFont big = headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setWeight(QFont::Bold);
    headline->setFont(big);
    headline->setAlignment(Qt::AlignHCenter);
    column->addWidget(headline);
    // The caller creates the label without a parent and may keep a pointer to it for later
    // changes; from here on the page owns it.
    description->setParent(page);
    description->setAlignment(Qt::AlignHCenter);
    description->setWordWrap(true);
    description->setMaximumWidth(440);
    WindowColors::setText(description, WindowColors::muted(page));
    // Centred by stretches, not by an alignment flag: an aligned item gets
    // its preferred width but a height worked out for the full column width,
    // which cuts a wrapped text after its first line.
    auto *middle = new QHBoxLayout;
    middle->addStretch(1);
    // With 100 against 1 on each side the label takes nearly the full width until it reaches its
    // maximum of 440; the stretches share what is left over.
    middle->addWidget(description, 100);
    middle->addStretch(1);
    column->addLayout(middle);
    return page;
}

} // namespace

CanvasView::CanvasView(AppModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("canvas"));
    setAutoFillBackground(true);
    m_pages = new QStackedLayout(this);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_welcome = makeWelcome();
    m_stagePage = new QWidget(this);
    m_stage = new DeviceStage(model, m_stagePage);
    auto *stageLayout = new QVBoxLayout(m_stagePage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    stageLayout->addWidget(m_stage);
    // Needs m_stagePage to exist, since that is the banner's parent. Being its child also means
    // the banner disappears whenever another page is current.
    m_banner = makeBanner();
    m_loading = makeLoading(true);
    m_waiting = makeLoading(false);
    m_error = makeError();
    for (QWidget *page : {m_welcome, m_stagePage, m_loading, m_error, m_waiting})
        m_pages->addWidget(page);

    using Loaded = ProductLoad::Field;
    const auto followNow = [this] { follow(); };
    watchFields(m_model.store(), {StoreChoice::Field::selectedApp}, this, followNow);
    watchFields(m_model.loaded(), {Loaded::product, Loaded::loading, Loaded::error}, this, followNow);
    watchFields(m_model.view(), {ViewOptions::Field::compare}, this, followNow);
    // Must come after all pages and the banner are built, because follow() uses them without
    // checking.
    follow();
}

QWidget *CanvasView::makeWelcome()
{
    auto *description = new QLabel(wtr("Suche links im App Store, oder hinterlege deine Entwickler-ID – dann stehen "
                                       "deine Apps direkt in der Seitenleiste."));
    QWidget *page = unavailable(QStringLiteral("app.badge.checkmark"), wtr("Wähle eine App"), description, this);
    page->setObjectName(QStringLiteral("canvas.welcome"));
    // The settings link and the tip note come with the settings window.
    m_welcomeActions = new QWidget(page);
    m_welcomeActions->setObjectName(QStringLiteral("canvas.welcome.actions"));
    auto *actions = new QVBoxLayout(m_welcomeActions);
    actions->setContentsMargins(0, 0, 0, 0);
    // The cast relies on unavailable() giving its page a QVBoxLayout. Changing the layout there
    // means changing this and makeError() as well.
    auto *column = static_cast<QVBoxLayout *>(page->layout());
    column->addWidget(m_welcomeActions, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget *CanvasView::makeLoading(bool labelled)
{
    auto *page = new QWidget(this);
    page->setObjectName(labelled ? QStringLiteral("canvas.loading") : QStringLiteral("canvas.waiting"));
    auto *column = new QVBoxLayout(page);
    column->addStretch(1);
    auto *bar = new QProgressBar(page);
    // An empty range puts the bar into its busy state, without a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedWidth(160);
    column->addWidget(bar, 0, Qt::AlignHCenter);
    if (labelled) {
        auto *label = new QLabel(wtr("Lade aus dem App Store …"), page);
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }
    column->addStretch(1);
    return page;
}

QWidget *CanvasView::makeError()
{
    // Created here and not inside unavailable(), so that follow() can replace the text at each
    // change.
    m_errorText = new QLabel;
    m_errorText->setObjectName(QStringLiteral("canvas.error.text"));
    // Markup characters in an error message are shown as they are, not interpreted.
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QWidget *page = unavailable(QStringLiteral("exclamationmark.triangle"), wtr("App nicht geladen"), m_errorText, this);
    page->setObjectName(QStringLiteral("canvas.error"));
    auto *retry = new QPushButton(wtr("Erneut versuchen"), page);
    retry->setObjectName(QStringLiteral("canvas.retry"));
    connect(retry, &QPushButton::clicked, this, [this] {
        // Every press loads; the model keeps only the newest result.
        QTimer::singleShot(0, &m_model, [model = &m_model] { model->load(); });
    });
    auto *column = static_cast<QVBoxLayout *>(page->layout());
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget *CanvasView::makeBanner()
{
    auto *banner = new Capsule(m_stagePage);
    banner->setObjectName(QStringLiteral("canvas.banner"));
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    m_bannerIcon = new QLabel(banner);
    m_bannerText = new QLabel(banner);
    m_bannerText->setObjectName(QStringLiteral("canvas.banner.text"));
    auto *close = new QToolButton(banner);
    close->setObjectName(QStringLiteral("canvas.banner.close"));
    close->setAutoRaise(true);
    close->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), WindowColors::muted(banner), 14));
    close->setToolTip(wtr("Vergleich beenden"));
    // Does not hide the banner directly; the change of the compare field brings follow() round,
    // which does.
    connect(close, &QToolButton::clicked, this, [this] { m_model.setCompare(CompareMode::off); });
    row->addWidget(m_bannerIcon);
    row->addWidget(m_bannerText);
    row->addWidget(close);
    return banner;
}

// Can run at any time and as often as needed, since it derives everything from the model's present
// values and carries over nothing from the previous state.
void CanvasView::follow()
{
    m_state = CanvasStates::of(m_model);
    switch (m_state) {
    case CanvasState::welcome:
        m_pages->setCurrentWidget(m_welcome);
        break;
    case CanvasState::stage:
        m_pages->setCurrentWidget(m_stagePage);
        break;
    case CanvasState::loading:
        m_pages->setCurrentWidget(m_loading);
        break;
    case CanvasState::error:
        m_pages->setCurrentWidget(m_error);
        break;
    case CanvasState::waiting:
        m_pages->setCurrentWidget(m_waiting);
        break;
    }
    // Set in every state, so an error that has gone also clears its old text.
    m_errorText->setText(m_model.loaded().error().value_or(QString()));

    const CompareMode mode = m_model.view().compare();
    // Depends on the compare mode alone. On pages other than the stage the hidden parent keeps the
    // banner out of sight.
    m_banner->setVisible(mode != CompareMode::off);
    if (mode != CompareMode::off) {
        const bool languages = mode == CompareMode::languages;
        m_bannerIcon->setPixmap(SymbolIcon::pixmap(languages ? QStringLiteral("globe") : QStringLiteral("rectangle.split.3x1"),
                                                   palette().color(QPalette::WindowText), 16));
        m_bannerText->setText(languages ? wtr("Vergleich: alle Sprachen des Landes") : wtr("Vergleich: alle Modelle"));
        // Comes after the icon and text are set, because the banner's width, and with it the
        // centred position, depends on them.
        placeBanner();
        // The stage is a sibling within the same page and would otherwise be able to cover the
        // banner.
        m_banner->raise();
    }
}

void CanvasView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout looks after the banner, so each new width has to centre it again.
    placeBanner();
}

void CanvasView::placeBanner()
{
    // Over the stage's top edge, 10 points down, taking no room from it.
    m_banner->adjustSize();
    // The page fills the canvas without margins, so the canvas width serves for positions within
    // the page. A banner 300 wide on a canvas of 900 lands at x 300.
    m_banner->move((width() - m_banner->width()) / 2, 10);
}
