/*
 * Checks the scrolling content of the iPhone page: hero and banner, distances between sections,
 * ratings, privacy cards, other apps, texts in both store languages, and what reacts to a tap. A
 * test usually starts from bareProduct or fullProduct, changes the fields it is about, turns the
 * product into a page with content() and lays it out with layOut(). The result is then asked by
 * tag for frames, texts, cursors and taps. The callbacks handed to the page decide whether it is
 * interactive, so some tests lay out the same product with and without them.
 */
#include "iphone/PageContent.h"

#include "PhoneFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace PageFixture;

namespace {

// Distance from the lower edge of one block to the upper edge of the next; it turns negative if
// they overlap. Both tags have to be in the layout for the number to mean anything.
double gap(const Laid &laid, const QString &above, const QString &below)
{
    return laid.frame(below).top() - laid.frame(above).bottom();
}

} // namespace

TEST(PageContentTest, HeroAndBannerGeometry)
{
    Product banner = bareProduct();
    addBanner(banner, 3840, 1500);
    const Product plain = bareProduct();
    // A banner without a usable pixel size: the box keeps its colour alone.
    Product flat = bareProduct();
    addBanner(flat, 3840, 0);

    const struct {
        const char *name;
        Product product;
        DeviceConfiguration config;
        // Below a banner the hero starts 17 under the 260-high box, at 277. Without one its place
        // comes from the top inset, as in 32 + 59 = 91 on the unfolded Duo.
        double heroTop, margin, icon;
        // Box and image are separate because the box can stand without an image. For 3840 × 1500
        // pixels at 200 points high, the width is 200 × 3840 / 1500 = 512, and (440 − 512) / 2 =
        // −36 gives the left edge. A height of 0 allows no such ratio, so the image is dropped
        // while the box and the hero's place stay as they are.
        std::optional<QRectF> bannerBox, bannerImage;
    } cases[] = {
        // 200 + 59 + 1 high; the 512-point image is centred, 36 cut at each side.
        {"440 with banner", banner, phone440(), 277, 20, 118, QRectF(0, 0, 440, 260), QRectF(-36, 60, 512, 200)},
        {"440 without banner", plain, phone440(), 118, 20, 118, std::nullopt, std::nullopt},
        {"440 with a banner of height 0", flat, phone440(), 277, 20, 118, QRectF(0, 0, 440, 260), std::nullopt},
        // T 32 + 59.
        {"Duo unfolded", plain, duo(true), 91, 32, 140, std::nullopt, std::nullopt},
        {"Duo folded", plain, duo(false), 118, 20, 118, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const Laid laid = layOut(content(c.product, c.config));
        // The header reaches exactly to the hero's top with or without a banner, so nothing may
        // come between the two.
        EXPECT_EQ(laid.frame("header"), QRectF(0, 0, laid.proposal.width.valueOr(0), c.heroTop)) << c.name;
        EXPECT_EQ(laid.frame("hero").top(), c.heroTop) << c.name;
        EXPECT_EQ(laid.frame("heroIcon"), QRectF(c.margin, c.heroTop, c.icon, c.icon)) << c.name;
        // The column beside the icon is exactly as high as the icon.
        EXPECT_EQ(laid.frame("heroColumn").height(), c.icon) << c.name;
        // The column starts 16 after the icon: 20 + 118 + 16 = 154 on the phone, 32 + 140 + 16 =
        // 188 on the unfolded Duo.
        EXPECT_EQ(laid.frame("heroColumn").left(), c.margin + c.icon + 16) << c.name;
        // Presence is asserted first, so the frame is read and the optional dereferenced only when
        // both exist.
        ASSERT_EQ(laid.has("banner"), c.bannerBox.has_value()) << c.name;
        if (c.bannerBox) {
            EXPECT_EQ(laid.frame("banner"), *c.bannerBox) << c.name;
        }
        ASSERT_EQ(laid.has("bannerImage"), c.bannerImage.has_value()) << c.name;
        if (c.bannerImage) {
            EXPECT_EQ(laid.frame("bannerImage"), *c.bannerImage) << c.name;
        }
    }
}

TEST(PageContentTest, BuyButtonSitsAtTheFootOfTheHeroColumn)
{
    for (bool subtitle : {false, true}) {
        Product p = bareProduct();
        if (subtitle)
            ios(p).subtitle = QStringLiteral("Sub");
        const Laid laid = layOut(content(p, phone440()));
        const QRectF button = laid.frame("buyButton");
        // The hero starts at 118 and is 118 high, so the button ends at 236 in both rounds. A
        // subtitle adds a line to the column but must not push the button down.
        EXPECT_EQ(button.bottom(), 118 + 118) << subtitle;
        // These are lower bounds, because a longer label may make the button larger.
        EXPECT_GE(button.width(), 74) << subtitle;
        EXPECT_GE(button.height(), 32) << subtitle;
        EXPECT_EQ(laid.has("heroSubtitle"), subtitle);
        EXPECT_EQ(laid.texts("buyButton"), QStringList{QStringLiteral("Get")});
    }
}

TEST(PageContentTest, SectionSpacing)
{
    // The full product is needed here: a missing section would give its neighbours a different
    // distance, as AbsentDataLeavesNoGap shows.
    const Laid laid = layOut(content(fullProduct(), phone440()));
    // The pairs walk down the page in order. Where a section has a title, the space above is
    // measured to the title and the space below from the whole section, as with "whatsNew.title"
    // and "whatsNew".
    const struct {
        const char *above, *below;
        double space;
    } cases[] = {
        {"header", "hero", 0},
        {"hero", "separator.hero", 17},
        {"separator.hero", "carousel", 0},
        {"carousel", "separator.carousel", 0},
        {"separator.carousel", "whatsNew.title", 9},
        {"whatsNew", "previewTitle", 34},
        {"previewTitle", "screenshots", 14},
        {"screenshots", "deviceRow", 10},
        {"deviceRow", "separator.devices", 20},
        {"separator.devices", "description", 12},
        {"description", "developerRow", 27},
        {"developerRow", "ratings.title", 70},
        {"ratings", "privacy.title", 40},
        {"privacy", "accessibility.title", 38},
        {"accessibility", "information.title", 38},
        {"information", "familySharing.title", 28},
        {"familySharing", "moreBy.title", 44},
        {"moreBy", "closingSpace", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(gap(laid, c.above, c.below), c.space) << c.above << " → " << c.below;

    EXPECT_EQ(laid.frame("closingSpace").height(), 120);
    // The closing space ends where the root ends, so nothing follows it and no height is left
    // over.
    EXPECT_EQ(laid.frame("closingSpace").bottom(), laid.host->rootSize().height());
    EXPECT_EQ(laid.host->rootSize().width(), 440);
    // The separators run from the margin to the screen's edge, half a point high.
    const QList<QRectF> lines = laid.all("separator.line");
    ASSERT_EQ(lines.size(), 3);
    // The names stand in page order, because the loop matches them by index with the lines found
    // from top to bottom.
    const QStringList separators{"separator.hero", "separator.carousel", "separator.devices"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i], QRectF(20, laid.frame(separators[i]).top(), 420, 0.5)) << i;
    EXPECT_EQ(laid.frame("carousel").height(), 85);
}

TEST(PageContentTest, AbsentDataLeavesNoGap)
{
    const Laid laid = layOut(content(bareProduct(), phone440()));
    for (const char *tag : {"whatsNew", "description", "familySharing", "moreBy", "banner"})
        EXPECT_FALSE(laid.has(tag)) << tag;
    // Distances depend on which neighbours are present. With the version section gone, the preview
    // title stands 22 below the separator, neither the 9 that section's title would have nor the
    // 34 that would follow the section.
    EXPECT_DOUBLE_EQ(gap(laid, "separator.carousel", "previewTitle"), 22);
    // The developer row keeps the 27 it has below a description; the 12 above the description
    // disappears together with it.
    EXPECT_DOUBLE_EQ(gap(laid, "separator.devices", "developerRow"), 27);
    EXPECT_DOUBLE_EQ(gap(laid, "information", "closingSpace"), 0);
}

TEST(PageContentTest, UnfoldedDuoEndsWithTheShorterBlock)
{
    const Laid laid = layOut(content(fullProduct(), duo(true)));
    EXPECT_EQ(laid.frame("closingSpace").height(), 60);
    // value(0) yields an empty rectangle if there is no line, so the check fails on 0 against 32
    // instead of reading past the list.
    EXPECT_EQ(laid.all("separator.line").value(0).left(), 32);
    // Two columns of 290.5 side by side, 16 apart, from the margin.
    const QList<QRectF> columns = laid.all("moreBy.column");
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0].left(), 32);
    EXPECT_EQ(columns[0].width(), 290.5);
    // The second column starts at 32 + 290.5 + 16 = 338.5.
    EXPECT_EQ(columns[1].left(), 32 + 290.5 + 16);
}

TEST(PageContentTest, TitlesOpenSubpagesOnlyOnAnInteractivePage)
{
    const struct {
        const char *tag;
        Subpage page;
    } cases[] = {
        {"whatsNew.title", Subpage::versionHistory}, {"developerRow", Subpage::developer}, {"ratings.title", Subpage::reviews},
        {"privacy.title", Subpage::privacy},         {"moreBy.title", Subpage::developer},
    };
    for (const auto &c : cases) {
        // Declared inside the loop, so a page opened by the previous case cannot satisfy this one.
        std::optional<Subpage> opened;
        // Two callbacks make the page interactive: an empty one for the gallery, and one that
        // records the requested subpage.
        Laid live = layOut(content(
            fullProduct(), phone440(), [](int) {}, [&](Subpage p) { opened = p; }));
        EXPECT_EQ(live.cursorOver(c.tag), Qt::PointingHandCursor) << c.tag;
        EXPECT_TRUE(live.tap(c.tag)) << c.tag;
        // Comparing the optional with a plain value also fails when nothing was opened.
        EXPECT_EQ(opened, c.page) << c.tag;

        // A full-length render has no actions: nothing reacts.
        Laid still = layOut(content(fullProduct(), phone440()));
        EXPECT_EQ(still.cursorOver(c.tag), Qt::ArrowCursor) << c.tag;
        EXPECT_FALSE(still.tap(c.tag)) << c.tag;
    }
    // The chevrons show in both.
    const Laid still = layOut(content(fullProduct(), phone440()));
    // These tags contain the visible title, including the typographic apostrophe, so they have to
    // be decoded as UTF-8 to match.
    for (const char *chevron :
         {"chevron.What\u2019s New", "chevron.Ratings & Reviews", "chevron.App Privacy", "chevron.More by Studio"})
        EXPECT_TRUE(still.has(QString::fromUtf8(chevron))) << chevron;
    // Inert titles have no chevron.
    for (const char *chevron : {"chevron.Preview", "chevron.Accessibility", "chevron.Information", "chevron.Supports"})
        EXPECT_FALSE(still.has(QString::fromUtf8(chevron))) << chevron;
}

TEST(PageContentTest, StoreLanguageDecidesTheTexts)
{
    const struct {
        bool german;
        QStringList whatsNew, preview, developer, moreBy, buy;
    } cases[] = {
        {false, {"What\u2019s New", "Version 2.1"}, {"Preview"}, {"Studio", "Developer"}, {"More by Studio"}, {"Get"}},
        {true, {"Neue Funktionen", "Version 2.1"}, {"Vorschau"}, {"Studio", "Entwicklungsteam"}, {"Mehr von Studio"}, {"Laden"}},
    };
    for (const auto &c : cases) {
        // The language comes in with the product rather than as an argument of the page. Only the
        // first two texts are compared, because what follows them is the date and the notes.
        const Laid laid = layOut(content(fullProduct(c.german), phone440()));
        // The relative date follows the version label.
        EXPECT_EQ(laid.texts("whatsNew").mid(0, 2), c.whatsNew) << c.german;
        EXPECT_TRUE(laid.has("whatsNew.date")) << c.german;
        EXPECT_EQ(laid.texts("previewTitle"), c.preview) << c.german;
        EXPECT_EQ(laid.texts("developerRow"), c.developer) << c.german;
        EXPECT_EQ(laid.texts("moreBy.title"), c.moreBy) << c.german;
        EXPECT_EQ(laid.texts("buyButton"), c.buy) << c.german;
    }
}

TEST(PageContentTest, VersionRowWithoutDateOrDisplay)
{
    Product p = bareProduct();
    // The entry has no usable display version or notes, and its date text cannot be parsed.
    ios(p).versionHistory =
        QList<VersionInfo>{VersionInfo{std::nullopt, std::nullopt, QStringLiteral("not a date"), std::nullopt}};
    const Laid laid = layOut(content(p, phone440()));
    // Comparing the whole list shows that the unreadable date is not printed as it is, and that
    // the label stays, with its trailing space, when there is no version to put after it.
    EXPECT_EQ(laid.texts("whatsNew"), (QStringList{QStringLiteral("What\u2019s New"), QStringLiteral("Version ")}));
    EXPECT_FALSE(laid.has("whatsNew.date"));
    EXPECT_FALSE(laid.has("whatsNew.notes"));
}

TEST(PageContentTest, RatingsSummary)
{
    const struct {
        const char *name;
        std::optional<UserRating> rating;
        // The parts have different conditions. A count above zero brings the chevron, and the
        // summary needs an average as well. The "out of" text is missing with 3 ratings and
        // present with 50. The histogram is missing with 3 ratings even though five counts are
        // given, and missing with 50 ratings when there are four counts.
        bool chevron, summary, outOf, histogram;
    } cases[] = {
        {"many ratings with counts", UserRating{4.66, 12345, QList<qint64>{1, 2, 3, 4, 5}}, true, true, true, true},
        {"three ratings", UserRating{4.66, 3, QList<qint64>{0, 0, 0, 1, 2}}, true, true, false, false},
        {"four counts", UserRating{4.0, 50, QList<qint64>{1, 2, 3, 4}}, true, true, true, false},
        {"no count", UserRating{4.0, 0, std::nullopt}, false, false, false, false},
        {"no rating", std::nullopt, false, false, false, false},
        {"no average", UserRating{std::nullopt, 20, std::nullopt}, true, false, false, false},
    };
    for (const auto &c : cases) {
        Product p = bareProduct();
        p.attributes.userRating = c.rating;
        std::optional<Subpage> opened;
        // The gallery callback is left empty while the subpage callback is set, so the title's
        // behaviour depends on the rating alone.
        Laid laid = layOut(content(p, phone440(), {}, [&](Subpage s) { opened = s; }));
        EXPECT_EQ(laid.has("chevron.Ratings & Reviews"), c.chevron) << c.name;
        EXPECT_EQ(laid.has("ratings.summary"), c.summary) << c.name;
        EXPECT_EQ(laid.has("ratings.outOf"), c.outOf) << c.name;
        EXPECT_EQ(laid.has("ratings.histogram"), c.histogram) << c.name;
        // Stars and histogram replace each other within the summary: three ratings give stars,
        // 12345 with five counts give the histogram.
        EXPECT_EQ(laid.has("ratings.stars"), c.summary && !c.histogram) << c.name;
        // The return value is left aside; what matters is whether a subpage was opened, which must
        // go together with the chevron.
        laid.tap("ratings.title");
        EXPECT_EQ(opened.has_value(), c.chevron) << c.name;
        // Note, stars to rate and buttons always remain.
        EXPECT_EQ(laid.texts("ratings.tapToRate"), QStringList{QStringLiteral("Tap to Rate")}) << c.name;
        EXPECT_EQ(laid.all("pill").size(), 2) << c.name;
    }
}

TEST(PageContentTest, AverageScalesWithTheTextSize)
{
    Product p = bareProduct();
    p.attributes.userRating = UserRating{4.66, 12345, std::nullopt};
    // The average is 70 high at the default size and grows by the factor 40 / 34 at the largest
    // one here, to about 82.35.
    const struct {
        IOSTextSize size;
        double height;
    } cases[] = {
        {IOSTextSize::large, 70},
        {IOSTextSize::xxxLarge, 40.0 * 70 / 34},
    };
    for (const auto &c : cases) {
        // The fixed-advance engine draws a line exactly as high as its font size.
        const Laid laid =
            layOut(content(p, phone440()), [&](kit::Environment &env) { PageEnvironment::setIOSTextSize(env, c.size); });
        EXPECT_DOUBLE_EQ(laid.frame("ratings.average").height(), c.height) << c.size.rawValue().toStdString();
        // 4.66 is rounded to one decimal, and the text stays the same at both sizes.
        EXPECT_EQ(laid.texts("ratings.average"), QStringList{QStringLiteral("4.7")});
    }
}

TEST(PageContentTest, PrivacyCards)
{
    Product p = bareProduct();
    // With zero categories the field stays unset instead of holding an empty list, so the second
    // card below has neither a description nor a category list.
    auto type = [](const char *id, std::optional<QString> description, int categories) {
        PrivacyInfo::PrivacyType t;
        t.identifier = QString::fromLatin1(id);
        t.privacyType = QStringLiteral("Type ") + QString::fromLatin1(id);
        t.description = description;
        if (categories > 0) {
            QList<PrivacyInfo::Category> list;
            for (int i = 0; i < categories; ++i)
                list.append(PrivacyInfo::Category{QStringLiteral("Category %1").arg(i), std::nullopt, std::nullopt});
            t.dataCategories = list;
        }
        return t;
    };
    p.attributes.privacy = PrivacyInfo{QList<PrivacyInfo::PrivacyType>{
        type("DATA_USED_TO_TRACK_YOU", QStringLiteral("Tracks."), 2), type("DATA_LINKED_TO_YOU", std::nullopt, 0),
        type("DATA_NOT_LINKED_TO_YOU", QStringLiteral("Not linked."), 1)}};
    const Laid laid = layOut(content(p, phone440()));
    const QList<QRectF> cards = laid.all("privacy.card");
    ASSERT_EQ(cards.size(), 3);
    // One distance of 16 runs through the section: from the introduction to the first card, from
    // card to card, and from the last card to the footnote.
    EXPECT_DOUBLE_EQ(cards[0].top() - laid.frame("privacy.intro").bottom(), 16);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i].left(), 20) << i;
        // 20 on the left, 400 wide, which leaves 20 on the right of the 440-point page.
        EXPECT_EQ(cards[i].width(), 400) << i;
        if (i > 0) {
            EXPECT_DOUBLE_EQ(cards[i].top() - cards[i - 1].bottom(), 16) << i;
        }
    }
    EXPECT_DOUBLE_EQ(laid.frame("privacy.footnote").top() - cards[2].bottom(), 16);
    // Two of the three types have a description, and the categories add up to 2 + 0 + 1 = 3.
    EXPECT_EQ(laid.all("privacy.description").size(), 2);
    EXPECT_EQ(laid.all("privacy.category").size(), 3);
    // The bare card is the shortest: symbol and name only.
    EXPECT_LT(cards[1].height(), cards[2].height());

    // Without a privacy record: title, introduction and footnote, no cards.
    const Laid none = layOut(content(bareProduct(), phone440()));
    EXPECT_TRUE(none.all("privacy.card").isEmpty());
    // With no cards between them, introduction and footnote are a single 16 apart rather than 16
    // twice.
    EXPECT_DOUBLE_EQ(none.frame("privacy.footnote").top() - none.frame("privacy.intro").bottom(), 16);
    EXPECT_TRUE(none.has("chevron.App Privacy"));
}

TEST(PageContentTest, FamilySharingNoticeFollowsInAppPurchases)
{
    for (bool inApp : {false, true}) {
        Product p = bareProduct();
        // Having the date field set at all is enough for the section to appear; the test puts no
        // readable date in it.
        p.attributes.familyShareEnabledDate = QString();
        ios(p).hasInAppPurchases = inApp;
        const Laid laid = layOut(content(p, phone440()));
        ASSERT_TRUE(laid.has("familySharing")) << inApp;
        const QString notice = laid.texts("familySharing.notice").value(0);
        EXPECT_EQ(notice.startsWith(QLatin1String("Some in-app purchases")), inApp) << notice.toStdString();
        // The two wordings exclude each other: the flag switches the notice from one to the other.
        EXPECT_EQ(notice.startsWith(QLatin1String("Up to six family members")), !inApp) << notice.toStdString();
        EXPECT_DOUBLE_EQ(laid.frame("familySharing.symbol").center().x(), 20 + 23);
    }
}

TEST(PageContentTest, OtherAppsInColumns)
{
    const struct {
        int count;
        // Columns are filled with three rows before the next one begins, so 7 apps give 3, 3 and
        // 1.
        QList<int> rowsPerColumn;
    } cases[] = {{1, {1}}, {4, {3, 1}}, {7, {3, 3, 1}}};
    for (const auto &c : cases) {
        Product p = bareProduct();
        QList<RelatedItem> others;
        // The items carry nothing but an id, and each still has to get its row.
        for (int i = 0; i < c.count; ++i) {
            RelatedItem other;
            other.id = QString::number(i);
            others.append(other);
        }
        p.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{others});
        const Laid laid = layOut(content(p, phone393()));
        const QList<QRectF> columns = laid.all("moreBy.column");
        ASSERT_EQ(columns.size(), c.rowsPerColumn.size()) << c.count;
        EXPECT_EQ(columns[0].left(), 20);
        EXPECT_EQ(columns[0].width(), 329);
        // A row takes 84, so a full column is 252 high and a single app's column 84.
        EXPECT_DOUBLE_EQ(columns[0].height(), c.rowsPerColumn[0] * 84.0) << c.count;
        EXPECT_EQ(laid.all("moreBy.row").size(), c.count);
    }
}

TEST(PageContentTest, BrokenDeviceMeasuresNeverReachTheLayout)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *name;
        QSizeF pixels;
        double scale;
    } cases[] = {{"NaN size", {nan, nan}, 3},
                 {"zero scale", {1320, 2868}, 0},
                 {"infinite scale", {1320, 2868}, inf},
                 {"negative size", {-1320, -2868}, 3}};
    for (const auto &c : cases) {
        // The full product with a banner is used so that the broken measures pass through as many
        // sections as possible.
        const DeviceConfiguration config{model(QStringLiteral("broken"), DeviceFamily::iPhone, c.pixels, c.scale),
                                         DeviceOrientation::portrait, false};
        Product p = fullProduct();
        addBanner(p, 3840, 1500);
        const Laid laid = layOut(content(p, config));
        // A std::function is needed because the lambda calls itself. ASSERT_TRUE returns from the
        // current call alone: the children of a broken node are skipped, while its siblings are
        // still checked.
        const std::function<void(const kit::Placed &)> check = [&](const kit::Placed &placed) {
            const QRectF f = placed.frame;
            ASSERT_TRUE(std::isfinite(f.x()) && std::isfinite(f.y()) && std::isfinite(f.width()) && std::isfinite(f.height()))
                << c.name << " " << placed.node->kindName().toStdString();
            for (const kit::Placed &child : placed.children)
                check(child);
        };
        check(laid.host->placed());
    }
}

TEST(PageContentTest, ScreenshotTilesOpenTheGalleryOnlyWhenItCanOpen)
{
    Product p = bareProduct();
    const DeviceConfiguration config = phone440();
    MediaChoice choice;
    choice.config = config;
    choice.platformKey = QStringLiteral("ios");
    choice.screenshots = {artwork(1320, 2868, QStringLiteral("a")), artwork(1320, 2868, QStringLiteral("b"))};
    for (bool live : {true, false}) {
        std::optional<int> opened;
        const PageData data(p, choice);
        // Stays empty in the second round, which is how a page that cannot open the gallery is
        // expressed.
        std::function<void(int)> gallery;
        if (live)
            gallery = [&](int index) { opened = index; };
        // The page is put together by hand here, because the screenshots come from this test's own
        // MediaChoice.
        const PageContent page{data, PageMetrics(config, false, library()), gallery, {}};
        Laid laid = layOut(page);
        const QList<QRectF> tiles = laid.all("strip.tile");
        ASSERT_EQ(tiles.size(), 2);
        // The strip starts at the margin, 14 below the preview title.
        EXPECT_EQ(tiles[0].left(), 20);
        EXPECT_NEAR(tiles[0].top() - laid.frame("previewTitle").bottom(), 14, 1e-9);
        EXPECT_EQ(laid.host->tap(tiles[1].center()), live);
        // The second tile is tapped so that the index is tested too: a page that reported 0 for
        // every tile would fail.
        EXPECT_EQ(opened, live ? std::optional<int>(1) : std::nullopt);
    }
}

TEST(PageContentTest, SectionTextsInBothStoreLanguages)
{
    const struct {
        bool german;
        const char *ratings, *outOf, *rate, *write, *support, *privacy, *learnMore, *accessibility, *information, *supports;
    } cases[] = {
        {false, "Ratings & Reviews", "out of 5", "Tap to Rate", "Write a Review", "App Support", "App Privacy", "Learn More",
         "Accessibility", "Information", "Supports"},
        {true, "Bewertungen & Rezensionen", "von 5", "Bewerten", "Rezension schreiben", "App-Support", "App-Datenschutz",
         "Weitere Infos", "Bedienungshilfen", "Informationen", "Unterstützt"},
    };
    for (const auto &c : cases) {
        const Laid laid = layOut(content(fullProduct(c.german), phone440()));
        // Takes the first text under a tag. If there is none it gives an empty string, so the
        // comparison fails without an invalid access.
        auto first = [&](const char *tag) { return laid.texts(QString::fromLatin1(tag)).value(0); };
        EXPECT_EQ(first("ratings.title"), QString::fromUtf8(c.ratings));
        EXPECT_EQ(first("ratings.outOf"), QString::fromUtf8(c.outOf));
        EXPECT_EQ(first("ratings.tapToRate"), QString::fromUtf8(c.rate));
        // Both buttons are compared as one list, which fixes their order as well as their wording.
        EXPECT_EQ(laid.texts("ratings.buttons"), (QStringList{QString::fromUtf8(c.write), QString::fromUtf8(c.support)}));
        EXPECT_EQ(first("privacy.title"), QString::fromUtf8(c.privacy));
        // These three notes end with the link text, so only their ends are compared.
        for (const char *tag : {"ratings.note", "privacy.footnote", "accessibility.notice"})
            EXPECT_TRUE(first(tag).endsWith(QString::fromUtf8(c.learnMore))) << tag;
        EXPECT_EQ(first("accessibility.title"), QString::fromUtf8(c.accessibility));
        EXPECT_EQ(first("information.title"), QString::fromUtf8(c.information));
        EXPECT_EQ(first("familySharing.title"), QString::fromUtf8(c.supports));
    }
}
