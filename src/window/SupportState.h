#pragma once

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <optional>

class QSettings;

// The state behind every tip surface: whether a tip link exists, whether the
// user has supported, the counted launches, when the prompt is due, the
// prompt and thanks flags the window shows, and the "vitrolan:" address with
// which the tip page reports a tip. It locks nothing.
//
// Settings: "supportIsSupporter", "supportLaunchCount", "supportLastPrompt"
// and "supportSupportedAt", written when they change.
class SupportState : public QObject {
    Q_OBJECT
public:
    // Seams for tests: the link text, whether launches count (not while
    // VITROLAN_APPEARANCE is set), the clock, how the delayed prompt is
    // scheduled and how a page is opened.
    struct Services {
        QString linkText;
        bool countLaunches = true;
        std::function<QDateTime()> now;
        std::function<void(int milliseconds, std::function<void()> work)> schedule;
        std::function<void(const QUrl &)> open;
        // The built-in link, the process environment, the system clock, a
        // single-shot timer and the desktop's browser.
        static Services standard();
    };

    // The prompt comes this long after a launch that makes it due.
    static constexpr int promptDelayMs = 20 * 1000;
    // And again at the first counted launch this long after it was answered.
    static constexpr qint64 promptIntervalSeconds = 14 * 24 * 60 * 60;
    static constexpr int launchesBeforePrompt = 5;

    // `settings` is not owned and must outlive the state.
    SupportState(QSettings *settings, Services services, QObject *parent = nullptr);

    std::optional<QUrl> url() const;
    bool isAvailable() const { return url().has_value(); }
    bool isSupporter() const { return m_isSupporter; }
    int launchCount() const { return m_launchCount; }
    bool showPrompt() const { return m_showPrompt; }
    void setShowPrompt(bool show);
    bool showThanks() const { return m_showThanks; }
    void setShowThanks(bool show);

    void openSupportPage();
    // Counts this launch and schedules the prompt when it is due.
    void appDidLaunch();
    // An address of the program's scheme, as raw text.
    void handle(const QString &address);
    void promptHandled();
    void markSupporter(bool showThanks);

    // The due rule: a link, no supporter, at least five launches, and no
    // prompt (or none that is a date) in the last fourteen days.
    static bool isDue(bool available, bool supporter, int launchCount, const QVariant &lastPrompt, const QDateTime &now);

Q_SIGNALS:
    void showPromptChanged();
    void showThanksChanged();
    void isSupporterChanged();
    void launchCountChanged();

private:
    bool shouldPrompt() const;

    QSettings *m_settings;
    Services m_services;
    bool m_showPrompt = false;
    bool m_showThanks = false;
    bool m_isSupporter = false;
    int m_launchCount = 0;
};
