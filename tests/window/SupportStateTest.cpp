/*
 * Checks when a user is asked for a tip: which link text is accepted, which deep link counts as
 * thanks, when a prompt is due, and how a SupportState applies this from launch to launch. The
 * fixture gives each state lambdas for the clock, the delayed work and the opening of URLs, so a
 * test steers and reads them through its own members. Each make() stands for a new launch over the
 * same settings, which carry the count and dates onward. A prompt takes two steps: appDidLaunch()
 * queues work, and runPending() runs it.
 */
#include "window/SupportState.h"
#include "window/SupportLink.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A tip state over its own settings file, with a hand-turned clock and a
// scheduler that keeps the delayed prompt until the test runs it.
class SupportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so no test runs without its
        // settings.
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("Vitrolan.ini")), QSettings::IniFormat);
    }

    // The state gets a bare pointer to the settings and lambdas that capture the fixture, so it
    // must not outlive the test.
    std::unique_ptr<SupportState> make(const QString &link = QStringLiteral("https://tips.example.com/vitrolan"),
                                       bool countLaunches = true)
    {
        SupportState::Services s;
        s.linkText = link;
        s.countLaunches = countLaunches;
        // Reads the member at every call, so moving now also moves the clock of states already
        // made.
        s.now = [this] { return now; };
        s.schedule = [this](int ms, std::function<void()> work) {
            delays << ms;
            pending.push_back(std::move(work));
        };
        s.open = [this](const QUrl &url) { opened << url; };
        return std::make_unique<SupportState>(settings.get(), s);
    }

    void runPending()
    {
        // The queue is emptied before anything runs: work that schedules again lands in pending
        // for the next call instead of growing the vector being looped over.
        auto work = std::move(pending);
        pending.clear();
        for (auto &w : work)
            w();
    }

    QTemporaryDir dir;
    // Declared after dir and so destroyed first: QSettings can still write its file before the
    // directory is removed.
    std::unique_ptr<QSettings> settings;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    // Not cleared by runPending(), so last() is the latest delay asked for.
    QList<int> delays;
    std::vector<std::function<void()>> pending;
    QList<QUrl> opened;
};

} // namespace

TEST(SupportLink, TrimmedHttpsWithAHostOnly)
{
    const struct {
        const char *text;
        const char *url; // empty: refused
    } cases[] = {
        {"https://tips.example.com/v", "https://tips.example.com/v"},
        {"  https://tips.example.com/v \n", "https://tips.example.com/v"},
        {"", ""},
        {"HTTPS://tips.example.com/v", ""}, // QUrl would lower-case it
        {"Https://tips.example.com/v", ""},
        {"http://tips.example.com/v", ""},
        {"https:///only-a-path", ""},
        {"https:tips", ""},
        {"tips.example.com", ""},
        {"javascript:alert(1)", ""},
        {"https://tips.example.com/a b", ""}, // not an address in strict parsing
    };
    for (const auto &c : cases) {
        // A refused link is an empty optional, which never equals a QUrl, so the comparison below
        // also catches a wrong refusal.
        const std::optional<QUrl> url = SupportLink::parse(QString::fromLatin1(c.text));
        if (*c.url == 0)
            EXPECT_FALSE(url) << c.text;
        else
            EXPECT_EQ(url, QUrl(QString::fromLatin1(c.url))) << c.text;
    }
}

TEST(SupportLink, DeepLinksThatThank)
{
    // The last row has the right scheme and ending, but at 15 + 2100 + 5 = 2120 characters it is
    // refused.
    const struct {
        QString address;
        bool thanks;
    } cases[] = {
        {QStringLiteral("vitrolan://danke"), true},
        {QStringLiteral("vitrolan:danke"), true},
        {QStringLiteral("vitrolan://tip/danke"), true},
        {QStringLiteral("vitrolan://tip/vielen-danke"), true}, // a plain suffix test
        {QStringLiteral("vitrolan://dankeschoen"), false},     // a host that only begins so
        {QStringLiteral("vitrolan://tip/danke/"), false},
        {QStringLiteral("VITROLAN://danke"), false}, // the scheme as written
        {QStringLiteral("https://danke"), false},
        {QStringLiteral("danke"), false},
        {QStringLiteral("vitrolan://tip/") + QString(2100, QLatin1Char('x')) + QStringLiteral("danke"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SupportLink::isThanks(c.address), c.thanks) << c.address.left(60).toStdString();
}

TEST(SupportState, DueRule)
{
    const QDateTime now(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC);
    const QVariant none;
    const struct {
        bool available, supporter;
        int launches;
        // A variant, as settings return it, so that a value that is no date can be passed; it
        // counts like no prompt at all.
        QVariant last;
        bool due;
    } cases[] = {
        {true, false, 5, none, true},
        {false, false, 5, none, false},
        {true, true, 50, none, false},
        {true, false, 4, none, false},
        {true, false, 5, QVariant(QStringLiteral("yesterday")), true}, // not a date
        {true, false, 5, QVariant(now.addDays(-13)), false},
        {true, false, 5, QVariant(now.addSecs(-SupportState::promptIntervalSeconds)), true},
        {true, false, 9, QVariant(now.addDays(-14).addSecs(1)), false},
    };
    // The interval's edge is included: exactly promptIntervalSeconds ago is due, while one second
    // short of 14 days is not, even with 9 launches.
    for (const auto &c : cases)
        EXPECT_EQ(SupportState::isDue(c.available, c.supporter, c.launches, c.last, now), c.due)
            << c.launches << " " << c.last.toString().toStdString();
}

TEST_F(SupportTest, FifthLaunchPromptsTwentySecondsLater)
{
    for (int launch = 1; launch <= 4; ++launch) {
        auto state = make();
        state->appDidLaunch();
        EXPECT_EQ(state->launchCount(), launch);
        EXPECT_TRUE(pending.empty()) << launch;
    }
    auto state = make();
    state->appDidLaunch();
    EXPECT_EQ(settings->value(QStringLiteral("supportLaunchCount")).toInt(), 5);
    // Fatal, because delays.last() needs an entry.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(delays.last(), 20000);
    EXPECT_FALSE(state->showPrompt()) << "only after the delay";
    runPending();
    EXPECT_TRUE(state->showPrompt());

    // Answered: the date is stored, and the next counted launch is not due.
    state->promptHandled();
    EXPECT_FALSE(state->showPrompt());
    EXPECT_EQ(settings->value(QStringLiteral("supportLastPrompt")).toDateTime(), now);
    // The sixth launch has count enough, but only 13 of the 14 days have passed; one day more
    // makes the seventh due.
    now = now.addDays(13);
    make()->appDidLaunch();
    EXPECT_TRUE(pending.empty());
    now = now.addDays(1);
    // This state is gone when the statement ends, so its queued work is only counted, not run.
    make()->appDidLaunch();
    EXPECT_EQ(pending.size(), 1u);
}

TEST_F(SupportTest, ThanksDuringTheWaitCancelsThePrompt)
{
    // The launch below makes it 8, past the threshold of 5, and no earlier prompt is stored.
    settings->setValue(QStringLiteral("supportLaunchCount"), 7);
    auto state = make();
    state->appDidLaunch();
    ASSERT_EQ(pending.size(), 1u);
    state->handle(QStringLiteral("vitrolan://danke"));
    EXPECT_TRUE(state->isSupporter());
    EXPECT_TRUE(state->showThanks());
    EXPECT_TRUE(settings->value(QStringLiteral("supportIsSupporter")).toBool());
    EXPECT_EQ(settings->value(QStringLiteral("supportSupportedAt")).toDateTime(), now);
    // The scheduler cannot withdraw work, so whatever is still queued runs now and must show
    // nothing.
    runPending();
    EXPECT_FALSE(state->showPrompt());
    // A supporter stays one, and is never asked again.
    auto later = make();
    EXPECT_TRUE(later->isSupporter());
    later->appDidLaunch();
    EXPECT_TRUE(pending.empty());
}

TEST_F(SupportTest, ForcedAppearanceStopsCountingAndNoLinkHidesEverything)
{
    settings->setValue(QStringLiteral("supportLaunchCount"), 9);
    auto forced = make(QStringLiteral("https://tips.example.com"), false);
    forced->appDidLaunch();
    forced->appDidLaunch();
    // Neither launch was counted, and none prompted although 9 is past the threshold.
    EXPECT_EQ(forced->launchCount(), 9);
    EXPECT_TRUE(pending.empty());

    // The capital scheme is refused by the link check, which leaves this state without a link.
    auto unlinked = make(QStringLiteral("HTTPS://tips.example.com"));
    EXPECT_FALSE(unlinked->isAvailable());
    unlinked->appDidLaunch();
    EXPECT_EQ(unlinked->launchCount(), 10) << "launches still count";
    EXPECT_TRUE(pending.empty());
    unlinked->openSupportPage();
    EXPECT_TRUE(opened.isEmpty());

    auto linked = make(QStringLiteral(" https://tips.example.com/x "));
    linked->openSupportPage();
    // Exactly one entry: the trimmed link, and nothing from the unlinked state before.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://tips.example.com/x"))});
}

TEST_F(SupportTest, UnknownAddressesChangeNothing)
{
    auto state = make();
    // The right scheme with another word, the right ending under another scheme, and a null
    // string.
    for (const QString &address : {QStringLiteral("vitrolan://hallo"), QStringLiteral("https://x/danke"), QString()})
        state->handle(address);
    EXPECT_FALSE(state->isSupporter());
    EXPECT_FALSE(state->showThanks());
    // Asks for the key, not its value: even a stored false would be a change.
    EXPECT_FALSE(settings->contains(QStringLiteral("supportIsSupporter")));
}
