/*
 * Checks the Mac page's content column at two levels: functions that decide which items, cells,
 * sizes and lines a product yields, and whole columns laid out in a host, whose frames are looked
 * up by tag. A product goes through dataOf for the first kind and through column for the second.
 * Tests start from macProduct or fullProduct and change single facts on a copy. Taps and cursors
 * are tried on a live page and again on a still one, where tiles and section links are drawn but
 * do not react. The expected column frames rest on a 1060-point page with 40 points kept free at
 * each side.
 */
#include "mac/MacPageContent.h"

#include "GradientInk.h"
#include "MacFixture.h"
#include "PageInvariants.h"
#include "kit/Render.h"
#include "mac/MacEditorialCard.h"
#include "mac/MacFlow.h"
#include "mac/MacHistogram.h"
#include "mac/MacInfoRow.h"
#include "mac/MacInformationSection.h"
#include "mac/MacMeasures.h"
#include "mac/MacMoreBySection.h"
#include "mac/MacScope.h"
#include "mac/MacScreenshotStrip.h"

#include <QHash>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace MacFixture;
using Item = MacPageContent::Item;
using CellKind = MacInfoRow::CellKind;

namespace {

// Goes through the page itself, so the functions under test get the same data as a drawn page;
// nothing is laid out.
PageData dataOf(const Product &p, const MediaChoice &c = macChoice())
{
    return MacStorePage{p, c, false}.data();
}

// Every optional fact of the info row and of the information grid.
Product fullProduct()
{
    // The tests below depend on these exact values: changing one moves expected cells, lines or
    // link counts. Three languages, for example, give "EN" with "+ 2 More", and 4.25 with 1234
    // ratings gives "4.3" under "1,234 RATINGS".
    Product p = macProduct();
    p.attributes.artistName = QStringLiteral("Nordlicht Studio");
    p.attributes.userRating = UserRating{4.25, 1234, QList<qint64>{1, 2, 3, 4, 5}};
    p.attributes.ageRating = AgeRating{QStringLiteral("12+")};
    p.attributes.chartPositions = QMap<QString, ChartPosition>{{QStringLiteral("appStore"), {3, QStringLiteral("Music")}}};
    p.attributes.genreDisplayName = QStringLiteral("Music");
    osx(p).editorialBadgeInfo = EditorialBadge{QStringLiteral("Editors’ Choice")};
    osx(p).languageList = QStringList{QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("French")};
    // 48234496 bytes are 48.2 MB in units of a million bytes.
    osx(p).installSizeByDeviceInBytes = QMap<QString, qint64>{{QStringLiteral("universal"), 48234496}};
    osx(p).copyright = QStringLiteral("© 2025 Nordlicht");
    osx(p).seller = QStringLiteral("Nordlicht Studio GmbH");
    return p;
}

} // namespace

TEST(MacPageContent, ColumnOrderAndTopPaddings)
{
    const QList<Item> always{Item::header,        Item::separator,   Item::infoRow,     Item::screenshots,
                             Item::deviceRow,     Item::description, Item::ratings,     Item::privacy,
                             Item::accessibility, Item::information, Item::closingSpace};
    // The product without added facts still gets these eleven items; ratings and screenshots keep
    // their place in the column.
    EXPECT_EQ(MacPageContent::items(dataOf(macProduct())), always);

    // Three facts add one item each: the version history adds What's New between ratings and
    // privacy, the family sharing date adds supports after information, and a related app adds
    // moreBy before the closing space.
    Product every = macProduct();
    osx(every).versionHistory = QList<VersionInfo>{VersionInfo{QStringLiteral("2.4"), std::nullopt, std::nullopt, std::nullopt}};
    every.attributes.familyShareEnabledDate = QStringLiteral("2024-01-01");
    RelatedItem other;
    other.id = QStringLiteral("7");
    every.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{QList<RelatedItem>{other}});
    const QList<Item> all{Item::header,      Item::separator, Item::infoRow,  Item::screenshots, Item::deviceRow,
                          Item::description, Item::ratings,   Item::whatsNew, Item::privacy,     Item::accessibility,
                          Item::information, Item::supports,  Item::moreBy,   Item::closingSpace};
    EXPECT_EQ(MacPageContent::items(dataOf(every)), all);
    // An empty version history shows no What's New.
    osx(every).versionHistory = QList<VersionInfo>{};
    EXPECT_FALSE(MacPageContent::items(dataOf(every)).contains(Item::whatsNew));

    const struct {
        Item item;
        double top;
    } paddings[] = {{Item::header, 0},     {Item::separator, 16},   {Item::infoRow, 14}, {Item::screenshots, 48},
                    {Item::deviceRow, 26}, {Item::description, 44}, {Item::ratings, 0},  {Item::moreBy, 0}};
    for (const auto &c : paddings)
        EXPECT_EQ(MacPageContent::topPadding(c.item), c.top) << int(c.item);

    // Laid out: the separator 16 below the 116-point header, the info row 14 below it.
    const Laid laid = column(fullProduct());
    // The column starts at 40 and is 1060 - 80 = 980 wide. The tops add up from the paddings
    // above: 116 + 16 = 132 for the separator, then 132 + 1 + 14 = 147 for the info row.
    EXPECT_EQ(laid.frame("mac.header"), QRectF(40, 0, 980, 116));
    EXPECT_EQ(laid.frame("mac.headerSeparator"), QRectF(40, 132, 980, 1));
    EXPECT_EQ(laid.frame("mac.infoRow").top(), 147);
    EXPECT_DOUBLE_EQ(laid.frame("mac.closingSpace").height(), 50);
    // The closing space must be the very end of the column, so nothing may add height below it.
    EXPECT_DOUBLE_EQ(laid.frame("mac.closingSpace").bottom(), laid.host->rootSize().height());
}

TEST(MacPageContent, HeaderAndWidths)
{
    // Content width is the page less 40 at each side; half of it leaves a gap of 20: (980 - 20) /
    // 2 = 480 and (820 - 20) / 2 = 400. A page of 50 would come out below zero and is held at 0.
    EXPECT_DOUBLE_EQ(MacMeasures::contentWidth(1060), 980);
    EXPECT_DOUBLE_EQ(MacMeasures::halfWidth(1060), 480);
    EXPECT_DOUBLE_EQ(MacMeasures::halfWidth(900), 400);
    EXPECT_DOUBLE_EQ(MacMeasures::halfWidth(50), 0); // never negative

    const Laid laid = column(fullProduct());
    // The title block starts at 40 + 114 + 32 = 186. Its frame includes the 2 points above the
    // text, so it is 116 high and sets the header's height, not the 114-point icon.
    EXPECT_EQ(laid.frame("mac.header.icon"), QRectF(40, 0, 114, 114));
    // The title block: 32 right of the icon, 2 down, 114 high, the price at its bottom.
    EXPECT_EQ(laid.frame("mac.header.titleBlock"), QRectF(186, 0, laid.frame("mac.header.titleBlock").width(), 116));
    EXPECT_DOUBLE_EQ(laid.frame("mac.header.price").bottom(), 116);
    EXPECT_GE(laid.frame("mac.header.price").width(), 86);
    EXPECT_DOUBLE_EQ(laid.frame("mac.header.price").height(), 28);
    // The Mac platform's icon is drawn as delivered; an iOS icon is rounded.
    EXPECT_TRUE(laid.has("mac.icon.mac"));
    MediaChoice ios = macChoice();
    ios.platformKey = QStringLiteral("ios");
    EXPECT_TRUE(column(fullProduct(), ios).has("mac.icon.ios"));
    // No subtitle: the genre stands in.
    EXPECT_EQ(laid.texts("mac.header.subtitle"), QStringList{"Music"});
}

TEST(MacPageContent, InfoRowCells)
{
    const QList<MacInfoRow::InfoCell> full = MacInfoRow::infoCells(dataOf(fullProduct()));
    // The size is written in the program's own language (48,2 MB or 48.2 MB).
    const auto [sizeValue, sizeUnit] = MacInfoRow::splitSize(dataOf(fullProduct()).sizeText().value_or(QString()));
    // The order of the cells is part of the expectation. 4.25 lies halfway between two shown
    // values and must round up to 4.3.
    const QList<MacInfoRow::InfoCell> expected{
        {CellKind::rating, "1,234 RATINGS", "4.3", ""},
        {CellKind::award, "AWARD", "Editors’ Choice", "Apps"},
        {CellKind::age, "AGES", "12+", "Years"},
        {CellKind::chart, "CHART", "3", "Music"},
        {CellKind::developer, "DEVELOPER", "", "Nordlicht Studio"},
        {CellKind::language, "LANGUAGE", "EN", "+ 2 More"},
        {CellKind::size, "SIZE", sizeValue, sizeUnit},
    };
    EXPECT_EQ(full, expected);
    EXPECT_EQ(sizeUnit, QStringLiteral("MB"));

    // Facts that are missing drop their cell; the developer always stays.
    Product sparse = macProduct(QStringLiteral("de-DE"));
    // The count decides, not the average: 4.0 with no ratings gives no rating cell.
    sparse.attributes.userRating = UserRating{4.0, 0, std::nullopt};
    // A chart entry of another key and without a genre gives no chart cell, even at position 1.
    sparse.attributes.chartPositions = QMap<QString, ChartPosition>{{QStringLiteral("topFree"), {1, std::nullopt}}};
    // A badge that is there but has no name gives no award cell.
    osx(sparse).editorialBadgeInfo = EditorialBadge{std::nullopt};
    // With a single language the second line holds its name in place of "+ n More".
    osx(sparse).languageList = QStringList{QStringLiteral("Deutsch")};
    // The developer cell is kept even though it has no name to show, with both texts empty.
    const QList<MacInfoRow::InfoCell> few{
        {CellKind::developer, "ENTWICKLUNGSTEAM", "", ""},
        {CellKind::language, "SPRACHE", "DE", "Deutsch"},
    };
    EXPECT_EQ(MacInfoRow::infoCells(dataOf(sparse)), few);

    // The text is cut at its first space and the rest stays together, so "1 2 3" gives "1" and "2
    // 3". Without a space the whole text is the value and the unit stays empty.
    const struct {
        QString text, value, unit;
    } sizes[] = {{"45,3 MB", "45,3", "MB"}, {"12MB", "12MB", ""}, {"1 2 3", "1", "2 3"}, {"", "", ""}};
    for (const auto &s : sizes)
        EXPECT_EQ(MacInfoRow::splitSize(s.text), std::make_pair(s.value, s.unit)) << s.text.toStdString();

    // The cells share the content width equally; each value line is 26 high.
    const Laid laid = column(fullProduct());
    // Seven cells of 140 points run from 40 to 40 + 7 × 140 = 1020, the right edge of the content.
    EXPECT_DOUBLE_EQ(laid.frame("mac.infoCell.0").width(), 980.0 / 7);
    EXPECT_DOUBLE_EQ(laid.frame("mac.infoCell.0").left(), 40);
    EXPECT_DOUBLE_EQ(laid.frame("mac.infoCell.6").right(), 1020);
    EXPECT_DOUBLE_EQ(laid.frame("mac.infoCell.3.value").height(), 26);
    // The developer alone takes the whole row.
    const Laid alone = column(macProduct());
    // The number in the tag follows the kind of cell, not its place in the row: the developer
    // keeps 4 even when it stands alone. The award is 1 in the same way.
    EXPECT_DOUBLE_EQ(alone.frame("mac.infoCell.4").left(), 40);
    EXPECT_DOUBLE_EQ(alone.frame("mac.infoCell.4").width(), 980);
}

// The award's name wraps between its words within the 54 points between the
// laurels; a word wider than that shrinks the name (to four fifths of its
// 10 points at most) rather than break between two letters ("Empfehlun|g").
TEST(MacPageContent, AwardNameWrapsBetweenWordsOrShrinks)
{
    // The second case has to shrink by about 54 / 65 = 0.83, which is some 8.3 points: above the
    // floor of 8 and below 8.4. The first has no word wider than 54, so wrapping is enough and it
    // must keep its 10 points.
    const struct {
        const char *name;
        double least, most; // the point size it is drawn at
    } cases[] = {
        {"Editors’ Choice", 10, 10},             // 75 pt on one line: two lines at full size
        {"Wochenauswahl der Redaktion", 8, 8.4}, // a word of 65 pt
    };
    const QString value = QStringLiteral("mac.infoCell.1.value");
    for (const auto &c : cases) {
        Product p = fullProduct();
        osx(p).editorialBadgeInfo = EditorialBadge{QString::fromUtf8(c.name)};
        const Laid laid = column(p);
        const QStringList broken = PageInvariants::wordsBrokenUnder(laid.host->placed(), {value});
        EXPECT_TRUE(broken.isEmpty()) << c.name << ": " << qPrintable(broken.join(QLatin1Char('\n')));
        const QList<double> sizes = PageInvariants::drawnTextSizes(laid.host->placed(), value);
        // Exactly one drawn text is required before its size is read; an empty list would make the
        // index below invalid.
        ASSERT_EQ(sizes.size(), 1) << c.name;
        EXPECT_GE(sizes[0], c.least - 0.01) << c.name;
        EXPECT_LE(sizes[0], c.most + 0.01) << c.name;
        const QStringList outside = PageInvariants::textsOutsideTheirFrames(laid.host->placed());
        EXPECT_TRUE(outside.isEmpty()) << c.name << ": " << qPrintable(outside.join(QLatin1Char('\n')));
        // Neither the second line nor the shrinking may change the height that the value line has
        // in the other cells.
        EXPECT_DOUBLE_EQ(laid.frame(value).height(), 26) << c.name;
    }
}

TEST(MacPageContent, MediaTilesAndTheGalleryIndex)
{
    // A landscape tile is half the content wide: 400 × 1080 / 1920 = 225 high. A portrait tile
    // fits four to the row, (820 - 3 × 20) / 4 = 190 wide. Where width or height is not positive
    // there is no ratio to use, and the tile takes the shape of a 2880 × 1800 shot, 480 × 300.
    const struct {
        const char *name;
        double page;
        qint64 w, h;
        QSizeF tile;
    } tiles[] = {
        {"landscape", 900, 1920, 1080, {400, 225}},
        {"portrait", 900, 1000, 2000, {190, 380}},
        {"square counts as portrait", 900, 1000, 1000, {190, 190}},
        {"Mac page", 1060, 2880, 1800, {480, 300}},
        {"width 0", 1060, 0, 1800, {480, 300}},
        {"negative height", 1060, 2880, -1, {480, 300}},
    };
    for (const auto &t : tiles)
        EXPECT_EQ(MacScreenshotStrip::tileSize(t.page, t.w, t.h), t.tile) << t.name;
    // The corner is a share of the tile's width, 0.02 × 400 = 8, but not below 6: 0.02 × 190 = 3.8
    // is raised to 6.
    EXPECT_DOUBLE_EQ(MacScreenshotStrip::tileCorner(0.02, 400), 8);
    EXPECT_DOUBLE_EQ(MacScreenshotStrip::tileCorner(0.02, 190), 6);

    // Two videos and three screenshots, all portrait (230 wide, four to the
    // row): the second screenshot opens index 3.
    MediaChoice portrait = macChoice();
    // Videos and screenshots share one index, videos first. Indexes 0 and 1 are the videos, so 3
    // is the second screenshot.
    portrait.videos = {video(1000, 2000), video(1000, 2000)};
    portrait.screenshots = {artwork(1000, 2000), artwork(1000, 2000), artwork(1000, 2000)};
    int opened = -1;
    Laid laid = column(macProduct(), portrait, [&](int i) { opened = i; });
    const QList<QRectF> shown = laid.all("mac.tile");
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], QRectF(40, shown[0].top(), 230, 460));
    // Three tiles and three gaps lie before the fourth: 40 + 3 × (230 + 20) = 790.
    EXPECT_DOUBLE_EQ(shown[3].left(), 790);
    laid.host->tap(shown[3].center());
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(laid.cursorOver("mac.tile"), Qt::PointingHandCursor);
    // A still page: tiles are drawn but inert.
    Laid still = column(macProduct(), macChoice(2, 3));
    EXPECT_FALSE(still.tap("mac.tile"));
    EXPECT_EQ(still.cursorOver("mac.tile"), Qt::ArrowCursor);
}

TEST(MacPageContent, DescriptionAndSideLinksOpenOnlyWebAddresses)
{
    Product p = fullProduct();
    osx(p).description = TextBlock{QStringLiteral("Plays tapes.")};
    osx(p).supportURLForLanguage = QStringLiteral("https://example.com/support");
    osx(p).websiteUrl = QStringLiteral("file:///etc/passwd");
    QList<QUrl> opened;
    QList<Subpage> pages;
    Laid laid = column(p, macChoice(), {}, [&](Subpage page) { pages.append(page); });
    // The handler enters the environment after the first layout, so the page is evaluated and laid
    // out again before a link is tapped.
    laid.host->environment().openUrl = [&](const QUrl &url) { opened.append(url); };
    laid.host->invalidate();
    laid.relayout();
    // Text, gap and side column fill the content width: 760 + 40 + 180.
    EXPECT_EQ(laid.frame("mac.description.text").width(), 760);
    EXPECT_EQ(laid.frame("mac.description.side").left(), 40 + 760 + 40);
    EXPECT_EQ(laid.frame("mac.description.side").width(), 180);
    EXPECT_FALSE(laid.has("mac.sideLink.Website")) << "a file address is no website";
    ASSERT_TRUE(laid.has("mac.sideLink.Support"));
    EXPECT_DOUBLE_EQ(laid.frame("mac.sideLink.Support").right(), 1020);
    laid.tap("mac.sideLink.Support");
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/support"))});
    // The developer's name leads to a subpage, so it reports through the page callback and not
    // through openUrl.
    laid.tap("mac.description.developer");
    EXPECT_EQ(pages, QList<Subpage>{Subpage::developer});

    // The link view itself refuses anything but http and https, whoever built it.
    bool called = false;
    Laid link = layOut(
        [&] {
            return MacScope::openingLink(
                kit::text(QStringLiteral("x")).tag(QStringLiteral("link")), [&](const QUrl &) { called = true; },
                QUrl(QStringLiteral("javascript:alert(1)")));
        },
        true);
    link.tap("link");
    EXPECT_FALSE(called);
}

TEST(MacPageContent, SectionLinksOpenSubpagesOnlyOnALivePage)
{
    Product p = fullProduct();
    QList<Subpage> pages;
    Laid live = column(p, macChoice(), {}, [&](Subpage page) { pages.append(page); });
    // Ratings, privacy: the links in column order.
    const QList<QRectF> links = live.all("mac.section.link");
    ASSERT_EQ(links.size(), 2);
    live.host->tap(links[0].center());
    // Both link frames were read before the first tap, so the second tap counts on this layout
    // leaving the links where they were.
    live.relayout();
    live.host->tap(links[1].center());
    // The parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(pages, (QList<Subpage>{Subpage::reviews, Subpage::privacy}));
    EXPECT_EQ(live.cursorOver("mac.section.link"), Qt::PointingHandCursor);

    Laid still = column(p);
    EXPECT_EQ(still.all("mac.section.link").size(), 2) << "drawn in a still page too";
    EXPECT_FALSE(still.tap("mac.section.link"));
    EXPECT_EQ(still.cursorOver("mac.section.link"), Qt::ArrowCursor);

    // Without ratings the reviews header has no link.
    Product unrated = p;
    // An average alone is not enough: with a count of 0 the reviews link goes and the privacy link
    // is the one left.
    unrated.attributes.userRating = UserRating{4.0, 0, std::nullopt};
    EXPECT_EQ(column(unrated).all("mac.section.link").size(), 1);
}

TEST(MacPageContent, HistogramSharesStayWithinOneForAnyCounts)
{
    const qint64 big = std::numeric_limits<qint64>::max();
    // Negative counts are taken as 0 both in the row and in the total: {-10, 0, 0, 0, 5} has a
    // total of 5 and a share of 1, where a plain sum would give -5 and a share of -1. Two counts
    // at the limit do not fit a qint64 when added, so the total must not be formed in that type.
    // With the sixth entry counted, the last case would give 1 / 100 instead of 1 / 5.
    const struct {
        const char *name;
        QList<qint64> counts;
        int index;
        double share;
    } cases[] = {
        {"plain", {1, 1, 2, 4, 12}, 4, 0.6},
        {"all zero: total counts as 1", {0, 0, 0, 0, 0}, 4, 0},
        {"negative counts count as none", {-10, 0, 0, 0, 5}, 4, 1},
        {"a negative row is empty", {-10, 0, 0, 0, 5}, 0, 0},
        {"near the integer limit", {big, big, 0, 0, 0}, 0, 0.5},
        {"index outside", {1, 2, 3, 4, 5}, 5, 0},
        // Entries past the fifth name no star count: they added to the total.
        {"entries past the fifth left out", {1, 1, 1, 1, 1, 95}, 4, 0.2},
    };
    for (const auto &c : cases) {
        const double share = MacHistogram::share(c.counts, c.index);
        EXPECT_DOUBLE_EQ(share, c.share) << c.name;
        EXPECT_GE(share, 0) << c.name;
        EXPECT_LE(share, 1) << c.name;
    }
    // Bars of the 480-point histogram are 418 long at full share.
    const Laid laid = layOut([] { return MacHistogram{{0, 0, 0, 1, 3}, 480}.view(); }, true);
    // The counts run from one star to five while the rows are drawn from five down, so fills[0]
    // belongs to the last count: 3 of 4 is 0.75. A row without ratings still has its fill view,
    // with width 0.
    const QList<QRectF> fills = laid.all("mac.histogram.fill");
    ASSERT_EQ(fills.size(), 5);
    EXPECT_DOUBLE_EQ(fills[0].width(), 418 * 0.75); // five stars first
    EXPECT_DOUBLE_EQ(fills[1].width(), 418 * 0.25);
    EXPECT_DOUBLE_EQ(fills[4].width(), 0);
    EXPECT_DOUBLE_EQ(laid.all("mac.histogram.bar")[0].width(), 418);
}

TEST(MacPageContent, FlowRowsAndMoreByColumns)
{
    // Two chips to a row, filled row by row; an odd count leaves the last one alone.
    const struct {
        int count;
        QList<QList<int>> rows;
    } flows[] = {{0, {}}, {1, {{0}}}, {2, {{0, 1}}}, {5, {{0, 1}, {2, 3}, {4}}}};
    for (const auto &f : flows)
        EXPECT_EQ(MacFlow::rows(f.count), f.rows) << f.count;

    // The single chip of the last row stands centred under the others.
    MacFlow flow;
    for (int i = 0; i < 3; ++i)
        flow.items.append({QStringLiteral("star"), QStringLiteral("Chip")});
    const Laid laid = layOut([flow] { return flow.view().frame(400, std::nullopt); }, true);
    const QList<QRectF> chips = laid.all("mac.flow.chip");
    ASSERT_EQ(chips.size(), 3);
    EXPECT_DOUBLE_EQ(chips[1].left() - chips[0].right(), 22);
    EXPECT_DOUBLE_EQ(chips[2].center().x(), (chips[0].left() + chips[1].right()) / 2);
    EXPECT_DOUBLE_EQ(chips[2].top() - chips[0].bottom(), 10);

    // At most six apps are shown, in two columns filled row by row. The flag marks the lowest app
    // of each column: with five apps the rows are 0 1, 2 3 and 4, so 3 ends the right column and 4
    // the left.
    const struct {
        int apps, shown;
        QList<bool> last;
    } more[] = {
        {8, 6, {false, false, false, false, true, true}},
        {5, 5, {false, false, false, true, true}},
        {1, 1, {true}},
    };
    for (const auto &m : more) {
        EXPECT_EQ(MacMoreBySection::moreByCount(m.apps), m.shown) << m.apps;
        for (int p = 0; p < m.shown; ++p)
            EXPECT_EQ(MacMoreBySection::moreByLast(p, m.apps), m.last[p]) << m.apps << " at " << p;
    }
}

TEST(MacPageContent, InformationItems)
{
    using InfoItem = MacInformationSection::InfoItem;
    // Nothing optional: compatibility alone, without detail lines.
    Product bare = macProduct();
    EXPECT_EQ(MacInformationSection::infoItems(dataOf(bare)), (QList<InfoItem>{{"Compatibility", "Works on Mac", std::nullopt}}));
    // A requirement for the Mac that carries no text must leave the detail unset, not set to an
    // empty list.
    bare.attributes.requirementsByDeviceFamily =
        QMap<QString, DeviceRequirement>{{QStringLiteral("mac"), DeviceRequirement{QStringLiteral("mac"), std::nullopt}}};
    EXPECT_EQ(MacInformationSection::infoItems(dataOf(bare)).first().detail, std::nullopt) << "no requirement text, no lines";

    // The texts "N" and "1" give no line of their own: the second case shows just address and
    // email, the third has no lines at all. The trader sentence appears with the flag alone,
    // without any address.
    const struct {
        const char *name;
        SellerInfo info;
        std::optional<QStringList> lines;
    } providers[] = {
        {"trader alone", SellerInfo{std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, std::nullopt},
         QStringList{"This developer has identified itself as a trader for this app and confirmed that its products or "
                     "services comply with European Union law."}},
        {"address and email",
         SellerInfo{QStringLiteral("N"), QStringLiteral("Kiel"), QStringLiteral("a@b.c"), std::nullopt, false,
                    QStringLiteral("1")},
         QStringList{"Kiel", "a@b.c"}},
        {"nothing to show",
         SellerInfo{QStringLiteral("N"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("1")},
         std::nullopt},
    };
    for (const auto &c : providers) {
        Product p = fullProduct();
        p.attributes.sellerInfo = c.info;
        const QList<InfoItem> items = MacInformationSection::infoItems(dataOf(p));
        // Looked up by label, since the item's position depends on which other facts the product
        // has.
        const auto provider = std::find_if(items.begin(), items.end(), [](const InfoItem &i) { return i.label == "Provider"; });
        // Ends the test here if the item is not found, because the end iterator must not be
        // dereferenced below.
        ASSERT_NE(provider, items.end()) << c.name;
        EXPECT_EQ(provider->detail, c.lines) << c.name;
    }

    // The grid: two columns of 480, 20 apart; a tap opens and closes an item with lines.
    Product p = fullProduct();
    osx(p).privacyPolicyUrl = QStringLiteral("https://example.com/privacy");
    Laid laid = column(p);
    const QRectF size = laid.frame("mac.info.Size");
    const QRectF category = laid.frame("mac.info.Category");
    // Two columns and their gap fill the content width: 480 + 20 + 480 = 980.
    EXPECT_EQ(size.width(), 480);
    EXPECT_EQ(category.left(), size.right() + 20);
    EXPECT_FALSE(laid.has("mac.info.Languages.detail"));
    laid.tap("mac.info.Languages");
    EXPECT_TRUE(laid.has("mac.info.Languages.detail"));
    laid.tap("mac.info.Languages");
    EXPECT_FALSE(laid.has("mac.info.Languages.detail"));
    // Size has no detail lines, so tapping it must not open anything.
    laid.tap("mac.info.Size");
    EXPECT_FALSE(laid.has("mac.info.Size.detail"));
    EXPECT_TRUE(laid.has("mac.information.policy"));
    // An ftp address counts as no policy link at all; the view is left out rather than drawn
    // without effect.
    osx(p).privacyPolicyUrl = QStringLiteral("ftp://example.com/privacy");
    EXPECT_FALSE(column(p).has("mac.information.policy"));
}

// The family symbol shows its gradient from cyan towards purple, as on the
// phone, not the gradient's first colour alone.
TEST(MacPageContent, FamilySymbolShowsTheWholeGradient)
{
    Product p = macProduct();
    p.attributes.familyShareEnabledDate = QStringLiteral("2024-01-01");
    Laid laid = column(p);
    const QRectF symbol = laid.frame("mac.supports.symbol");
    // The frame must not be empty: QImage::copy takes the whole image for a null rectangle, and
    // the colours could then come from elsewhere on the page.
    ASSERT_FALSE(symbol.isEmpty());
    const QImage page = kit::renderHost(*laid.host, 2, Qt::white);
    // The page is rendered at two pixels a point, so the frame is doubled before it is cut out.
    const GradientInk ink = GradientInk::in(page.copy(QRectF(symbol.topLeft() * 2, symbol.size() * 2).toRect()));
    EXPECT_TRUE(ink.first) << "the gradient's first colour is missing";
    EXPECT_TRUE(ink.last) << "the gradient's last colour is missing";
}

TEST(MacPageContent, EditorialLaurelsStayInTheirBoxesSixPointsFromTheTitle)
{
    // Real fonts, four device pixels a point: the ink of each laurel (pixels
    // off the card's fill) lies inside its frame, so the row's 6 points stay
    // clear between it and the title's frame.
    constexpr double scale = 4;
    const MacEditorialCard card{QStringLiteral("Editors’ Choice"), QStringLiteral("A note."), 500, StoreStrings(false)};
    kit::Host host([card] { return card.view(); });
    kit::Environment env;
    // Set before the layout, so that the frames measured and the image drawn come from the same
    // still card.
    env.staticRendering = true;
    host.setEnvironment(env);
    host.layout(kit::Proposal::unspecified());
    const QList<QRectF> laurels = kit::framesTagged(host.placed(), QStringLiteral("mac.editorial.laurel"));
    const QRectF title = host.frames().value(QStringLiteral("mac.editorial.title"));
    ASSERT_EQ(laurels.size(), 2);
    const QImage image = kit::renderHost(host, scale, Qt::white);
    // Both laurels are searched in the rows of the leading one, so the test counts on the two
    // standing at the same height.
    const int top = int(laurels[0].top() * scale), bottom = int(laurels[0].bottom() * scale);
    // The card's fill: the commonest colour of the laurels' band.
    QHash<QRgb, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = int(laurels[0].left() * scale); x < int(laurels[1].right() * scale); ++x)
            ++counts[image.pixel(x, y)];
    // The iterator's value is the number of pixels, so the maximum is the commonest colour and
    // key() gives that colour.
    const QRgb fill = std::max_element(counts.begin(), counts.end()).key();
    const auto isInk = [fill](QRgb p) {
        // The differences of the three channels are added up; the threshold of 60 leaves out faint
        // edge pixels that hardly differ from the fill.
        return std::abs(qRed(p) - qRed(fill)) + std::abs(qGreen(p) - qGreen(fill)) + std::abs(qBlue(p) - qBlue(fill)) > 60;
    };
    // First and last ink column (in points) of the band between two x.
    const auto ink = [&](double from, double to) {
        // Without any ink, last stays at -1, which the checks for 0 or more below turn into a
        // failure instead of comparing meaningless edges.
        double first = std::numeric_limits<double>::max(), last = -1;
        for (int x = int(from * scale); x < int(to * scale); ++x)
            for (int y = top; y < bottom; ++y)
                if (isInk(image.pixel(x, y))) {
                    first = std::min(first, x / scale);
                    // A pixel covers a quarter of a point, so its right edge counts here: ink in
                    // column 40 reaches from 10 to 10.25.
                    last = std::max(last, (x + 1) / scale);
                }
        return std::pair{first, last};
    };
    // The search goes 10 points beyond the laurel's outer edge and up to the title's frame on the
    // inner side; ink spilling out of the laurel's frame is therefore found, not cut off.
    const auto [leadingFirst, leadingLast] = ink(laurels[0].left() - 10, title.left());
    const auto [trailingFirst, trailingLast] = ink(title.right(), laurels[1].right() + 10);
    ASSERT_GE(leadingLast, 0) << "the leading laurel draws";
    ASSERT_GE(trailingLast, 0) << "the trailing laurel draws";
    // The tolerance of 0.25 is one device pixel at this scale.
    EXPECT_GE(leadingFirst, laurels[0].left() - 0.25);
    EXPECT_LE(leadingLast, laurels[0].right() + 0.25);
    EXPECT_GE(trailingFirst, laurels[1].left() - 0.25);
    EXPECT_LE(trailingLast, laurels[1].right() + 0.25);
    EXPECT_GE(title.left() - leadingLast, 6 - 0.25);
    EXPECT_GE(trailingFirst - title.right(), 6 - 0.25);
}
