/*
 * Builds the support prompt, the thanks dialog and a small note with a link, which all act through
 * one shared SupportState. The widgets store no answer themselves: buttons, Escape and the close
 * button each call the state, and the note shows or hides itself by what the state says. The state
 * is held by reference and must outlive all three.
 */
#include "window/SupportDialogs.h"

#include "window/SupportState.h"
#include "window/SymbolIcon.h"
#include "window/WindowColors.h"
#include "window/WindowText.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives the dialog its layout with icon and heading and returns the column, so the caller can add
// its own parts below. The width is fixed, so wrapped texts make the dialog taller, not wider.
// Call it once per dialog, as a widget takes only one layout.
QVBoxLayout *sheet(QDialog *dialog, int width, const QString &symbol, int symbolSize, const QString &title)
{
    dialog->setFixedWidth(width);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(16);
    auto *icon = new QLabel(dialog);
    icon->setPixmap(SymbolIcon::pixmap(symbol, WindowColors::pink, symbolSize));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto *heading = new QLabel(title, dialog);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    column->addWidget(heading);
    return column;
}

QLabel *secondaryText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // A palette role instead of a fixed colour lets the text follow the theme.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

// Offers three answers, none of which closes the dialog directly or sets a dialog result; they
// only tell the state.
SupportPromptDialog::SupportPromptDialog(SupportState &support, QWidget *parent) : QDialog(parent), m_support(support)
{
    setObjectName(QStringLiteral("supportPrompt"));
    setWindowTitle(wtr("Gefällt dir Vitrolan?"));
    QVBoxLayout *column = sheet(this, sheetWidth, QStringLiteral("heart.circle.fill"), 52, wtr("Gefällt dir Vitrolan?"));
    column->addWidget(secondaryText(wtr("Vitrolan ist kostenlos und ohne Werbung. Wenn dir die App hilft, freue ich "
                                        "mich über eine Unterstützung in beliebiger Höhe – per Apple Pay oder Karte."),
                                    this));
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    auto *supportButton = new QPushButton(SymbolIcon::icon(QStringLiteral("heart.fill"), Qt::white), wtr("Unterstützen"), this);
    supportButton->setObjectName(QStringLiteral("supportPrompt.support"));
    supportButton->setDefault(true);
    supportButton->setAutoDefault(true);
    supportButton->setMinimumHeight(32);
    auto *already = new QPushButton(wtr("Ich habe schon unterstützt"), this);
    already->setObjectName(QStringLiteral("supportPrompt.already"));
    already->setFlat(true);
    // Push buttons in a dialog are auto-default and would take over Enter when focused. Switched
    // off here and for the next button, Enter stays with the support button; Space still presses
    // the focused one.
    already->setAutoDefault(false);
    auto *later = new QPushButton(wtr("Später"), this);
    later->setObjectName(QStringLiteral("supportPrompt.later"));
    later->setFlat(true);
    later->setAutoDefault(false);
    buttons->addWidget(supportButton);
    buttons->addWidget(already, 0, Qt::AlignHCenter);
    buttons->addWidget(later, 0, Qt::AlignHCenter);
    column->addLayout(buttons);

    // All three answers call promptHandled(). This one also opens the support page but does not
    // mark the user as a supporter, since opening the page proves no payment; only the second
    // answer does that.
    connect(supportButton, &QPushButton::clicked, this, [this] {
        m_support.openSupportPage();
        m_support.promptHandled();
    });
    connect(already, &QPushButton::clicked, this, [this] {
        m_support.promptHandled();
        m_support.markSupporter(true);
    });
    connect(later, &QPushButton::clicked, this, [this] { m_support.promptHandled(); });
}

// QDialog calls this for Escape. The base version is not called, so the key press alone does not
// hide the dialog.
void SupportPromptDialog::reject()
{
    // Escape answers "Später".
    m_support.promptHandled();
}

// QDialog's own handler would call reject(), which counts as an answer here. Accepting the event
// directly lets the window close and only takes back the request to show the prompt.
void SupportPromptDialog::closeEvent(QCloseEvent *event)
{
    // The title bar's close button: no answer is stored.
    event->accept();
    m_support.setShowPrompt(false);
}

SupportThanksDialog::SupportThanksDialog(SupportState &support, QWidget *parent) : QDialog(parent), m_support(support)
{
    setObjectName(QStringLiteral("supportThanks"));
    setWindowTitle(wtr("Danke für deine Unterstützung!"));
    QVBoxLayout *column = sheet(this, sheetWidth, QStringLiteral("heart.fill"), 48, wtr("Danke für deine Unterstützung!"));
    column->addWidget(secondaryText(wtr("Vitrolan fragt dich nicht mehr danach."), this));
    auto *close = new QPushButton(wtr("Schließen"), this);
    close->setObjectName(QStringLiteral("supportThanks.close"));
    close->setDefault(true);
    column->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// The button's accept(), Escape and the title bar's close button all end in done(), so the flag is
// reset here once for every way out. The base call comes first, so the dialog is already hidden
// when the state changes.
void SupportThanksDialog::done(int result)
{
    QDialog::done(result);
    m_support.setShowThanks(false);
}

// Needs a parent in practice: follow() may make it visible at once, and a widget without a parent
// would then appear as a window of its own.
SupportNote::SupportNote(SupportState &support, QWidget *parent) : QWidget(parent), m_support(support)
{
    setObjectName(QStringLiteral("supportNote"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 24, 0, 0);
    row->setSpacing(6);
    auto *text = new QLabel(wtr("Vitrolan ist kostenlos."), this);
    text->setForegroundRole(QPalette::PlaceholderText);
    auto *link = new QPushButton(SymbolIcon::icon(QStringLiteral("heart.fill"), palette().color(QPalette::Link)),
                                 wtr("Unterstützen"), this);
    link->setObjectName(QStringLiteral("supportNote.link"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    row->addWidget(text);
    row->addWidget(link);
    connect(link, &QPushButton::clicked, this, [this] { m_support.openSupportPage(); });
    // A change of supporter status shows or hides the note while its window is open. Availability
    // has no connection here; it is read again only when follow() runs.
    connect(&m_support, &SupportState::isSupporterChanged, this, &SupportNote::follow);
    follow();
}

void SupportNote::follow()
{
    // Both conditions must hold: no link where support is not available, and none for someone who
    // already supports.
    setVisible(m_support.isAvailable() && !m_support.isSupporter());
}
