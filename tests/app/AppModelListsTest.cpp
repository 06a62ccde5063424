/*
 * Checks the model's search, its watched and recent apps, and the order in which a reference is
 * looked up, along with the AppLists functions pushedFront() and merged(). The search tests hold
 * the server's answer, change something meanwhile and then look whether the answer still counts.
 * Tests of stored lists write the settings before they build the model, which reads them from
 * there, and decode the settings again afterwards to compare them with the lists in memory. Names
 * made by refs() and by the server tell where a reference came from.
 */
#include "CaseName.h"
#include "ModelFixture.h"

#include "app/AppLists.h"

namespace {

// Keeps order and duplicates, so a comparison of identifiers also notices a moved entry or a
// second copy, whatever the names are.
QStringList ids(const QList<AppRef> &refs)
{
    QStringList list;
    for (const AppRef &ref : refs)
        list.append(ref.id);
    return list;
}

// Builds names from the given word and the identifier: refs({"1"}, "own") gives "own 1". The word
// then tells which list a reference was taken from.
QList<AppRef> refs(const QStringList &ids, const QString &name = QStringLiteral("Listed"))
{
    QList<AppRef> list;
    for (const QString &id : ids)
        list.append(ModelTest::app(id, name + QLatin1Char(' ') + id));
    return list;
}

// Reads the settings directly and not through the model, so it shows what was really written.
QList<AppRef> stored(QSettings &settings, const char *key)
{
    return AppRef::decodeStoredList(settings.value(QString::fromLatin1(key)).toByteArray());
}

} // namespace

// --- Search ----------------------------------------------------------------

struct SearchCase {
    const char *name;
    // The server answers the search with status 500.
    bool fails;
    // Runs after the request has reached the server and before its answer is released.
    std::function<void(AppModel &, kit::CancelToken &)> meanwhile;
    // Whether the answer may still touch the results. For a failed search that counts, this means
    // the results are emptied.
    bool applied;
};

class SearchTest : public ModelTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, AnAnswerCountsOnlyForTheQuestionStillAsked)
{
    const SearchCase &c = GetParam();
    auto model = makeModel();
    // A result from before, which must survive when the answer is dropped and must vanish when it
    // counts.
    const QList<AppRef> earlier = refs({"1"});
    model->lists().setSearchResults(earlier);
    // The surrounding whitespace is there on purpose: the server must be asked for the trimmed
    // "ab".
    model->lists().setSearchText(QStringLiteral("  ab \n"));
    if (c.fails)
        searchStatus = 500;
    hold = {search};
    kit::CancelToken cancel;

    // A QCoro task starts running when it is called, so the request goes out here although the
    // task is awaited further down.
    QCoro::Task<> task = model->runSearch(cancel);
    ASSERT_TRUE(waitForKind(search, 1));
    EXPECT_TRUE(model->lists().searching());
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("term")), QStringLiteral("ab"));
    EXPECT_EQ(server.requests().last().queryValue(QStringLiteral("country")), QStringLiteral("de"));

    c.meanwhile(*model, cancel);
    ASSERT_TRUE(server.releaseNext());
    ASSERT_TRUE(finish(std::move(task)));

    // The flag falls even for a cancelled or outdated search, because no newer search has taken it
    // over.
    EXPECT_FALSE(model->lists().searching());
    // Three outcomes: a dropped answer leaves the earlier results, a failure that counts clears
    // them, and a success puts 501 and 502 in their place.
    if (!c.applied)
        EXPECT_EQ(model->lists().searchResults(), earlier);
    else if (c.fails)
        EXPECT_TRUE(model->lists().searchResults().isEmpty());
    else
        EXPECT_EQ(ids(model->lists().searchResults()), (QStringList{"501", "502"}));
}

// An answer is judged by the state at the time it arrives: text, storefront and cancellation. A
// failure follows the same rule, so an outdated one must not clear the results.
INSTANTIATE_TEST_SUITE_P(
    Staleness, SearchTest,
    ::testing::Values(SearchCase{"Current", false, [](AppModel &, kit::CancelToken &) {}, true},
                      SearchCase{"TextExtended", false,
                                 [](AppModel &m, kit::CancelToken &) { m.lists().setSearchText(QStringLiteral("abc")); }, false},
                      SearchCase{"TextExtendedAndDeletedAgain", false,
                                 [](AppModel &m, kit::CancelToken &) {
                                     // The text ends as "ab ", which trims to the "ab" that was
                                     // asked, so the answer counts although the text had been
                                     // different in between.
                                     m.lists().setSearchText(QStringLiteral("abc"));
                                     m.lists().setSearchText(QStringLiteral("ab "));
                                 },
                                 true},
                      SearchCase{"TaskCancelled", false, [](AppModel &, kit::CancelToken &cancel) { cancel.cancel(); }, false},
                      SearchCase{"StorefrontChanged", false,
                                 [](AppModel &m, kit::CancelToken &) { m.store().assignStorefront(QStringLiteral("fr")); },
                                 false},
                      SearchCase{"FailureWhileCurrent", true, [](AppModel &, kit::CancelToken &) {}, true},
                      SearchCase{"FailureAfterTheTextChanged", true,
                                 [](AppModel &m, kit::CancelToken &) { m.lists().setSearchText(QStringLiteral("abc")); }, false}),
    CaseName());

TEST_F(ModelTest, ABlankSearchClearsTheResultsWithoutARequest)
{
    auto model = makeModel();
    model->lists().setSearchResults(refs({"1"}));
    // Set by hand, as no search is running, to show that the blank search returns without touching
    // it.
    model->lists().setSearching(true);
    model->lists().setSearchText(QStringLiteral(" \t\n "));
    ASSERT_TRUE(finish(model->runSearch()));
    EXPECT_TRUE(model->lists().searchResults().isEmpty());
    EXPECT_TRUE(model->lists().searching()) << "a blank search leaves the flag alone";
    // Counts requests of all kinds, so a request for the storefront list would be noticed as well.
    EXPECT_EQ(server.requestCount(), 0);
}

// The parameter is true when the newer search is answered first.
class OvertakenSearchTest : public ModelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OvertakenSearchTest, AnOvertakenSearchNeitherShowsItsResultsNorEndsTheNewerOne)
{
    const bool newerFirst = GetParam();
    auto model = makeModel();
    hold = {search};
    model->lists().setSearchText(QStringLiteral("ab"));
    QCoro::Task<> older = model->runSearch();
    // The first request must have arrived before the text changes; otherwise the two searches
    // might not overlap, and the indexes below would not be certain.
    ASSERT_TRUE(waitForKind(search, 1));
    model->lists().setSearchText(QStringLiteral("abc"));
    QCoro::Task<> newer = model->runSearch();
    ASSERT_TRUE(waitForKind(search, 2));

    if (newerFirst) {
        // The two searches are the sole requests of this test, so index 0 is the older one and 1
        // the newer one.
        ASSERT_TRUE(server.release(1));
        ASSERT_TRUE(finish(std::move(newer)));
        EXPECT_FALSE(model->lists().searching());
        // The older answer now comes in after the newer search has finished. It must neither
        // replace the results nor raise the flag again.
        ASSERT_TRUE(server.release(0));
        ASSERT_TRUE(finish(std::move(older)));
    } else {
        ASSERT_TRUE(server.release(0));
        ASSERT_TRUE(finish(std::move(older)));
        EXPECT_TRUE(model->lists().searching()) << "the newer search is still running";
        // The answer for "ab" is dropped because the text is "abc" by now, and no results were
        // there before.
        EXPECT_TRUE(model->lists().searchResults().isEmpty());
        ASSERT_TRUE(server.release(1));
        ASSERT_TRUE(finish(std::move(newer)));
    }
    EXPECT_FALSE(model->lists().searching());
    ASSERT_EQ(model->lists().searchResults().size(), 2);
    // The server builds the name from the term and the storefront, so "abc" at the front shows
    // that these are the newer results.
    EXPECT_EQ(model->lists().searchResults().first().name, QStringLiteral("abc Eins de"));
}

INSTANTIATE_TEST_SUITE_P(Orders, OvertakenSearchTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "NewerAnswersFirst" : "OlderAnswersFirst"; });

// --- Look-up, watched and recent apps ----------------------------------------

TEST_F(ModelTest, ReferencesAreLookedUpOwnWatchedRecentSearchInThisOrder)
{
    auto model = makeModel();
    // Neighbouring lists share one identifier: 1 is both own and watched, 2 watched and recent, 3
    // recent and found. The name returned therefore tells which list was asked first.
    model->lists().setOwnApps(refs({"1"}, QStringLiteral("own")));
    model->lists().setWatched(refs({"1", "2"}, QStringLiteral("watched")));
    model->lists().setRecents(refs({"2", "3"}, QStringLiteral("recent")));
    model->lists().setSearchResults(refs({"3", "4"}, QStringLiteral("search")));

    const struct {
        const char *id;
        const char *name;
    } cases[] = {{"1", "own 1"}, {"2", "watched 2"}, {"3", "recent 3"}, {"4", "search 4"}, {"5", "App 5"}};
    for (const auto &c : cases)
        EXPECT_EQ(model->lists().ref(QString::fromLatin1(c.id)).name, QString::fromUtf8(c.name)) << c.id;

    // An identifier found in none of the lists still gives a usable reference: the name is "App "
    // and the identifier, while developer, developer identifier and icon stay empty.
    const AppRef placeholder = model->lists().ref(QStringLiteral("5"));
    EXPECT_EQ(placeholder,
              (AppRef{QStringLiteral("5"), QStringLiteral("App 5"), std::nullopt, std::nullopt, std::nullopt, false}));
}

TEST_F(ModelTest, ToggleWatchAddsInFrontRemovesEveryCopyAndSavesEachTime)
{
    auto model = makeModel();
    // The duplicate 7 is planted. The list goes from 7, 8, 7 to 9, 7, 8, 7, back to 7, 8, 7 and
    // ends as 8.
    model->lists().setWatched(refs({"7", "8", "7"}));
    const AppRef fresh = app(QStringLiteral("9"), QStringLiteral("Neu"));

    model->lists().toggleWatch(fresh);
    EXPECT_TRUE(model->lists().isWatched(QStringLiteral("9")));
    EXPECT_EQ(ids(model->lists().watched()), (QStringList{"9", "7", "8", "7"}));
    EXPECT_EQ(stored(*settings, "watched"), model->lists().watched());

    // With the key gone, the list found afterwards can only have been written by the second
    // toggle.
    settings->remove(QStringLiteral("watched"));
    model->lists().toggleWatch(fresh);
    EXPECT_FALSE(model->lists().isWatched(QStringLiteral("9")));
    EXPECT_EQ(ids(model->lists().watched()), (QStringList{"7", "8", "7"}));
    EXPECT_EQ(stored(*settings, "watched"), model->lists().watched()) << "written again";

    // One toggle must take out both copies; if one stayed, the app would still count as watched.
    model->lists().toggleWatch(app(QStringLiteral("7")));
    EXPECT_EQ(ids(model->lists().watched()), QStringList{"8"});
    EXPECT_EQ(ids(stored(*settings, "watched")), QStringList{"8"});
}

TEST_F(ModelTest, RemoveRecentDropsEveryCopyAndLeavesTheProduct)
{
    auto model = makeModel();
    model->lists().setRecents(refs({"1", "2", "1"}));
    Product shown;
    shown.id = QStringLiteral("1");
    // Puts the product in place without a load, so the recent list holds nothing but the entries
    // set above.
    model->loaded().setProduct(shown);
    model->lists().removeRecent(app(QStringLiteral("1")));
    EXPECT_EQ(ids(model->lists().recents()), QStringList{"2"});
    EXPECT_EQ(ids(stored(*settings, "recents")), QStringList{"2"});
    EXPECT_TRUE(model->loaded().product().has_value());
}

struct RememberCase {
    const char *name;
    // Decides whether the server's product brings an icon of its own, which then wins over the one
    // from the search.
    bool productHasIcon;
    QString expectedIcon;
};

class RememberTest : public ModelTest, public ::testing::WithParamInterface<RememberCase> {};

TEST_P(RememberTest, ALoadedSearchHitKeepsWhatTheSearchKnew)
{
    const RememberCase &c = GetParam();
    if (c.productHasIcon)
        withIcon.insert(QStringLiteral("501"));
    auto model = makeModel();
    model->lists().setSearchText(QStringLiteral("ab"));
    ASSERT_TRUE(finish(model->runSearch()));
    ASSERT_EQ(model->lists().searchResults().size(), 2);

    // The other lists are empty, so ref() finds 501 among the search results and passes on the
    // developer identifier 900 and the icon found there.
    model->select(model->lists().ref(QStringLiteral("501")));
    // Waits for the end of the load as well as for the product, since the recorded entry is
    // checked right after.
    ASSERT_TRUE(waitUntil([&] { return model->loaded().product().has_value() && !model->loaded().loading(); }));
    ASSERT_EQ(model->lists().recents().size(), 1);
    const AppRef recorded = model->lists().recents().first();
    // Name and developer from the product, the developer identifier from the
    // search (a product carries none), the icon from the product if it has one.
    EXPECT_EQ(recorded.name, QStringLiteral("App 501 [-] de"));
    EXPECT_EQ(recorded.developer, QStringLiteral("Studio 501"));
    EXPECT_EQ(recorded.developerID, QStringLiteral("900"));
    EXPECT_EQ(recorded.iconURL, c.expectedIcon);
    // The selection is replaced by the same completed reference that went into the recent list, so
    // the two cannot differ.
    EXPECT_EQ(model->store().selectedApp(), recorded);
    EXPECT_FALSE(settings->contains(QStringLiteral("watched"))) << "an unwatched app leaves the watched list alone";
}

// The two icon addresses differ, so the recorded one shows whether it came from the search or from
// the product.
INSTANTIATE_TEST_SUITE_P(Icons, RememberTest,
                         ::testing::Values(RememberCase{"IconFromTheSearch", false, "https://img.example/501.png"},
                                           RememberCase{"IconFromTheProduct", true, "https://img.example/501/128x128bb.png"}),
                         CaseName());

TEST_F(ModelTest, ALoadedWatchedAppIsRefreshedInPlace)
{
    QList<AppRef> watched = refs({"4", "11", "5"}, QStringLiteral("old"));
    // The product brings no developer identifier, so 77 can survive only if the fresh reference is
    // merged with the watched one.
    watched[1].developerID = QStringLiteral("77");
    settings->setValue(QStringLiteral("watched"), AppRef::encodeList(watched));
    auto model = makeModel();

    model->select(model->lists().ref(QStringLiteral("11")));
    ASSERT_TRUE(waitUntil([&] { return model->loaded().product().has_value() && !model->loaded().loading(); }));
    // The refreshed entry keeps its place in the middle, unlike a recent app, which moves to the
    // front.
    EXPECT_EQ(ids(model->lists().watched()), (QStringList{"4", "11", "5"}));
    // The stored name "old 11" has been replaced by the one from the store.
    EXPECT_EQ(model->lists().watched()[1].name, QStringLiteral("App 11 [-] de"));
    EXPECT_EQ(model->lists().watched()[1].developerID, QStringLiteral("77"));
    EXPECT_EQ(stored(*settings, "watched"), model->lists().watched());
}

// A stored list, the identifier of the app loaded next, and the list expected afterwards, newest
// first.
struct RecentsCase {
    const char *name;
    QStringList before;
    const char *loaded;
    QStringList after;
};

class RecentsTest : public ModelTest, public ::testing::WithParamInterface<RecentsCase> {};

TEST_P(RecentsTest, ALoadedAppMovesToTheFrontOfAtMostFifteen)
{
    const RecentsCase &c = GetParam();
    settings->setValue(QStringLiteral("recents"), AppRef::encodeList(refs(c.before)));
    auto model = makeModel();
    model->select(model->lists().ref(QString::fromLatin1(c.loaded)));
    ASSERT_TRUE(waitUntil([&] { return model->loaded().product().has_value() && !model->loaded().loading(); }));
    EXPECT_EQ(ids(model->lists().recents()), c.after);
    // The settings must hold the same shortened list as the model, or the next start would show
    // another one.
    EXPECT_EQ(ids(stored(*settings, "recents")), c.after);
}

// In the first case 16 goes in front of fifteen entries and 15, the last one, drops out. In the
// second case 5 is taken from its old place first, so the length stays fifteen and nothing is
// lost. The third starts from an empty list.
INSTANTIATE_TEST_SUITE_P(
    Lists, RecentsTest,
    ::testing::Values(RecentsCase{"SixteenthDropsTheOldest",
                                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
                                  "16",
                                  {"16", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
                      RecentsCase{"KnownMovesWithoutDuplicate",
                                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
                                  "5",
                                  {"5", "1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
                      RecentsCase{"FirstEntry", {}, "3", {"3"}}),
    CaseName());

// A stored list longer than the limit (written by hand, or by anything else)
// shows only its first fifteen entries from the start, before any write.
TEST_F(ModelTest, AStoredRecentsListIsCutToFifteenWhenRead)
{
    QStringList many;
    // Sixteen is one more than the limit, so exactly the last entry has to go.
    for (int i = 1; i <= 16; ++i)
        many.append(QString::number(i));
    settings->setValue(QStringLiteral("recents"), AppRef::encodeList(refs(many)));
    auto model = makeModel();
    EXPECT_EQ(ids(model->lists().recents()), many.first(15));
}

// --- The list rules on their own ---------------------------------------------

TEST(AppListsTest, PushedFront)
{
    // pushedFront() leaves one copy of the entry, at the front, keeps the order of the others and
    // cuts the end at the limit. With limit 3, the list 1, 2, 3 and the new 4 give 4, 1, 2. With
    // the list 1, 2, 1 and another 1, both old copies give way to one, which leaves 1, 2.
    const struct {
        QStringList list;
        const char *id;
        qsizetype limit;
        QStringList expected;
    } cases[] = {
        {{}, "1", 15, {"1"}},
        {{"1", "2", "3"}, "3", 15, {"3", "1", "2"}},
        {{"1", "2", "1"}, "1", 15, {"1", "2"}},
        {{"1", "2", "3"}, "4", 3, {"4", "1", "2"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ids(AppLists::pushedFront(refs(c.list), ModelTest::app(QString::fromLatin1(c.id)), c.limit)), c.expected)
            << c.list.join(QLatin1Char(',')).toStdString() << " + " << c.id;
}

TEST(AppListsTest, MergedTakesOnlyWhatTheFreshReferenceLacks)
{
    // Lacks the developer identifier and the icon, the two values that may be taken from the known
    // reference. Its name, developer and final flag differ from the known ones and must win.
    AppRef fresh{QStringLiteral("1"), QStringLiteral("Neu"), QStringLiteral("Neu GmbH"), std::nullopt, std::nullopt, true};
    AppRef known{QStringLiteral("1"),
                 QStringLiteral("Alt"),
                 QStringLiteral("Alt AG"),
                 QStringLiteral("900"),
                 QStringLiteral("https://img.example/alt.png"),
                 false};
    EXPECT_EQ(AppLists::merged(fresh, known),
              (AppRef{QStringLiteral("1"), QStringLiteral("Neu"), QStringLiteral("Neu GmbH"), QStringLiteral("900"),
                      QStringLiteral("https://img.example/alt.png"), true}));

    // Now both references have an icon, and the fresh one must stay.
    fresh.iconURL = QStringLiteral("https://img.example/neu.png");
    EXPECT_EQ(AppLists::merged(fresh, known).iconURL, QStringLiteral("https://img.example/neu.png"));
    // Without a known reference there is nothing to fill in, and the fresh one comes back
    // unchanged.
    EXPECT_EQ(AppLists::merged(fresh, std::nullopt), fresh);
}
