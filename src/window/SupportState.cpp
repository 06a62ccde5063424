/*
 * Keeps the tip state in memory, copies its lasting parts to the settings and decides when the
 * prompt comes up. A counted launch raises the counter, tests the due rule and, if it holds,
 * schedules a second test that raises the prompt flag. Answering the prompt stores the time from
 * which the next interval runs, while a thanks address marks the user a supporter, after which the
 * due rule no longer holds.
 */
#include "window/SupportState.h"

#include "window/SupportLink.h"

#include <QDesktopServices>
#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace {
const QString kIsSupporter = QStringLiteral("supportIsSupporter");
const QString kLaunchCount = QStringLiteral("supportLaunchCount");
const QString kLastPrompt = QStringLiteral("supportLastPrompt");
const QString kSupportedAt = QStringLiteral("supportSupportedAt");
} // namespace

SupportState::Services SupportState::Services::standard()
{
    Services s;
    s.linkText = SupportLink::builtIn();
    // Only the variable's presence matters: set to an empty value, it still stops the counting.
    s.countLaunches = !qEnvironmentVariableIsSet("VITROLAN_APPEARANCE");
    s.now = [] { return QDateTime::currentDateTimeUtc(); };
    s.schedule = [](int ms, std::function<void()> work) { QTimer::singleShot(ms, std::move(work)); };
    s.open = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    return s;
}

SupportState::SupportState(QSettings *settings, Services services, QObject *parent)
    : QObject(parent), m_settings(settings), m_services(std::move(services))
{
    m_isSupporter = m_settings->value(kIsSupporter, false).toBool();
    m_launchCount = m_settings->value(kLaunchCount, 0).toInt();
}

std::optional<QUrl> SupportState::url() const
{
    return SupportLink::parse(m_services.linkText);
}

void SupportState::setShowPrompt(bool show)
{
    if (m_showPrompt == show)
        return;
    m_showPrompt = show;
    Q_EMIT showPromptChanged();
}

void SupportState::setShowThanks(bool show)
{
    if (m_showThanks == show)
        return;
    m_showThanks = show;
    Q_EMIT showThanksChanged();
}

void SupportState::openSupportPage()
{
    if (const std::optional<QUrl> link = url(); link && m_services.open)
        m_services.open(*link);
}

bool SupportState::isDue(bool available, bool supporter, int launchCount, const QVariant &lastPrompt, const QDateTime &now)
{
    if (!available || supporter || launchCount < launchesBeforePrompt)
        return false;
    if (lastPrompt.typeId() != QMetaType::QDateTime || !lastPrompt.toDateTime().isValid())
        return true;
    // The interval is 1,209,600 seconds, and exactly that many is already due. A stored time ahead
    // of the clock gives a negative difference, so the prompt waits until the interval after that
    // time has passed.
    return lastPrompt.toDateTime().secsTo(now) >= promptIntervalSeconds;
}

bool SupportState::shouldPrompt() const
{
    return isDue(isAvailable(), m_isSupporter, m_launchCount, m_settings->value(kLastPrompt), m_services.now());
}

void SupportState::appDidLaunch()
{
    if (!m_services.countLaunches)
        return;
    ++m_launchCount;
    m_settings->setValue(kLaunchCount, m_launchCount);
    Q_EMIT launchCountChanged();
    if (!shouldPrompt())
        return;
    // The timer is not tied to this object, so the guarded pointer turns null if the state is
    // destroyed during the wait.
    QPointer<SupportState> self(this);
    m_services.schedule(promptDelayMs, [self] {
        // Asked again: a tip may have arrived during the wait.
        if (self && self->shouldPrompt())
            self->setShowPrompt(true);
    });
}

void SupportState::handle(const QString &address)
{
    if (SupportLink::isThanks(address))
        markSupporter(true);
}

void SupportState::promptHandled()
{
    m_settings->setValue(kLastPrompt, m_services.now());
    setShowPrompt(false);
}

void SupportState::markSupporter(bool showThanks)
{
    if (!m_isSupporter) {
        m_isSupporter = true;
        Q_EMIT isSupporterChanged();
    }
    // Written on every call, also for a user already marked, so the stored time is that of the
    // latest call. The signal above comes only with the first change.
    m_settings->setValue(kIsSupporter, true);
    m_settings->setValue(kSupportedAt, m_services.now());
    setShowPrompt(false);
    if (showThanks)
        setShowThanks(true);
}
