/*
 * Checks the settings rows as plain functions from inputs to texts and options, then drives the
 * support dialogs and the support note with real key presses and clicks. The sheet tests run a
 * SupportState over an ini file in a temporary directory. Its services are replaced: the clock
 * stands still, scheduled work is dropped and opened addresses land in a list. Each sheet test
 * reads its outcome from that list, the state's flags and the stored settings. SetUp can be called
 * again inside a test, which then goes on from an empty state.
 */
#include "catalog/AppLanguage.h"
#include "window/SettingsRows.h"
#include "window/SupportDialogs.h"
#include "window/SupportState.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SettingsRowsTest : public ::testing::Test {
protected:
    // The expected texts are German. The language is static state that outlives a test, so it is
    // set before each one.
    void SetUp() override { AppLanguage::setGermanForTesting(true); }
};

// The language lists of the two storefronts share no entry, so options taken from the wrong
// storefront show up in a comparison.
QList<Storefront> storefronts()
{
    return {{QStringLiteral("de"), {QStringLiteral("Germany"), QStringLiteral("de-DE"), {"de-DE", "en-GB"}}},
            {QStringLiteral("us"), {QStringLiteral("United States"), QStringLiteral("en-US"), {"en-US", "es-MX"}}}};
}

// Reduces options to their stored values. An option without a value becomes "-", which keeps its
// place in the list visible.
QStringList values(const QList<SettingsRows::Option> &options)
{
    QStringList out;
    for (const auto &option : options)
        out << option.value.value_or(QStringLiteral("-"));
    return out;
}

} // namespace

TEST_F(SettingsRowsTest, DeveloperFieldStoresTheIdentifierOrTheTrimmedText)
{
    struct Case {
        const char *typed, *stored;
    };
    // An identifier wins over the text around it: the bare number loses its spaces and line break,
    // and the link is cut down to the digits behind "id". Text without an identifier is kept and
    // only trimmed.
    for (const Case &c :
         {Case{"  1663000001 \n", "1663000001"}, Case{"https://apps.example/de/developer/nordlicht/id1663000001", "1663000001"},
          Case{"  Nordlicht  ", "Nordlicht"}, Case{"   ", ""}, Case{"", ""}})
        EXPECT_EQ(SettingsRows::developerToStore(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;

    // Three states: no developer stored gives the dash, a stored one without a resolved name gives
    // "nicht gefunden", and a resolved name is shown as it is.
    EXPECT_EQ(SettingsRows::developerLine(QString(), std::nullopt), QStringLiteral("–"));
    EXPECT_EQ(SettingsRows::developerLine(QStringLiteral("1"), std::nullopt), QStringLiteral("nicht gefunden"));
    EXPECT_EQ(SettingsRows::developerLine(QStringLiteral("1"), QStringLiteral("Nordlicht Studio")),
              QStringLiteral("Nordlicht Studio"));
}

TEST_F(SettingsRowsTest, PickersFollowTheDefaultStorefront)
{
    EXPECT_EQ(values(SettingsRows::storefrontOptions(storefronts())), (QStringList{"de", "us"}));
    // Countries are named in the interface language, as the storefront
    // picker names them; a code the locale data does not know keeps the
    // store's own name.
    QList<Storefront> named = storefronts();
    // This third storefront has a code without a known country name and no languages, so its own
    // name is the only text left to show.
    named.append({QStringLiteral("aa"), {QStringLiteral("Store Name"), {}, {}}});
    for (const bool german : {true, false}) {
        AppLanguage::setGermanForTesting(german);
        const QList<SettingsRows::Option> options = SettingsRows::storefrontOptions(named);
        // Only the end of the text is compared, including the space before the name, so the check
        // leaves open what stands in front of it.
        EXPECT_TRUE(options[0].text.endsWith(german ? QStringLiteral(" Deutschland") : QStringLiteral(" Germany")))
            << options[0].text.toStdString();
        EXPECT_TRUE(options[1].text.endsWith(german ? QStringLiteral(" Vereinigte Staaten") : QStringLiteral(" United States")))
            << options[1].text.toStdString();
        EXPECT_TRUE(options[2].text.endsWith(QStringLiteral(" Store Name"))) << options[2].text.toStdString();
    }
    // The loop ends in English, and the text of the valueless option below is expected in German.
    AppLanguage::setGermanForTesting(true);
    // The languages are those of the chosen default, not of the shown storefront.
    EXPECT_EQ(values(SettingsRows::languageOptions(storefronts(), QStringLiteral("us"))), (QStringList{"-", "en-US", "es-MX"}));
    EXPECT_EQ(SettingsRows::languageOptions(storefronts(), QStringLiteral("us"))[0].text, QStringLiteral("Standard des Landes"));
    // With no storefronts loaded, even a chosen default yields only the option without a value.
    EXPECT_EQ(values(SettingsRows::languageOptions({}, QStringLiteral("de"))), (QStringList{"-"}));
}

TEST_F(SettingsRowsTest, DeviceSourceDependsOnTheFolderAlone)
{
    // The flag decides, not the count: 0 of 12 devices still reports Xcode with a checkmark, while
    // 5 of 12 without the folder reports the built-in sizes.
    const auto xcode = SettingsRows::deviceSource(true, 0, 12);
    EXPECT_TRUE(xcode.xcode);
    EXPECT_EQ(xcode.text, QStringLiteral("Xcode · 0 von 12 Geräten"));
    EXPECT_EQ(xcode.symbol, QStringLiteral("checkmark.circle.fill"));
    const auto builtIn = SettingsRows::deviceSource(false, 5, 12);
    EXPECT_FALSE(builtIn.xcode);
    EXPECT_EQ(builtIn.text, QStringLiteral("Eingebaute Maße"));
    EXPECT_EQ(SettingsRows::supportButton(true), QStringLiteral("Erneut unterstützen"));
    EXPECT_EQ(SettingsRows::supportButton(false), QStringLiteral("Vitrolan unterstützen"));
}

// The tip sheets over a tip state with a link and a recording browser.
class SupportSheetTest : public ::testing::Test {
protected:
    // Also serves as a reset in the middle of a test, so it first takes down what an earlier call
    // built.
    void SetUp() override
    {
        AppLanguage::setGermanForTesting(true);
        SupportState::Services services;
        opened.clear();
        // The state goes before the settings it points to. The settings go before the file is
        // removed, because QSettings writes pending changes when destroyed and would bring the old
        // file back.
        support.reset();
        settings.reset();
        QFile::remove(dir.filePath(QStringLiteral("s.ini")));
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        services.linkText = QStringLiteral("https://tip.example/vitrolan");
        // A fixed time in UTC keeps the results independent of the day and time zone of the run.
        services.now = [] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC); };
        // Scheduled work is dropped, so no delayed step can change the state while a test looks at
        // it.
        services.schedule = [](int, std::function<void()>) {};
        services.open = [this](const QUrl &url) { opened.append(url); };
        support = std::make_unique<SupportState>(settings.get(), services);
    }
    // Looks only at whether the key exists; the stored time doesn't matter here.
    bool answered() const { return settings->contains(QStringLiteral("supportLastPrompt")); }

    // Members are destroyed in reverse order: the state first, then its settings, then the
    // directory that holds their file.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<SupportState> support;
    QList<QUrl> opened;
};

TEST_F(SupportSheetTest, PromptKeysAndButtons)
{
    struct Case {
        const char *name;
        std::function<void(SupportPromptDialog &)> act;
        bool opensPage, supporter, thanks, stored;
    };
    // Return opens the page and Escape does not, yet both store the prompt as answered. The
    // "already" button also marks a supporter and brings up the thanks. Closing the window hides
    // the prompt but stores nothing.
    const QList<Case> cases{
        {"Return", [](SupportPromptDialog &d) { QTest::keyClick(&d, Qt::Key_Return); }, true, false, false, true},
        {"Escape", [](SupportPromptDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }, false, false, false, true},
        {"Already",
         [](SupportPromptDialog &d) {
             QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("supportPrompt.already")), Qt::LeftButton);
         },
         false, true, true, true},
        {"CloseButton", [](SupportPromptDialog &d) { d.close(); }, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case from empty settings and an empty list of opened addresses. The dialog
        // of the previous case is already gone here, since it lives inside the loop body and
        // refers to the state being replaced.
        SetUp();
        // Raised before the dialog is built, so the check after the action proves that each way
        // out clears it.
        support->setShowPrompt(true);
        SupportPromptDialog dialog(*support);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        c.act(dialog);
        EXPECT_FALSE(support->showPrompt());
        EXPECT_EQ(!opened.isEmpty(), c.opensPage);
        EXPECT_EQ(support->isSupporter(), c.supporter);
        EXPECT_EQ(support->showThanks(), c.thanks);
        EXPECT_EQ(answered(), c.stored);
        EXPECT_EQ(dialog.width(), SupportPromptDialog::sheetWidth);
    }
}

TEST_F(SupportSheetTest, ThanksClosesOnReturnAndTheNoteHidesForSupporters)
{
    // Passing true also raises the thanks, which the assertion below relies on.
    support->markSupporter(true);
    ASSERT_TRUE(support->showThanks());
    SupportThanksDialog thanks(*support);
    thanks.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&thanks));
    QTest::keyClick(&thanks, Qt::Key_Return);
    EXPECT_FALSE(support->showThanks());

    // Back to a state without a supporter; otherwise the note would have no reason to show.
    SetUp();
    QWidget holder;
    // The holder is the parent and deletes the note.
    auto *note = new SupportNote(*support, &holder);
    holder.show();
    EXPECT_TRUE(note->isVisible());
    QTest::mouseClick(note->findChild<QPushButton *>(QStringLiteral("supportNote.link")), Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1);
    // The note hides through the state alone; nothing is called on the widget.
    support->markSupporter(false);
    EXPECT_FALSE(note->isVisible());

    // Without a link the note never shows.
    SupportState::Services none;
    none.now = [] { return QDateTime::currentDateTimeUtc(); };
    none.schedule = [](int, std::function<void()>) {};
    SupportState bare(settings.get(), none);
    // Declared last and so destroyed first: it leaves its parent before the holder would try to
    // delete an object on the stack, and it goes before the state it was built over.
    SupportNote hidden(bare, &holder);
    EXPECT_FALSE(hidden.isVisibleTo(&holder));
}
