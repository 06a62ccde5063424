/*
 * Tests the sidebar from the inside out: the rows built from a SidebarInput, the entries of a
 * row's menu, the row geometry and icon addresses, the list model, and last the whole view over an
 * AppModel. Row lists are compared in the short form that shape produces. The view tests talk to a
 * store server inside the process, whose address is set in StoreConfig before the model is built
 * and cleared again afterwards. The search delay is replaced by a queue of callbacks, so a typed
 * text sends no request until the test calls elapse.
 */
#include "FixtureServer.h"
#include "app/AppModel.h"
#include "catalog/AppLanguage.h"
#include "catalog/StoreConfig.h"
#include "window/AppIconStore.h"
#include "window/AppRowDelegate.h"
#include "window/RowMenu.h"
#include "window/SidebarModel.h"
#include "window/SidebarRows.h"
#include "window/SidebarView.h"

#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The name follows from the id, so app("1") is "App 1". Without a developerID the app counts as
// one whose developer is unknown.
AppRef app(const QString &id, std::optional<QString> developerID = {}, bool isMac = false)
{
    AppRef ref;
    ref.id = id;
    ref.name = QStringLiteral("App ") + id;
    ref.developer = QStringLiteral("Studio");
    ref.developerID = developerID;
    ref.isMac = isMac;
    return ref;
}

// Rows in a short form: "#Title" for a header, the id for an app ("~id" in
// the recent section), "open:<id>", "link", "spin", "none:<text>".
QStringList shape(const QList<SidebarRow> &rows)
{
    QStringList out;
    for (const SidebarRow &row : rows) {
        // There is no default branch: a kind without a case here would add nothing and make the
        // list look shorter than it is.
        switch (row.kind) {
        case SidebarRow::Kind::header:
            out << QLatin1Char('#') + row.text;
            break;
        case SidebarRow::Kind::app:
            // The mark tells apart the two rows of an app that is both watched and recent.
            out << (row.recent ? QLatin1Char('~') + row.id : row.id);
            break;
        case SidebarRow::Kind::openID:
            out << QStringLiteral("open:") + row.id;
            break;
        case SidebarRow::Kind::settingsLink:
            out << QStringLiteral("link");
            break;
        case SidebarRow::Kind::spinner:
            out << QStringLiteral("spin");
            break;
        case SidebarRow::Kind::noHits:
            out << QStringLiteral("none:") + row.text;
            break;
        }
    }
    return out;
}

// The setup changes an input that already has its storefront; the expected list is in the short
// form of shape.
struct RowsCase {
    const char *name;
    std::function<void(SidebarInput &)> setup;
    QStringList expected;
};

class SidebarRowsTest : public ::testing::TestWithParam<RowsCase> {
protected:
    // The section titles in the table are German.
    void SetUp() override { AppLanguage::setGermanForTesting(true); }
};

TEST_P(SidebarRowsTest, SectionsFollowTheSearchTextAndTheLists)
{
    SidebarInput input;
    // Set before the case's own setup runs. It comes back in capitals in the no-hits line, as "App
    // Store DE".
    input.storefront = QStringLiteral("de");
    GetParam().setup(input);
    EXPECT_EQ(shape(SidebarRows::build(input)), GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. Two cases mark the limits of what counts as an identifier: "12345" alone is offered
// for opening, while "id12345" is searched as text and ends in the no-hits line.
INSTANTIATE_TEST_SUITE_P(
    Table, SidebarRowsTest,
    ::testing::Values(RowsCase{"NoDeveloperShowsTheSettingsLinkOnly", [](SidebarInput &) {}, {"#Deine Apps", "link"}},
                      RowsCase{"DeveloperWithoutAppsShowsTheTitleAlone",
                               [](SidebarInput &in) { in.developerID = QStringLiteral("77"); },
                               {"#Deine Apps"}},
                      RowsCase{"AllThreeListsInOrder",
                               [](SidebarInput &in) {
                                   in.developerID = QStringLiteral("77");
                                   in.ownApps = {app("1"), app("2")};
                                   in.watched = {app("3")};
                                   // App 3 is in two lists on purpose: it is not merged but gets a
                                   // row in each section.
                                   in.recents = {app("3"), app("4")};
                               },
                               {"#Deine Apps", "1", "2", "#Beobachtet", "3", "#Zuletzt angesehen", "~3", "~4"}},
                      RowsCase{"SearchHidesTheNormalSections",
                               [](SidebarInput &in) {
                                   in.searchText = QStringLiteral("lu");
                                   // The watched app is there to be left out: a search text
                                   // replaces the normal sections entirely.
                                   in.watched = {app("3")};
                                   in.searchResults = {app("8"), app("9")};
                               },
                               {"#Suchergebnisse", "8", "9"}},
                      RowsCase{"SpacesAloneStillSearchAndFindNothing",
                               [](SidebarInput &in) { in.searchText = QStringLiteral("   "); },
                               {"#Suchergebnisse", "none:Keine Treffer im App Store DE"}},
                      RowsCase{"RunningSearchWithoutResultsSpins",
                               [](SidebarInput &in) {
                                   in.searchText = QStringLiteral("lu");
                                   // While a search runs, the spinner takes the place of the
                                   // no-hits line, which would claim a result too early.
                                   in.searching = true;
                               },
                               {"#Suchergebnisse", "spin"}},
                      RowsCase{"RunningSearchKeepsEarlierResultsWithoutSpinner",
                               [](SidebarInput &in) {
                                   in.searchText = QStringLiteral("lum");
                                   in.searching = true;
                                   // Results that are already there stay in view during the next
                                   // search and leave no room for a spinner.
                                   in.searchResults = {app("8")};
                               },
                               {"#Suchergebnisse", "8"}},
                      RowsCase{"DigitsOfferTheIdentifierAndNoNoHitsLine",
                               [](SidebarInput &in) { in.searchText = QStringLiteral("12345"); },
                               {"#Suchergebnisse", "open:12345"}},
                      RowsCase{"FiveDigitsBehindIdOfferNothing",
                               [](SidebarInput &in) { in.searchText = QStringLiteral("id12345"); },
                               {"#Suchergebnisse", "none:Keine Treffer im App Store DE"}},
                      RowsCase{"AStoreLinkOffersItsIdentifierBeforeResults",
                               [](SidebarInput &in) {
                                   // The number is taken out of the link, and its row stands above
                                   // the hits.
                                   in.searchText = QStringLiteral("https://apps.example/de/app/x/id123456789");
                                   in.searchResults = {app("8")};
                               },
                               {"#Suchergebnisse", "open:123456789", "8"}}),
    [](const auto &info) { return std::string(info.param.name); });

// One row's state and the menu texts it should lead to. The configured text is the identifier of
// the developer set as one's own; storePage says whether the app has a store address.
struct MenuCase {
    const char *name;
    AppRef app;
    bool recent;
    bool watched;
    QString configured;
    bool storePage;
    QStringList expected; // "-" marks a divider
};

class RowMenuTest : public ::testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override { AppLanguage::setGermanForTesting(true); }
};

TEST_P(RowMenuTest, EntriesFollowTheRowState)
{
    const MenuCase &c = GetParam();
    // Without an address the entry for opening the App Store must be missing altogether.
    const std::optional<QUrl> page =
        c.storePage ? std::optional<QUrl>(QUrl(QStringLiteral("https://apps.example/app/id1"))) : std::nullopt;
    QStringList got;
    for (const RowMenu::Entry &entry : RowMenu::entries(c.app, c.recent, c.watched, c.configured, page)) {
        // The divider is a flag on the entry that follows it, so it is written before that entry's
        // text and can't end up last in a menu.
        if (entry.dividerBefore)
            got << QStringLiteral("-");
        got << entry.text;
    }
    EXPECT_EQ(got, c.expected);
}

// The developer entry needs a known developer other than the configured one: 9 against 5 shows it,
// 5 against 5 does not, and neither does an app without a developerID. The entry for removing from
// the history depends on the recent flag alone. Each of these two brings its own divider, so a row
// with both has two.
INSTANTIATE_TEST_SUITE_P(Table, RowMenuTest,
                         ::testing::Values(MenuCase{"PlainSearchResultOfAnotherDeveloper",
                                                    app("1", QStringLiteral("9")),
                                                    false,
                                                    false,
                                                    "5",
                                                    true,
                                                    {"Beobachten", "Im App Store öffnen", "App-ID kopieren", "-",
                                                     "Apps dieses Entwicklers als „Deine Apps“ zeigen"}},
                                           MenuCase{"OwnDeveloperHasNoDeveloperEntryNorDivider",
                                                    app("1", QStringLiteral("5")),
                                                    false,
                                                    true,
                                                    "5",
                                                    true,
                                                    {"Nicht mehr beobachten", "Im App Store öffnen", "App-ID kopieren"}},
                                           MenuCase{"RecentWithoutDeveloperOrAddress",
                                                    app("1"),
                                                    true,
                                                    false,
                                                    "",
                                                    false,
                                                    {"Beobachten", "App-ID kopieren", "-", "Aus dem Verlauf entfernen"}},
                                           MenuCase{"RecentOfAnotherDeveloper",
                                                    app("1", QStringLiteral("9")),
                                                    true,
                                                    true,
                                                    "",
                                                    true,
                                                    {"Nicht mehr beobachten", "Im App Store öffnen", "App-ID kopieren", "-",
                                                     "Apps dieses Entwicklers als „Deine Apps“ zeigen", "-",
                                                     "Aus dem Verlauf entfernen"}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AppRowLayoutTest, IconCornersAndPlaceholder)
{
    // The radius is 0.225 of the side: 30 gives 6.75 and 64 gives 14.4. With the Mac flag set the
    // corners stay square.
    EXPECT_DOUBLE_EQ(AppRowLayout::iconRadius(30, false), 6.75);
    EXPECT_DOUBLE_EQ(AppRowLayout::iconRadius(64, false), 14.4);
    EXPECT_DOUBLE_EQ(AppRowLayout::iconRadius(30, true), 0.0);
    // The placeholder stays rounded for a Mac app too.
    EXPECT_DOUBLE_EQ(AppRowLayout::placeholderRadius(30), 6.75);
    // The badge sits at the trailing end of the row.
    const QRectF row(0, 0, 240, 36);
    // The row is 240 wide and the badge ends 8 before its edge, at 232. The icon is centred in the
    // height of 36, at 18.
    EXPECT_DOUBLE_EQ(AppRowLayout::badgeRect(row).right(), 232);
    EXPECT_DOUBLE_EQ(AppRowLayout::iconRect(row).center().y(), 18);
}

TEST(AppIconStoreTest, FetchesOnlyWebAddresses)
{
    EXPECT_TRUE(AppIconStore::fetchable(QStringLiteral("https://img.example/a.png")));
    EXPECT_TRUE(AppIconStore::fetchable(QStringLiteral("http://127.0.0.1:8080/a.png")));
    EXPECT_FALSE(AppIconStore::fetchable(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(AppIconStore::fetchable(QStringLiteral("ftp://img.example/a.png")));
    EXPECT_FALSE(AppIconStore::fetchable(QStringLiteral("qrc:/icons/a.png")));
    EXPECT_FALSE(AppIconStore::fetchable(QStringLiteral("https://")));
    EXPECT_FALSE(AppIconStore::fetchable(QString()));
    AppIconStore store;
    // A refused address gives a null icon straight from the call.
    EXPECT_TRUE(store.icon(QStringLiteral("file:///etc/passwd")).isNull());
}

TEST(SidebarModelTest, EqualRowsDoNotResetTheList)
{
    SidebarModel model(nullptr);
    SidebarInput input;
    input.watched = {app("1")};
    model.setRows(SidebarRows::build(input));
    // The spy starts after the first setRows, so filling the empty model is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // A newly built list with equal content: rows are compared by value. A reset would cost the
    // view its selection and scroll position.
    model.setRows(SidebarRows::build(input));
    EXPECT_EQ(resets.count(), 0);
    input.watched.append(app("2"));
    model.setRows(SidebarRows::build(input));
    EXPECT_EQ(resets.count(), 1);
    // The five rows are the title "Deine Apps", the settings link, the title "Beobachtet" and the
    // two apps. Index 3 below is therefore the first app.
    EXPECT_EQ(model.rowCount(), 5);
    // Headers and the link are not selectable; app rows are.
    EXPECT_FALSE(model.flags(model.index(0)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model.flags(model.index(3)) & Qt::ItemIsSelectable);
}

// The sidebar alone over a model against the in-process store.
class SidebarViewTest : public ::testing::Test {
protected:
    // The server's address must be in place before the model exists, and the timer must be
    // replaced before anything is typed.
    void SetUp() override
    {
        AppLanguage::setGermanForTesting(true);
        ASSERT_TRUE(server.isListening());
        StoreConfig::setCatalogBase(server.baseUrl());
        StoreConfig::setSearchBase(server.baseUrl());
        // The search term is put into the name of the single hit, so a test can tell which text a
        // result belongs to. Any other path gets a 404.
        server.setHandler([](const FixtureServer::Request &request) {
            if (request.path != QLatin1String("/search"))
                return FixtureServer::Reply{404};
            const QString term = request.queryValue(QStringLiteral("term")).value_or(QString());
            return FixtureServer::Reply::json(QStringLiteral(R"({"results":[
                {"wrapperType":"software","trackId":501,"trackName":"%1 Eins","artistName":"Hit Studio","artistId":900,"kind":"software"}]})")
                                                  .arg(term)
                                                  .toUtf8());
        });
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        // The German locale leads to the storefront DE that the no-hits line names.
        model = std::make_unique<AppModel>(settings.get(), QLocale(QLocale::German, QLocale::Germany));
        view = std::make_unique<SidebarView>(*model);
        // Keeps each callback instead of starting a clock, and checks the requested delay of 300
        // ms every time. Nothing is cancelled here: callbacks of replaced waits stay in the list
        // and are run as well, so the debounce itself has to ignore them.
        view->debounce().setTimer([this](int ms, QObject *, std::function<void()> fire) {
            EXPECT_EQ(ms, 300);
            pending.append(std::move(fire));
        });
        view->resize(260, 600);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void TearDown() override
    {
        // The view goes first, while the model it was built over and the list its timer appends to
        // still exist.
        view.reset();
        // The addresses are static and would otherwise point later tests at a server that is gone.
        StoreConfig::setCatalogBase({});
        StoreConfig::setSearchBase({});
    }

    // Ends every wait started so far, as if the delay had passed.
    void elapse()
    {
        // The list is emptied before anything runs, so a callback that starts a new wait appends
        // to a fresh list. That wait is left for the next call.
        const auto fires = std::exchange(pending, {});
        for (const auto &fire : fires)
            fire();
    }
    qsizetype searches() const
    {
        qsizetype count = 0;
        // The comparison adds 1 for a search and 0 for other requests, such as those answered with
        // 404.
        for (const auto &request : server.requests())
            count += request.path == QLatin1String("/search");
        return count;
    }
    // An app can have two rows, so the id alone does not settle which one is meant. The result is
    // -1 if there is no such row.
    int rowOf(const QString &id, bool recent) const
    {
        // Reads the rows now in the model. An index goes stale as soon as the lists change, so
        // tests look it up again after each change.
        const auto &rows = view->rowModel()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].kind == SidebarRow::Kind::app && rows[i].id == id && rows[i].recent == recent)
                return i;
        }
        return -1;
    }
    void clickRow(int row)
    {
        // A real mouse click, sent to the viewport because visualRect is given in its coordinates.
        // The row must exist: an invalid index has no rectangle to click.
        QListView *list = view->list();
        const QRect rect = list->visualRect(view->rowModel()->index(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    bool isSelected(int row) const { return view->list()->selectionModel()->isSelected(view->rowModel()->index(row)); }

    // Destroyed from the bottom up, so the model goes before its settings and the server outlasts
    // them both.
    FixtureServer server;
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<SidebarView> view;
    QList<std::function<void()>> pending;
};

TEST_F(SidebarViewTest, ThreeKeystrokesWithinTheDelaySendOneSearchForTheWholeText)
{
    auto *field = view->findChild<QLineEdit *>(QStringLiteral("sidebarSearch"));
    ASSERT_TRUE(field);
    // Three keystrokes start three waits, and all three callbacks are now queued.
    QTest::keyClicks(field, QStringLiteral("lum"));
    EXPECT_EQ(model->lists().searchText(), QStringLiteral("lum"));
    // Before the delay ends: the no-hits line, no request.
    EXPECT_EQ(shape(view->rowModel()->rows()).last(), QStringLiteral("none:Keine Treffer im App Store DE"));
    // Runs all three callbacks; the count of one search below shows that only the last wait still
    // has an effect.
    elapse();
    // The reply comes over a real local connection, so the test has to wait for it while events
    // are processed.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !model->lists().searchResults().isEmpty(); }, 10000));
    EXPECT_EQ(searches(), 1);
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("term")), QStringLiteral("lum"));
    // The name carries the term the server received, so this hit answers "lum" and not a shorter
    // text typed on the way.
    EXPECT_EQ(model->lists().searchResults().first().name, QStringLiteral("lum Eins"));
    EXPECT_EQ(shape(view->rowModel()->rows()), (QStringList{"#Suchergebnisse", "501"}));

    // Clearing the field shows the normal sections at once.
    field->clear();
    EXPECT_EQ(shape(view->rowModel()->rows()).first(), QStringLiteral("#Deine Apps"));
    // Runs whatever wait the clearing started; it must drop the old hits without sending a second
    // request.
    elapse();
    EXPECT_TRUE(model->lists().searchResults().isEmpty());
    EXPECT_EQ(searches(), 1);
}

TEST_F(SidebarViewTest, EveryRowOfTheSelectedAppIsSelectedAndStaysSo)
{
    model->lists().setWatched({app("1"), app("2")});
    model->lists().setRecents({app("2")});
    // Makes sure the row exists before it is clicked.
    ASSERT_NE(rowOf(QStringLiteral("2"), true), -1);
    // Only the recent row is clicked, yet the watched row of the same app must be selected with
    // it. Rows are looked up anew after the click, since selecting an app may change the lists.
    clickRow(rowOf(QStringLiteral("2"), true));
    ASSERT_TRUE(model->store().selectedApp());
    EXPECT_EQ(model->store().selectedApp()->id, QStringLiteral("2"));
    EXPECT_TRUE(isSelected(rowOf(QStringLiteral("2"), false)));
    EXPECT_TRUE(isSelected(rowOf(QStringLiteral("2"), true)));
    EXPECT_FALSE(isSelected(rowOf(QStringLiteral("1"), false)));

    // Clicking a title or ctrl-clicking the selected row deselects nothing.
    clickRow(0);
    // In a plain list view, a click with Ctrl can toggle a selected row off.
    QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->list()->visualRect(view->rowModel()->index(rowOf(QStringLiteral("2"), true))).center());
    EXPECT_TRUE(isSelected(rowOf(QStringLiteral("2"), true)));
    EXPECT_EQ(model->store().selectedApp()->id, QStringLiteral("2"));

    // Selection follows the model from outside.
    model->select(app("1"));
    // The selection moves with the app: the row of app 1 is selected although no click touched it,
    // and app 2 loses its own.
    EXPECT_TRUE(isSelected(rowOf(QStringLiteral("1"), false)));
    EXPECT_FALSE(isSelected(rowOf(QStringLiteral("2"), true)));
}

TEST_F(SidebarViewTest, TheIdentifierRowSelectsTheKnownReference)
{
    AppRef watched = app("123456", QStringLiteral("9"));
    // A name that differs from the helper's "App 123456" shows whether the stored reference was
    // used or a new one made from the digits.
    watched.name = QStringLiteral("Known");
    model->lists().setWatched({watched});
    QTest::keyClicks(view->findChild<QLineEdit *>(QStringLiteral("sidebarSearch")), QStringLiteral("123456"));
    // Row 0 is the title. Using value(1) gives an empty string for a list that is too short, so
    // the test fails instead of reading past the end.
    ASSERT_EQ(shape(view->rowModel()->rows()).value(1), QStringLiteral("open:123456"));
    clickRow(1);
    ASSERT_TRUE(model->store().selectedApp());
    EXPECT_EQ(model->store().selectedApp()->name, QStringLiteral("Known"));
}

TEST_F(SidebarViewTest, RowMenuActsOnTheModel)
{
    model->lists().setRecents({app("1", QStringLiteral("9"))});
    const int recent = rowOf(QStringLiteral("1"), true);
    // The caller owns the menu. Its actions are found by object name and triggered directly, so
    // the menu never has to open.
    std::unique_ptr<QMenu> menu(view->menuFor(recent));
    ASSERT_TRUE(menu);
    menu->findChild<QAction *>(QStringLiteral("rowWatch"))->trigger();
    EXPECT_TRUE(model->lists().isWatched(QStringLiteral("1")));
    // Built again for each step, because both the entries and the row's position change. Watching
    // the app adds a title and a row above the recent section, which moves the recent row from
    // index 3 to 5.
    menu.reset(view->menuFor(rowOf(QStringLiteral("1"), true)));
    // The entry is there because developer 9 is known and not yet the configured one.
    menu->findChild<QAction *>(QStringLiteral("rowTakeDeveloper"))->trigger();
    EXPECT_EQ(model->settings().developerID(), QStringLiteral("9"));
    menu.reset(view->menuFor(rowOf(QStringLiteral("1"), true)));
    menu->findChild<QAction *>(QStringLiteral("rowRemoveRecent"))->trigger();
    EXPECT_TRUE(model->lists().recents().isEmpty());
    // Only the recent row is looked for; the app is still watched and may keep its other row.
    EXPECT_EQ(rowOf(QStringLiteral("1"), true), -1);
    // Headers have no menu.
    EXPECT_EQ(view->menuFor(0), nullptr);
}

} // namespace
