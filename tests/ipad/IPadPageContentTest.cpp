/*
 * Checks the geometry, texts and taps of the iPad page's content column, one column at a time and
 * without a window of the app around it. Each test builds a product, gives it a configuration of a
 * chosen width through padContent, lays the page out with layOutPad and then looks pieces up by
 * their tag strings. Because the fixture's text engine has fixed advances, positions can be
 * compared with exact point values or within a tiny tolerance. Nothing is shared between the
 * tests; a renamed tag or a changed measure on the page has to be carried over into the tables
 * here.
 */
#include "ipad/IPadPageContent.h"

#include "PadFixture.h"

#include <gtest/gtest.h>

using namespace PadFixture;

namespace {

// Measures from the bottom edge of the first tag to the top edge of the second, so the upper piece
// must come first: swapped arguments give a negative number instead of the space between them.
double gap(const Laid &laid, const QString &above, const QString &below)
{
    return laid.frame(below).top() - laid.frame(above).bottom();
}

} // namespace

TEST(IPadPageContentTest, HeaderWithAndWithoutBanner)
{
    Product banner = bareProduct();
    addBanner(banner, 3000, 1000); // 3:1
    Product flat = bareProduct();
    addBanner(flat, 3000, 0); // no drawable size: left out

    // The expected top of the hero follows from the banner: without one it is 83 at either width,
    // with one it is the box height plus 14, so 0.258 * 1032 = 266.256 puts it at 280.256. The
    // image is taller than its box: 344 points centred at 148.84 run from about -23.16 to 320.84,
    // past both edges of the 266.256-point box.
    const struct {
        const char *name;
        Product product;
        double width;
        double heroTop;
        std::optional<QRectF> box, image;
    } cases[] = {
        {"no banner", bareProduct(), 1032, 83, std::nullopt, std::nullopt},
        {"no banner, narrow", bareProduct(), 820, 83, std::nullopt, std::nullopt},
        {"banner of height 0", flat, 1032, 83, std::nullopt, std::nullopt},
        // Box 0.258 W high; the 344-point image centred at 55.9 % of it.
        {"3:1 banner on 1032", banner, 1032, 266.256 + 14, QRectF(0, 0, 1032, 266.256),
         QRectF(0, 0.559 * 266.256 - 172, 1032, 344)},
        {"3:1 banner on 1366", banner, 1366, 0.258 * 1366 + 14, QRectF(0, 0, 1366, 0.258 * 1366),
         QRectF(0, 0.559 * 0.258 * 1366 - 1366 / 6.0, 1366, 1366 / 3.0)},
    };
    for (const auto &c : cases) {
        const Laid laid = layOutPad(padContent(c.product, pad(c.width)));
        // The side margin steps from 32 to 45 between the widths used here: 820 gets 32, while
        // 1032 and 1366 get 45.
        const double m = c.width >= 1000 ? 45 : 32;
        EXPECT_NEAR(laid.frame("ipad.hero").top(), c.heroTop, 1e-9) << c.name;
        const QRectF icon = laid.frame("ipad.heroIcon");
        EXPECT_NEAR(icon.top(), c.heroTop, 1e-9) << c.name;
        EXPECT_EQ(icon.left(), m) << c.name;
        EXPECT_EQ(icon.size(), QSizeF(122, 122)) << c.name;
        // Asserted rather than expected, since the frames read below exist only when the banner
        // was really laid out.
        ASSERT_EQ(laid.has("ipad.banner"), c.box.has_value()) << c.name;
        // Cases without a banner end here, before their empty optionals would be dereferenced.
        if (!c.box)
            continue;
        const QRectF box = laid.frame("ipad.banner");
        const QRectF image = laid.frame("ipad.bannerImage");
        EXPECT_NEAR(box.height(), c.box->height(), 1e-9) << c.name;
        EXPECT_EQ(box.width(), c.box->width()) << c.name;
        EXPECT_NEAR(image.top(), c.image->top(), 1e-9) << c.name;
        EXPECT_NEAR(image.height(), c.image->height(), 1e-9) << c.name;
        EXPECT_EQ(image.width(), c.image->width()) << c.name;
    }
}

TEST(IPadPageContentTest, HeroTextAndGetCapsule)
{
    for (bool subtitle : {false, true}) {
        Product p = bareProduct(true);
        if (subtitle)
            ios(p).subtitle = QString(); // an empty subtitle still takes its line
        const Laid laid = layOutPad(padContent(p, pad(1032)));
        const QRectF text = laid.frame("ipad.heroText");
        // 23 after the icon; 119 high with its top padding, the capsule at its foot.
        EXPECT_EQ(text.left(), 45 + 122 + 23) << subtitle;
        // The same 119 in both passes: a subtitle does not make the block grow, so the icon row
        // keeps its height.
        EXPECT_EQ(text.height(), 119) << subtitle;
        const QRectF get = laid.frame("ipad.getButton");
        EXPECT_EQ(get.bottom(), text.bottom()) << subtitle;
        // Only a lower bound, because a longer label may widen the capsule, whereas its height is
        // fixed.
        EXPECT_GE(get.width(), 74) << subtitle;
        EXPECT_EQ(get.height(), 32) << subtitle;
        // Whether the line exists depends on the optional being set, not on its text: the null
        // string assigned above still produces the tagged view.
        EXPECT_EQ(laid.has("ipad.heroSubtitle"), subtitle);
        EXPECT_EQ(laid.texts("ipad.getButton"), QStringList{QStringLiteral("Laden")});
    }
}

TEST(IPadPageContentTest, SectionRhythm)
{
    const Laid laid = layOutPad(padContent(fullProduct(), pad(1032)));
    // Where a section has its own title tag, the space before it is measured to that title and the
    // space after it from the whole section, as with What's New: 19 above its title, 46 below its
    // last line.
    const struct {
        const char *above, *below;
        double space;
    } cases[] = {
        {"ipad.hero", "ipad.separator.hero", 26},
        {"ipad.separator.hero", "ipad.section.infoRow", 0},
        {"ipad.section.infoRow", "ipad.separator.info", 0},
        {"ipad.separator.info", "ipad.whatsNew.title", 19},
        {"ipad.whatsNew", "ipad.previewTitle", 46},
        {"ipad.previewTitle", "ipad.section.screenshots", 14},
        {"ipad.section.screenshots", "ipad.section.deviceRow", 18},
        {"ipad.section.deviceRow", "ipad.separator.devices", 24},
        {"ipad.separator.devices", "ipad.description", 20},
        {"ipad.description", "ipad.ratings.title", 60},
        {"ipad.ratings", "ipad.privacy.title", 50},
        {"ipad.privacy", "ipad.section.accessibility", 50},
        {"ipad.section.accessibility", "ipad.information.title", 50},
        {"ipad.information", "ipad.section.supports", 50},
        {"ipad.section.supports", "ipad.moreBy.title", 50},
        {"ipad.moreBy", "ipad.closingSpace", 0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(gap(laid, c.above, c.below), c.space, 1e-9) << c.above << " → " << c.below;

    EXPECT_EQ(laid.frame("ipad.closingSpace").height(), 120);
    // The closing space must be the last thing in the column, so its bottom is also the page's
    // natural height.
    EXPECT_EQ(laid.frame("ipad.closingSpace").bottom(), laid.host->rootSize().height());
    EXPECT_EQ(laid.host->rootSize().width(), 1032);
    // Separators: hairlines across the inner width.
    const QList<QRectF> lines = laid.all("ipad.separator");
    // One line each after the hero, the info row and the device row.
    ASSERT_EQ(lines.size(), 3);
    // The top is replaced by 0 because each line stands at a different height; the width is 1032 -
    // 2 * 45 = 942.
    for (const QRectF &line : lines)
        EXPECT_EQ(QRectF(line.left(), 0, line.width(), line.height()), QRectF(45, 0, 942, 0.5));
    EXPECT_EQ(laid.frame("ipad.section.infoRow").height(), 74);

    // Without What's New the preview title sits 22 below the separator;
    // without other apps and family sharing neither section shows.
    const Laid bare = layOutPad(padContent(bareProduct(), pad(1032)));
    EXPECT_NEAR(gap(bare, "ipad.separator.info", "ipad.previewTitle"), 22, 1e-9);
    for (const char *tag : {"ipad.whatsNew", "ipad.section.supports", "ipad.section.moreBy", "ipad.description.text"})
        EXPECT_FALSE(bare.has(tag)) << tag;
    EXPECT_EQ(gap(bare, "ipad.section.information", "ipad.closingSpace"), 0);
}

TEST(IPadPageContentTest, InfoRowCellsInBothLanguages)
{
    const auto fill = [](bool german) {
        Product p = bareProduct(german);
        p.attributes.artistName = QStringLiteral("Studio");
        // An average of 4.66 must be rounded to one decimal, and a count of 1 must pick the
        // singular caption.
        p.attributes.userRating = UserRating{4.66, 1, std::nullopt};
        p.attributes.ageRating = AgeRating{QStringLiteral("12+")};
        p.attributes.genreDisplayName = QStringLiteral("Tools");
        // Three languages: the first becomes the code DE under either spelling, the other two are
        // only counted, hence "+ 2".
        ios(p).languageList =
            QStringList{german ? QStringLiteral("Deutsch") : QStringLiteral("German"), QStringLiteral("x"), QStringLiteral("y")};
        return p;
    };
    const struct {
        bool german;
        QStringList texts;
    } cases[] = {
        {false,
         {"1 RATING", "4.7", "AGES", "12+", "Years", "CATEGORY", "Tools", "DEVELOPER", "Studio", "LANGUAGE", "DE", "+ 2 More"}},
        {true,
         {"1 BEWERTUNG", "4,7", "ALTERSFREIGABE", "12+", "Jahre", "KATEGORIE", "Tools", "ENTWICKLUNGSTEAM", "Studio", "SPRACHE",
          "DE", "+ 2 weitere"}},
    };
    for (const auto &c : cases) {
        const Laid laid = layOutPad(padContent(fill(c.german), pad(820)));
        EXPECT_EQ(laid.texts("ipad.infoRow"), c.texts) << c.german;
        // Five cells share the row equally, four dividers between them.
        const QList<QRectF> cells = laid.all("ipad.infoCell");
        ASSERT_EQ(cells.size(), 5) << c.german;
        EXPECT_EQ(laid.all("ipad.infoDivider").size(), 4) << c.german;
        // The inner width is 820 - 2 * 32 = 756; less four half-point dividers, each cell gets 754
        // / 5 = 150.8.
        for (const QRectF &cell : cells)
            EXPECT_NEAR(cell.width(), (756 - 4 * 0.5) / 5, 1e-6) << c.german;
        EXPECT_EQ(cells.first().left(), 32);
        EXPECT_EQ(laid.all("ipad.infoDivider").first().height(), 36);
    }
    // A sparse app: the developer alone across the row, without dividers.
    const Laid sparse = layOutPad(padContent(bareProduct(), pad(1032)));
    ASSERT_EQ(sparse.all("ipad.infoCell").size(), 1);
    EXPECT_EQ(sparse.all("ipad.infoCell").first().width(), 942);
    EXPECT_TRUE(sparse.all("ipad.infoDivider").isEmpty());
    // The developer cell stays even when its name is empty, and then draws an empty value.
    EXPECT_EQ(sparse.texts("ipad.infoRow"), (QStringList{"DEVELOPER", ""}));
}

TEST(IPadPageContentTest, GridsInTwoAndThreeColumns)
{
    Product p = fullProduct(false, 7);
    ios(p).copyright = QStringLiteral("© Studio");
    p.attributes.genreDisplayName = QStringLiteral("Tools");
    p.attributes.ageRating = AgeRating{QStringLiteral("4+")};
    // Items: Category, Compatibility, Age Rating, Provider, Copyright.
    const struct {
        double width;
        // The x is an offset in points, the y a row index. An offset is one column plus the
        // 20-point gutter: (942 - 20) / 2 + 20 = 481 for two columns, (1276 - 40) / 3 + 20 = 432
        // for three.
        QList<QPointF> items; // relative to the first item
        QList<int> moreByRows;
    } cases[] = {
        {1032, {{0, 0}, {481, 0}, {0, 1}, {481, 1}, {0, 2}}, {2, 2, 2, 1}},
        {1366, {{0, 0}, {432, 0}, {864, 0}, {0, 1}, {432, 1}}, {2, 2, 2, 1}},
    };
    for (const auto &c : cases) {
        const Laid laid = layOutPad(padContent(p, pad(c.width)));
        const PadMeasures m = PadMeasures::forWidth(c.width);
        const QStringList labels{"Category", "Compatibility", "Age Rating", "Provider", "Copyright"};
        const QRectF first = laid.frame("ipad.item.Category");
        EXPECT_EQ(first.left(), m.margin) << c.width;
        QList<double> rowTops;
        double firstRowBottom = 0;
        for (int i = 0; i < labels.size(); ++i) {
            const QRectF item = laid.frame(QStringLiteral("ipad.item.") + labels[i]);
            EXPECT_NEAR(item.width(), m.columnWidth, 1e-9) << c.width << labels[i].toStdString();
            EXPECT_NEAR(item.left() - first.left(), c.items[i].x(), 1e-9) << c.width << labels[i].toStdString();
            const int row = int(c.items[i].y());
            // The first item of a row records its top and the later ones are compared with it.
            // This needs the table to list rows in ascending order without skipping one, or the
            // index below would run past the list.
            if (row == rowTops.size())
                rowTops.append(item.top());
            EXPECT_EQ(item.top(), rowTops[row]) << c.width << labels[i].toStdString();
            // Items of a row share their top but may differ in height, so the tallest one decides
            // where the next row starts.
            if (row == 0)
                firstRowBottom = std::max(firstRowBottom, item.bottom());
        }
        // 22 below the tallest item of a row.
        EXPECT_NEAR(rowTops[1] - firstRowBottom, 22, 1e-9) << c.width;
        // Seven apps: four columns of two, two, two and one row, one column wide.
        const QList<QRectF> columns = laid.all("ipad.moreBy.column");
        ASSERT_EQ(columns.size(), 4) << c.width;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(columns[i].width(), m.columnWidth, 1e-9);
            // The columns continue past the page's edge instead of wrapping: at 1032 the fourth
            // starts at 45 + 3 * 481 = 1488.
            EXPECT_NEAR(columns[i].left(), m.margin + i * (m.columnWidth + 20), 1e-9);
        }
        EXPECT_EQ(laid.all("ipad.moreBy.row").size(), 7);
    }
}

TEST(IPadPageContentTest, TitlesAndCaptionsOpenSubpagesOnlyOnAnInteractivePage)
{
    const struct {
        const char *tag;
        Subpage page;
    } cases[] = {
        {"ipad.whatsNew.title", Subpage::versionHistory}, {"ipad.developer", Subpage::developer},
        {"ipad.ratings.title", Subpage::reviews},         {"ipad.privacy.title", Subpage::privacy},
        {"ipad.moreBy.title", Subpage::developer},
    };
    for (const auto &c : cases) {
        // Fresh for each case, so a sub-page opened by an earlier tap cannot satisfy a later one.
        // It is declared before the page because the callback holds a reference to it.
        std::optional<Subpage> opened;
        Laid live = layOutPad(padContent(
            fullProduct(), pad(1032), [](int) {}, [&](Subpage p) { opened = p; }));
        EXPECT_EQ(live.cursorOver(c.tag), Qt::PointingHandCursor) << c.tag;
        EXPECT_TRUE(live.tap(c.tag)) << c.tag;
        EXPECT_EQ(opened, c.page) << c.tag;

        // The same page without callbacks: the titles are still drawn, but neither the cursor nor
        // a tap reacts.
        Laid still = layOutPad(padContent(fullProduct(), pad(1032)));
        EXPECT_EQ(still.cursorOver(c.tag), Qt::ArrowCursor) << c.tag;
        EXPECT_FALSE(still.tap(c.tag)) << c.tag;
    }
    // Chevrons: four titles open sub-pages; the preview title is inert.
    const Laid still = layOutPad(padContent(fullProduct(), pad(1032)));
    // Chevrons do not depend on the callbacks, as this page has none. The developer caption opens
    // a sub-page on a live page but carries no chevron.
    EXPECT_EQ(still.all("ipad.chevron").size(), 4);
    EXPECT_EQ(still.texts("ipad.previewTitle"), QStringList{QStringLiteral("Preview")});
    // Without ratings the title opens nothing and shows no chevron.
    Product unrated = fullProduct();
    // The average stays at 4.0 and only the count is 0, so it is the count that decides whether
    // there are ratings to show.
    unrated.attributes.userRating = UserRating{4.0, 0, std::nullopt};
    std::optional<Subpage> opened;
    // A sub-page callback is passed here, so the refused tap below comes from the missing ratings
    // and not from an inert page.
    Laid laid = layOutPad(padContent(unrated, pad(1032), {}, [&](Subpage p) { opened = p; }));
    EXPECT_EQ(laid.all("ipad.chevron").size(), 3);
    EXPECT_FALSE(laid.tap("ipad.ratings.title"));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(laid.has("ipad.ratings.summary"));
}
