/*
 * Lays out the iPad page from small products and checks what ends up on it. A product goes through
 * padContent and layOutPad to a Laid, whose frames, texts and cursors are looked up by tag and
 * whose host takes taps. Callbacks passed in beforehand record what a tap opened in a local
 * variable, so that variable has to outlive the layout. Some tests skip the page and call a helper
 * or host a single view, where the exact numbers or an unusual input matter. Expected widths
 * follow from the page width: 1032 gives margins of 45, an inner width of 942 and two columns of
 * 461.
 */
#include "ipad/PadBuyBar.h"
#include "ipad/PadInformation.h"
#include "ipad/PadInformationSection.h"
#include "ipad/PadRatingsSection.h"

#include "GradientInk.h"
#include "PadFixture.h"
#include "PadPageInvariants.h"
#include "kit/Render.h"
#include "kit/text/TextNode.h"
#include "page/PageEnvironment.h"

#include "PageInvariants.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace PadFixture;

namespace {

Artwork shot(qint64 w, qint64 h, const QString &name = QStringLiteral("shot"))
{
    return artwork(w, h, name);
}

// The given size goes to the poster frame, and it is this frame that sets the proportions of the
// video's tile.
VideoPreview video(qint64 w, qint64 h)
{
    VideoPreview v;
    v.previewFrame = artwork(w, h, QStringLiteral("poster"));
    v.video = QStringLiteral("http://127.0.0.1:9/v.m3u8");
    return v;
}

} // namespace

// Tiles and gallery share one numbering, videos first and screenshots after them: with two videos,
// screenshot 0 is media index 2. An index counted among the screenshots alone would open the wrong
// item.
TEST(PadSectionsTest, StripTilesOpenTheGalleryAtTheirMediaIndex)
{
    MediaChoice choice = choiceFor(pad(1032));
    choice.videos = {video(2064, 2752), video(2752, 2064)};
    // The middle screenshot has no size, so its tile has to borrow the proportions of the device's
    // screen.
    choice.screenshots = {shot(2064, 2752), shot(0, 0), shot(2752, 2064)};
    std::optional<int> opened;
    // The callback writes to opened by reference, which is why opened is declared before the
    // layout that holds the callback.
    Laid laid = layOutPad(padContent(bareProduct(), choice, [&](int i) { opened = i; }));
    const QList<QRectF> tiles = laid.all("ipad.tile");
    // The tiles are indexed without further checks below, so a wrong count ends the test here.
    ASSERT_EQ(tiles.size(), 5);
    // Portrait 220.5 wide, landscape 461, the unsized one in the screen's proportions; 20 apart from the margin.
    const QList<QSizeF> sizes{{220.5, 294}, {461, 345.75}, {220.5, 294}, {220.5, 220.5 * 1366 / 1032}, {461, 345.75}};
    double x = 45;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(tiles[i].width(), sizes[i].width(), 1e-9) << i;
        EXPECT_NEAR(tiles[i].height(), sizes[i].height(), 1e-9) << i;
        EXPECT_NEAR(tiles[i].left(), x, 1e-9) << i;
        // Each left edge is the sum of the widths before it plus 20 for each gap, so the third
        // tile starts at 45 + 240.5 + 481 = 766.5.
        x += sizes[i].width() + 20;
    }
    // The strip is one inner width wide at the margin.
    EXPECT_EQ(laid.frame("ipad.screenshots").left(), 45);
    // The five tiles and their gaps need 1663.5 points, far more than 942; the strip keeps its own
    // width and the tiles run on past it. The third tile ends at 987, exactly the strip's right
    // edge, so the taps below land inside the strip.
    EXPECT_EQ(laid.frame("ipad.screenshots").width(), 942);
    // The first screenshot comes after the two videos.
    laid.host->tap(tiles[2].center());
    EXPECT_EQ(opened, 2);
    laid.host->tap(tiles[0].center());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(laid.cursorOver("ipad.tile"), Qt::PointingHandCursor);

    // Without a callback the tiles are plain pictures: the tap goes unhandled and the cursor stays
    // an arrow.
    Laid still = layOutPad(padContent(bareProduct(), choice));
    EXPECT_FALSE(still.host->tap(still.all("ipad.tile")[2].center()));
    EXPECT_EQ(still.cursorOver("ipad.tile"), Qt::ArrowCursor);
}

// The product lists the iPhone first, so the expected order can only come from sorting for the
// shown device. The names form a single text joined by commas, not one text for each family.
TEST(PadSectionsTest, DeviceRowPutsTheIPadFirst)
{
    Product p = bareProduct();
    p.attributes.deviceFamilies = QStringList{"iphone", "ipad", "watch"};
    const Laid laid = layOutPad(padContent(p, pad(1032)));
    // A still render keeps the blanks inside a name from breaking; the order is what counts here.
    QStringList names = laid.texts("ipad.deviceRow");
    // Puts ordinary blanks back so that the comparison below does not depend on how the names are
    // kept together.
    for (QString &name : names)
        name.replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_EQ(names, QStringList{QStringLiteral("iPad, iPhone, Apple Watch")});
}

// The summary needs both an average and a count above zero; five stored counts do not make up for
// a missing average. Within the summary exactly five counts give the histogram and anything else
// gives the stars, so the two do not appear together.
TEST(PadSectionsTest, RatingsSummaryWithHistogramOrStars)
{
    const struct {
        const char *name;
        std::optional<UserRating> rating;
        bool summary, histogram, stars;
        QString count;
    } cases[] = {
        {"five counts", UserRating{4.0, 1, QList<qint64>{0, 0, 0, 0, 1}}, true, true, false, "1 Rating"},
        {"four counts: stars instead", UserRating{4.0, 50, QList<qint64>{1, 2, 3, 4}}, true, false, true, "50 Ratings"},
        {"no list: stars", UserRating{4.0, 50, std::nullopt}, true, false, true, "50 Ratings"},
        {"no average", UserRating{std::nullopt, 20, QList<qint64>{1, 2, 3, 4, 5}}, false, false, false, {}},
        {"no ratings", UserRating{4.0, 0, QList<qint64>{0, 0, 0, 0, 0}}, false, false, false, {}},
    };
    for (const auto &c : cases) {
        Product p = bareProduct();
        p.attributes.userRating = c.rating;
        const Laid laid = layOutPad(padContent(p, pad(1032)));
        EXPECT_EQ(laid.has("ipad.ratings.summary"), c.summary) << c.name;
        EXPECT_EQ(laid.has("ipad.ratings.histogram"), c.histogram) << c.name;
        EXPECT_EQ(laid.has("ipad.ratings.stars"), c.stars) << c.name;
        // Rows without a summary have no count or average to look up, so their texts are left out
        // of the check.
        if (c.summary) {
            EXPECT_EQ(laid.texts("ipad.ratings.count"), QStringList{c.count}) << c.name;
            EXPECT_EQ(laid.texts("ipad.ratings.average"), QStringList{QStringLiteral("4.0")}) << c.name;
        }
        // The row to rate and the note always stand.
        EXPECT_EQ(laid.all("pill").size(), 2) << c.name;
        EXPECT_TRUE(laid.has("ipad.ratings.note")) << c.name;
    }
}

// All ten ratings have five stars, so the top fill covers its whole track and the other four have
// no width.
TEST(PadSectionsTest, HistogramRowsAndFills)
{
    Product p = bareProduct();
    p.attributes.userRating = UserRating{4.8, 10, QList<qint64>{0, 0, 0, 0, 10}};
    const Laid laid = layOutPad(padContent(p, pad(1032)));
    // 0.9 of a 461-point column at the trailing edge of the column.
    const QRectF histogram = laid.frame("ipad.ratings.histogram");
    EXPECT_NEAR(histogram.width(), 0.9 * 461, 1e-9);
    EXPECT_NEAR(histogram.right(), 1032 - 45, 1e-9);
    const QList<QRectF> runs = laid.all("padHistogram.stars");
    const QList<QRectF> tracks = laid.all("padHistogram.track");
    const QList<QRectF> fills = laid.all("padHistogram.fill");
    ASSERT_EQ(runs.size(), 5);
    // Fills of zero width are still placed, one for each row, so rows and fills can be matched by
    // index.
    ASSERT_EQ(fills.size(), 5);
    // What remains of the histogram after the 62-point star run and a 10-point gap: 414.9 - 72 =
    // 342.9.
    const double track = 0.9 * 461 - 62 - 10;
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(runs[row].width(), 62) << row;
        EXPECT_EQ(runs[row].right(), runs[0].right()) << row; // the runs end at one x
        EXPECT_NEAR(tracks[row].width(), track, 1e-9) << row;
        EXPECT_EQ(tracks[row].height(), 4) << row;
        EXPECT_NEAR(fills[row].width(), row == 0 ? track : 0, 1e-9) << row;
    }
    // Top row five stars, bottom one.
    EXPECT_LT(runs[0].top(), runs[4].top());
}

TEST(PadSectionsTest, PrivacyCategoryListsWrapAndCardsOfARowGrowAlike)
{
    // On the 820-point page a card's list is 324 wide: a third holds 102.67,
    // a half 158. "Kontaktinformationen" (150 wide in the fixed engine, with
    // its symbol 178) fits neither, so its list stands one to a row; the card
    // beside it with a long description is as tall as it.
    const auto category = [](const QString &name) {
        return PrivacyInfo::Category{name, QStringLiteral("CONTACT_INFO"), std::nullopt};
    };
    PrivacyInfo::PrivacyType listed;
    listed.identifier = QStringLiteral("DATA_LINKED_TO_YOU");
    listed.privacyType = QStringLiteral("Verknüpfte Daten");
    // The two short names would fit a third on their own; they stand one to a row because the
    // widest name decides for the whole list.
    listed.dataCategories = QList<PrivacyInfo::Category>{category(QStringLiteral("Kontaktinformationen")),
                                                         category(QStringLiteral("Käufe")), category(QStringLiteral("Standort"))};
    PrivacyInfo::PrivacyType described;
    described.identifier = QStringLiteral("DATA_NOT_LINKED_TO_YOU");
    described.privacyType = QStringLiteral("Nicht verknüpfte Daten");
    // Twelve repetitions make the text run over many lines, so this card's height comes from its
    // description and not from its categories.
    described.description = QString(QStringLiteral("Lange Beschreibung der erhobenen Daten. ")).repeated(12);
    described.dataCategories = QList<PrivacyInfo::Category>{category(QStringLiteral("Käufe"))};
    Product p = bareProduct();
    p.attributes.privacy = PrivacyInfo{QList<PrivacyInfo::PrivacyType>{listed, described}};
    const Laid laid = layOutPad(padContent(p, pad(820)));

    const QList<QRectF> cards = laid.all("ipad.privacy.card");
    ASSERT_EQ(cards.size(), 2);
    // Equal tops confirm that the two cards share a grid row; the check for even heights would say
    // little otherwise.
    EXPECT_EQ(cards[0].top(), cards[1].top());
    // The helper returns its findings as text, so comparing with an empty list prints the
    // offending cards when the check fails.
    EXPECT_EQ(PadPageInvariants::privacyCardsOfOneRowUneven(laid.host->placed()), QStringList{});
    EXPECT_EQ(PadPageInvariants::privacyCategoriesCut(laid.host->placed()), QStringList{});
    const QList<QRectF> names = laid.all("ipad.privacy.category");
    // Three names from the first card and one from the second. They come in card order, so the
    // first three belong to the wrapped list.
    ASSERT_EQ(names.size(), 4);
    EXPECT_LT(names[0].bottom(), names[1].top()) << "one to a row";
    EXPECT_LT(names[1].bottom(), names[2].top()) << "one to a row";
}

// Cards with 0, 4 and 7 categories need 0, 2 and 3 rows at three to a row. The largest need sets
// the height of all three, 185 + 87 = 272, so the card without categories is as tall as the
// fullest one.
TEST(PadSectionsTest, PrivacyCardsShareOneMinimumHeight)
{
    auto type = [](int categories, const QString &id) {
        PrivacyInfo::PrivacyType t;
        t.identifier = id;
        t.privacyType = id;
        QList<PrivacyInfo::Category> list;
        for (int i = 0; i < categories; ++i)
            list.append(PrivacyInfo::Category{QStringLiteral("C%1").arg(i), QStringLiteral("LOCATION"), std::nullopt});
        t.dataCategories = list;
        return t;
    };
    Product p = bareProduct();
    p.attributes.privacy = PrivacyInfo{QList<PrivacyInfo::PrivacyType>{type(0, "A"), type(4, "B"), type(7, "C")}};
    ios(p).privacyPolicyUrl = QStringLiteral("https://example.com/privacy");
    // The openUrl callbacks below refer to this list, so it is declared ahead of the layouts that
    // hold them.
    QList<QUrl> opened;
    Laid laid = layOutPad(padContent(p, pad(1366)),
                          [&](kit::Environment &env) { env.openUrl = [&](const QUrl &url) { opened.append(url); }; });
    const QList<QRectF> cards = laid.all("ipad.privacy.card");
    ASSERT_EQ(cards.size(), 3);
    // Three rows for the tallest: 185 + 3 × (15 + 14) at the default size.
    for (const QRectF &card : cards) {
        EXPECT_EQ(card.height(), 185 + 3 * 29);
        EXPECT_NEAR(card.width(), 412, 1e-9);
    }
    // Side by side in one row of the three-column grid.
    EXPECT_EQ(cards[1].top(), cards[0].top());
    EXPECT_NEAR(cards[1].left() - cards[0].right(), 20, 1e-9);
    // 0 + 4 + 7 names: sharing a height adds no placeholder categories to the shorter lists.
    EXPECT_EQ(laid.all("ipad.privacy.category").size(), 11);
    // The introduction opens the policy.
    EXPECT_TRUE(laid.tap("ipad.privacy.intro"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/privacy"))});

    // A policy that is no web address: the text is drawn but opens nothing.
    for (const char *bad : {"file:///etc/passwd", "javascript:alert(1)", "not an address"}) {
        // Working on a copy leaves the cards as they were and changes nothing but the address.
        Product q = p;
        ios(q).privacyPolicyUrl = QString::fromLatin1(bad);
        // The list still holds the address opened above, which would make the check for an empty
        // list fail.
        opened.clear();
        Laid other = layOutPad(padContent(q, pad(1366)),
                               [&](kit::Environment &env) { env.openUrl = [&](const QUrl &url) { opened.append(url); }; });
        other.tap("ipad.privacy.intro");
        EXPECT_TRUE(opened.isEmpty()) << bad;
        // The same address would also feed the link in the information section, so that link has
        // to disappear as well.
        EXPECT_FALSE(other.has("ipad.link.Privacy Policy")) << bad;
    }
}

// Covers the two shapes of an item: a title with a summary alone, or with lines to unfold. Absent
// lines are nullopt and not an empty list, and the comparison tells the two apart.
TEST(PadSectionsTest, InformationItemsAndLines)
{
    Product p = bareProduct(true);
    p.attributes.artistName = QStringLiteral("Studio");
    p.attributes.ageRating = AgeRating{QStringLiteral("Unrated")};
    // The keys are out of order on purpose of the check: QMap iterates by key, so "a" with Zeta
    // comes before "b" with iPhone. An entry without a device name shows its requirement alone,
    // and one without a requirement gives no line.
    p.attributes.requirementsByDeviceFamily = QMap<QString, DeviceRequirement>{
        {QStringLiteral("b"), DeviceRequirement{QStringLiteral("iPhone"), QStringLiteral("iOS 17")}},
        {QStringLiteral("a"), DeviceRequirement{std::nullopt, QStringLiteral("Zeta")}},
        {QStringLiteral("c"), DeviceRequirement{QStringLiteral("iPad"), std::nullopt}},
    };
    InAppPurchase named;
    named.id = QStringLiteral("1");
    named.attributes = InAppPurchase::Attributes{QStringLiteral("Pro"), std::nullopt,
                                                 QList<Offer>{Offer{QStringLiteral("buy"), 4.99, QStringLiteral("4,99 €")}}};
    InAppPurchase bare;
    bare.id = QStringLiteral("2");
    // The second purchase has no attributes and still takes a line, an empty one, so the number of
    // lines matches the number of purchases.
    p.inAppPurchases = {named, bare};
    SellerInfo seller;
    // The trader flag is what gives the seller item its one line; the summary beside it is the
    // artist name.
    seller.isTrader = true;
    p.attributes.sellerInfo = seller;

    const PageData data(p, choiceFor(pad(1032)));
    using Item = PadInformation::Item;
    const QList<Item> items = PadInformation::items(data);
    const QList<Item> expected{
        {"Kompatibilität", "Mit iPad", QStringList{"Zeta", "iPhone: iOS 17"}},
        {"Altersfreigabe", "Unrated", QStringList{"Unrated"}},
        {"In-App-Käufe", "Ja", QStringList{"Pro \u2013 4,99 €", ""}},
        {"Anbieter", "Studio",
         QStringList{"Dieser Entwickler hat sich als Händler für diese App ausgewiesen und bestätigt, dass die angebotenen "
                     "Produkte oder Dienstleistungen dem EU-Recht entsprechen."}},
    };
    EXPECT_EQ(items, expected);

    // A sparse app: compatibility alone, without lines; the flag alone gives "Yes" without lines.
    Product sparse = bareProduct();
    // The flag is set while the list of purchases stays empty, so the summary has to come from the
    // flag.
    ios(sparse).hasInAppPurchases = true;
    EXPECT_EQ(PadInformation::items(PageData(sparse, choiceFor(pad(1032)))),
              (QList<Item>{{"Compatibility", "Works on iPad", std::nullopt}, {"In-App Purchases", "Yes", std::nullopt}}));
}

// Opening swaps the summary for the full line instead of adding to it, so the item shows two texts
// in either state. A second tap restores the summary.
TEST(PadSectionsTest, ItemsOpenAndCloseOnATap)
{
    Product p = bareProduct();
    ios(p).languageList = QStringList{"English", "German"};
    ios(p).copyright = QStringLiteral("© Studio");
    Laid laid = layOutPad(padContent(p, pad(1032)));
    EXPECT_EQ(laid.texts("ipad.item.Languages"), (QStringList{"Languages", "English and 1 more"}));
    EXPECT_EQ(laid.cursorOver("ipad.item.Languages"), Qt::PointingHandCursor);
    EXPECT_TRUE(laid.tap("ipad.item.Languages"));
    EXPECT_EQ(laid.texts("ipad.item.Languages"), (QStringList{"Languages", "English, German"}));
    EXPECT_TRUE(laid.has("ipad.item.Languages.detail"));
    laid.tap("ipad.item.Languages");
    EXPECT_EQ(laid.texts("ipad.item.Languages"), (QStringList{"Languages", "English and 1 more"}));
    // An item without lines neither opens nor shows a chevron or a pointing hand.
    EXPECT_FALSE(laid.has("ipad.item.Copyright.chevron"));
    EXPECT_EQ(laid.cursorOver("ipad.item.Copyright"), Qt::ArrowCursor);
    // The tap must leave the texts unchanged; the check after it compares title and summary with
    // what a closed item shows.
    laid.tap("ipad.item.Copyright");
    EXPECT_EQ(laid.texts("ipad.item.Copyright"), (QStringList{"Copyright", "© Studio"}));
}

// The scheme is checked in two places: when the page collects its links, and again in the link row
// itself. The second part builds rows directly to reach the inner check, which the page would
// otherwise keep out of sight.
TEST(PadSectionsTest, LinksOpenOnlyWebAddresses)
{
    Product p = bareProduct();
    ios(p).privacyPolicyUrl = QStringLiteral("http://example.com/p");
    // One is the policy set above; the other, for reporting a problem, is there although this test
    // sets no address for it.
    EXPECT_EQ(PadInformation::links(PageData(p, choiceFor(pad(1032)))).size(), 2);
    QList<QUrl> opened;
    Laid laid = layOutPad(padContent(p, pad(1032)),
                          [&](kit::Environment &env) { env.openUrl = [&](const QUrl &url) { opened.append(url); }; });
    // Side by side in the first row.
    EXPECT_EQ(laid.frame("ipad.link.Privacy Policy").top(), laid.frame("ipad.link.Report a Problem").top());
    laid.tap("ipad.link.Privacy Policy");
    laid.tap("ipad.link.Report a Problem");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("http://example.com/p")));
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("https"));

    // A link row built with any other address opens nothing.
    for (const char *bad : {"file:///etc/passwd", "ftp://example.com/x", "javascript:alert(1)"}) {
        opened.clear();
        // The scope is put together by hand so that the row receives the address as it is, without
        // passing through the list of links.
        PadScope s{PageData(p, choiceFor(pad(1032))), PageMetrics(pad(1032), false, library()), PadMeasures::forWidth(1032)};
        s.openUrl = [&](const QUrl &url) { opened.append(url); };
        // The scope is captured by value, so the host's builder owns its copy; bad points at a
        // string literal, which lives as long as the program.
        kit::Host host([s, bad] {
            return PadInformationSection::link(s, QStringLiteral("L"), QStringLiteral("link"), QUrl(QString::fromLatin1(bad)));
        });
        host.layout(QSizeF(500, 100));
        host.tap(host.frames().value(QStringLiteral("ipad.link.L")).center());
        // The cursor depends on where the pointer is, so the hover has to come before the cursor
        // is read.
        host.hover(host.frames().value(QStringLiteral("ipad.link.L")).center());
        EXPECT_TRUE(opened.isEmpty()) << bad;
        EXPECT_EQ(host.cursor(), Qt::ArrowCursor) << bad;
    }
}

// Runs once without an offer and once with a price, because the button's width follows its label:
// 70 is only its minimum, while the heights and the 10 points at the trailing edge stay fixed.
TEST(PadSectionsTest, BuyBarFollowsItsContent)
{
    for (const bool paid : {false, true}) {
        Product p = bareProduct(true);
        p.attributes.name = QStringLiteral("A rather long application name");
        if (paid)
            ios(p).offers = QList<Offer>{Offer{QStringLiteral("buy"), 2.99, QStringLiteral("2,99 €")}};
        kit::Host host([p] { return PadBuyBar{PageData(p, choiceFor(pad(1032)))}.view(); });
        kit::Environment env;
        // The fixed text engine has to be in the environment before the layout, since the label
        // widths are measured there.
        env.textEngine = &fixedEngine();
        host.setEnvironment(env);
        // Leaving both lengths unspecified lets the bar take its natural size, so its edges follow
        // its content and not an imposed width.
        host.layout(kit::Proposal{kit::ProposedLength::unspecified(), kit::ProposedLength::unspecified()});
        const QRectF bar = host.frames().value(QStringLiteral("ipad.buyBar"));
        EXPECT_EQ(bar.height(), 54) << paid;
        EXPECT_EQ(host.frames().value(QStringLiteral("ipad.buyBar.icon")).size(), QSizeF(34, 34)) << paid;
        const QRectF button = host.frames().value(QStringLiteral("ipad.buyBar.button"));
        EXPECT_GE(button.width(), 70) << paid;
        EXPECT_EQ(button.height(), 32) << paid;
        EXPECT_EQ(bar.right() - button.right(), 10) << paid;
        // Nothing on the bar takes a tap.
        EXPECT_FALSE(host.tap(button.center())) << paid;
    }
}

// The family symbol shows its gradient from cyan towards purple, as on the
// phone, not the gradient's first colour alone.
TEST(PadSectionsTest, FamilySymbolShowsTheWholeGradient)
{
    Laid laid = layOutPad(padContent(fullProduct(true), pad(1032)));
    const QRectF symbol = laid.frame("ipad.supports.symbol");
    // A null rectangle makes QImage::copy return the entire image, and colours from elsewhere on
    // the page could then pass for the symbol's.
    ASSERT_FALSE(symbol.isEmpty());
    const QImage page = kit::renderHost(*laid.host, 2, Qt::white);
    // The page is rendered at twice its size in points, so the frame has to be doubled to find the
    // same spot in pixels.
    const GradientInk ink = GradientInk::in(page.copy(QRectF(symbol.topLeft() * 2, symbol.size() * 2).toRect()));
    EXPECT_TRUE(ink.first) << "the gradient's first colour is missing";
    EXPECT_TRUE(ink.last) << "the gradient's last colour is missing";
}

// The room is the inner width less the lead, capped at three quarters of a column for each pill
// plus 12 between them, and never below zero. Wide: 942 - 200 = 742 exceeds the cap of 703.5, so
// the cap holds. Narrow: 680 - 388 = 292 is under the cap of 507. With a lead of 700 the remainder
// would be -20, so the room is 0.
TEST(PadSectionsTest, PillsShareWhatTheRateRowLeaves)
{
    // 1032 wide: 942 between the margins, columns of 461; 744 wide: 680 and 330.
    const PadMeasures wide = PadMeasures::forWidth(1032), narrow = PadMeasures::forWidth(744);
    const struct {
        const char *name;
        PadMeasures measures;
        double lead;
        double room;
    } cases[] = {
        {"room for three quarters of a column each", wide, 200, 2 * 0.75 * 461 + 12},
        {"what the label and the stars leave", narrow, 388, 680 - 388},
        {"nothing left", narrow, 700, 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(PadRatingsSection::pillsRoom(c.measures, c.lead), c.room, 1e-9) << c.name;
}

// The rating pills are the rate row's 42 points high. Side by side they keep
// the page's text size; two labels that do not fit their halves stack the
// pills, each as wide as the room, instead of shrinking the labels.
TEST(PadSectionsTest, RatingPillsStackRatherThanShrinkTheirLabels)
{
    const struct {
        const char *name;
        double width;
        IOSTextSize::Case size;
        bool stacked;
    } cases[] = {
        {"wide page, default size", 1032, IOSTextSize::large, false},
        {"wide page, largest size", 1366, IOSTextSize::xxxLarge, false},
        {"narrow page, default size", 744, IOSTextSize::large, true},
        {"narrow page, largest size", 744, IOSTextSize::xxxLarge, true},
    };
    for (const auto &c : cases) {
        // The lambda below captures this copy by value, and the same size later supplies the
        // expected point size.
        const IOSTextSize size(c.size);
        const Laid laid = layOutPad(padContent(bareProduct(), pad(c.width)),
                                    [size](kit::Environment &env) { PageEnvironment::setIOSTextSize(env, size); });
        const QList<QRectF> pills = laid.all(QStringLiteral("pill"));
        ASSERT_EQ(pills.size(), 2) << c.name;
        const QRectF room = laid.frame(QStringLiteral("ipad.pills"));
        for (const QRectF &pill : pills) {
            EXPECT_DOUBLE_EQ(pill.height(), 42) << c.name;
            // Holds in both arrangements: stacked pills grow the room downwards and do not spill
            // out of it.
            EXPECT_TRUE(room.contains(pill)) << c.name;
        }
        // Pills side by side do not lie below one another, so the comparison is false for them; it
        // is true only when the second starts beneath the first.
        EXPECT_EQ(pills[1].top() > pills[0].bottom(), c.stacked) << c.name;
        if (c.stacked)
            EXPECT_DOUBLE_EQ(pills[0].width(), room.width()) << c.name;
        // Reads the sizes as drawn, so a label scaled down to fit shows up here even when the
        // pill's frame is right.
        for (double drawn : PageInvariants::drawnTextSizes(laid.host->placed(), QStringLiteral("pill")))
            EXPECT_NEAR(drawn, size.pointSize(IOSTextStyle::headline), 1e-9) << c.name;
    }
}

// A page too narrow for the device row, live: the names keep their one line
// and natural width, and the row runs on past the column (it scrolls
// sideways) instead of wrapping.
TEST(PadSectionsTest, DeviceRowKeepsItsNaturalWidthOnANarrowPage)
{
    Product p = bareProduct();
    p.attributes.deviceFamilies = QStringList{"iphone", "ipad", "mac", "realityDevice", "watch", "appletv"};
    // Turns still rendering off, since a still page wraps the names where a live one scrolls them.
    const auto live = [](kit::Environment &env) { PageEnvironment::setStaticRendering(env, false); };
    const Laid wide = layOutPad(padContent(p, pad(1032)), live);
    const Laid narrow = layOutPad(padContent(p, pad(300)), live);
    const QRectF natural = wide.frame("ipad.deviceNames");
    const QRectF squeezed = narrow.frame("ipad.deviceNames");
    ASSERT_FALSE(natural.isEmpty());
    // Makes sure the names really are too wide for the narrow page; if they fitted, the equal
    // widths below would prove nothing.
    EXPECT_GT(natural.width(), 300);
    EXPECT_DOUBLE_EQ(squeezed.width(), natural.width());
    // A wrapped text would be taller, so the equal height shows that the names kept to one line.
    EXPECT_DOUBLE_EQ(squeezed.height(), natural.height());
    // The row still starts at the column's leading edge.
    EXPECT_DOUBLE_EQ(narrow.frame("ipad.deviceRow").left(), PadMeasures::forWidth(300).margin);
}
// In a still render, which cannot scroll, a device row too wide for the
// column wraps its names between families: nothing reaches past the column,
// and no line breaks inside a family's name ("Apple | Vision Pro").
TEST(PadSectionsTest, StillDeviceRowWrapsBetweenFamilies)
{
    Product p = bareProduct();
    p.attributes.deviceFamilies = QStringList{"iphone", "ipad", "mac", "realityDevice", "watch"};
    const struct {
        const char *name;
        double width;
        IOSTextSize::Case size;
        int lines;
    } cases[] = {
        {"wide page: one line", 1032, IOSTextSize::large, 1},
        {"narrow page, default size: one line", 744, IOSTextSize::large, 1},
        {"narrow page, largest size: wrapped", 744, IOSTextSize::xxxLarge, 2},
    };
    // The same five families run through every row, so the line count changes with the page width
    // and text size alone.
    for (const auto &c : cases) {
        const IOSTextSize size(c.size);
        const Laid laid = layOutPad(padContent(p, pad(c.width)), [size](kit::Environment &env) {
            PageEnvironment::setIOSTextSize(env, size);
            PageEnvironment::setStaticRendering(env, true);
        });
        const QRectF row = laid.frame(QStringLiteral("ipad.deviceRow"));
        const PadMeasures measures = PadMeasures::forWidth(c.width);
        EXPECT_DOUBLE_EQ(row.left(), measures.margin) << c.name;
        // The column's right edge, with a little slack for rounding in the sums.
        EXPECT_LE(row.right(), c.width - measures.margin + 1e-9) << c.name;
        QStringList lines;
        PageInvariants::visit(laid.host->placed(), [&lines](const kit::Placed &q, const PageInvariants::Path &path) {
            const auto *text = dynamic_cast<const kit::TextNode *>(q.node);
            // The tag may sit on the text itself or on a view around it, so both the ancestors and
            // the node are asked.
            const bool named = std::any_of(path.begin(), path.end(), [](const kit::Placed *a) {
                return a->node->hasTag(QStringLiteral("ipad.deviceNames"));
            });
            if (!text || !(named || q.node->hasTag(QStringLiteral("ipad.deviceNames"))))
                return;
            const kit::SelectableText laidOut = text->selectable(q);
            // Lines are offsets into the one laid-out text. Trimming drops the blank left at a
            // break, which would otherwise hide the comma that the last check looks for.
            for (const kit::SelectableLine &line : laidOut.lines)
                lines.append(laidOut.text.mid(line.start, line.end - line.start).trimmed());
        });
        ASSERT_EQ(lines.size(), c.lines) << c.name << ": " << lines.join(QLatin1Char('|')).toStdString();
        // Every line but the last must end with the comma between two families. A break inside
        // "Apple Vision Pro" would leave a line ending in a word and fail here.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            EXPECT_TRUE(lines[i].endsWith(QLatin1Char(','))) << c.name << ": line " << lines[i].toStdString();
    }
}
