/*
 * Pins down the arithmetic behind the iPad page by calling the layout functions directly and
 * comparing their results, without placing or drawing a view. A page width becomes PadMeasures,
 * and tile sizes are worked out from those measures, while PageData, built from a product and a
 * media choice, decides which sections appear and whether there is a banner. Many cases sit in
 * tables whose name or width is streamed into the expectation, so a failure points at its row.
 * Each test builds its own values, so the tests can run in any order.
 */
#include "ipad/PadLayout.h"
#include "ipad/PadHistogram.h"
#include "ipad/PadMeasures.h"

#include "PadFixture.h"

#include <gtest/gtest.h>
#include <limits>

using namespace PadFixture;
using PadLayout::Section;

// Text width is the inner width less 22 %, with at most 270 points taken off: at 1366 the inner
// width is 1276, 22 % would be 280.72, so 270 goes and 1006 stays. Columns share the inner width
// after 20 points for each gap: at 1100 that is (1010 - 40) / 3 = 323.33.
TEST(PadLayoutTest, MeasuresForEveryWidth)
{
    // The widths stand in pairs on either side of a step, 999 and 1000 for the margin, 1099 and
    // 1100 for the column count, so a limit moved by one point fails a row.
    const struct {
        double width, margin, textWidth;
        int columns;
        double columnWidth;
    } cases[] = {
        {820, 32, 589.68, 2, 368},  // inner 756, 22 % of it removed
        {999, 32, 729.3, 2, 457.5}, // the narrow margin up to 999
        {1000, 45, 709.8, 2, 445},  // the wide margin from 1000
        {1032, 45, 734.76, 2, 461},
        {1099, 45, 787.02, 2, 494.5},            // two columns up to 1099
        {1100, 45, 787.8, 3, 323.3333333333333}, // three from 1100
        {1366, 45, 1006, 3, 412},                // the 270-point cap applies
    };
    for (const auto &c : cases) {
        const PadMeasures m = PadMeasures::of(PageMetrics(pad(c.width), false, library()));
        EXPECT_EQ(m.width, c.width) << c.width;
        EXPECT_EQ(m.margin, c.margin) << c.width;
        EXPECT_DOUBLE_EQ(m.innerWidth, c.width - 2 * c.margin) << c.width;
        // Percentages and thirds have no exact binary form, hence the tolerance; width and margin
        // are whole numbers and compare exactly.
        EXPECT_NEAR(m.textWidth, c.textWidth, 1e-9) << c.width;
        EXPECT_EQ(m.columns, c.columns) << c.width;
        EXPECT_NEAR(m.columnWidth, c.columnWidth, 1e-9) << c.width;
        // The page metrics agree on margin and column width.
        const PageMetrics metrics(pad(c.width), false, library());
        EXPECT_EQ(metrics.margin(), c.margin) << c.width;
        EXPECT_NEAR(metrics.columnWidth(), c.columnWidth, 1e-9) << c.width;
    }
    // Nothing that is not a finite width reaches the layout.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -5.0, 0.0}) {
        const PadMeasures m = PadMeasures::forWidth(bad);
        for (double v : {m.width, m.margin, m.innerWidth, m.textWidth, m.columnWidth}) {
            // isfinite turns away NaN and infinity, the comparison turns away negatives. Zero is
            // allowed, so a bad width may collapse the page but cannot spread through later sums.
            EXPECT_TRUE(std::isfinite(v) && v >= 0) << bad;
        }
    }
}

// A gap belongs to the section below it. In this table the preview title alone depends on the
// flag: 46 points with What's New above it, 22 without.
TEST(PadLayoutTest, SpaceAboveEverySection)
{
    const struct {
        Section section;
        double withWhatsNew, withoutWhatsNew;
    } cases[] = {
        {Section::hero, 0, 0},
        {Section::heroSeparator, 26, 26},
        {Section::infoRow, 0, 0},
        {Section::infoSeparator, 0, 0},
        {Section::whatsNew, 19, 19},
        {Section::previewTitle, 46, 22},
        {Section::screenshots, 14, 14},
        {Section::deviceRow, 18, 18},
        {Section::deviceSeparator, 24, 24},
        {Section::description, 20, 20},
        {Section::ratings, 60, 60},
        {Section::privacy, 50, 50},
        {Section::accessibility, 50, 50},
        {Section::information, 50, 50},
        {Section::supports, 50, 50},
        {Section::moreBy, 50, 50},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PadLayout::spaceAbove(c.section, true), c.withWhatsNew) << int(c.section);
        EXPECT_EQ(PadLayout::spaceAbove(c.section, false), c.withoutWhatsNew) << int(c.section);
    }
}

// Whole lists are compared, so a section in the wrong place or listed twice fails just as a
// missing one does.
TEST(PadLayoutTest, SectionsFollowTheirData)
{
    const QList<Section> always{Section::hero,         Section::heroSeparator, Section::infoRow,   Section::infoSeparator,
                                Section::previewTitle, Section::screenshots,   Section::deviceRow, Section::deviceSeparator,
                                Section::description,  Section::ratings,       Section::privacy,   Section::accessibility,
                                Section::information};
    // An empty family-sharing date still counts; an empty app list does not.
    Product emptyDate = bareProduct();
    emptyDate.attributes.familyShareEnabledDate = QString();
    emptyDate.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{QList<RelatedItem>{}});
    QList<Section> withSupports = always;
    withSupports.append(Section::supports);
    QList<Section> full = always;
    // Index 4 is the slot between infoSeparator and previewTitle; a changed start of the list
    // above has to move this number too.
    full.insert(4, Section::whatsNew);
    full.append({Section::supports, Section::moreBy});

    const struct {
        const char *name;
        Product product;
        QList<Section> expected;
    } cases[] = {
        {"bare", bareProduct(), always},
        {"empty family-sharing date", emptyDate, withSupports},
        {"everything", fullProduct(), full},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PadLayout::sections(PageData(c.product, choiceFor(pad(1032)))), c.expected) << c.name;
}

// The image takes the full width of the box, so a 3:1 picture is 1032 / 3 = 344 high in a box of
// 266.256 and overhangs it. Its top is 0.559 × 266.256 - 172 = -23.16, negative because it is
// measured from the box's upper edge.
TEST(PadLayoutTest, BannerCropOnA1032PointPage)
{
    Product p = bareProduct();
    addBanner(p, 3000, 1000); // 3:1
    const PageData data(p, choiceFor(pad(1032)));
    // Stops the test here, since the optional is dereferenced below.
    ASSERT_TRUE(PadLayout::banner(data));
    const PageMetrics metrics(pad(1032), true, library());
    const PadLayout::BannerGeometry g = PadLayout::bannerGeometry(metrics, *PadLayout::banner(data));
    EXPECT_DOUBLE_EQ(g.boxWidth, 1032);
    EXPECT_NEAR(g.boxHeight, 266.256, 1e-9); // 0.258 W
    EXPECT_NEAR(g.imageHeight, 344, 1e-9);
    // The image's centre at 55.9 % of the box: 23.16 cut at the top, 54.58 at the bottom.
    EXPECT_NEAR(g.imageTop, -23.162896, 1e-6);
    EXPECT_NEAR(g.imageTop + g.imageHeight - g.boxHeight, 54.581104, 1e-6);
    EXPECT_NEAR(metrics.heroTop(), 266.256 + 14, 1e-9);

    // A banner of no drawable size is no banner at all.
    for (const auto &[w, h] : {std::pair<qint64, qint64>{3000, 0}, {0, 1000}, {-3, 1000}}) {
        // A fresh product for each size keeps the banner of the previous round out of this one.
        Product flat = bareProduct();
        addBanner(flat, w, h);
        EXPECT_FALSE(PadLayout::banner(PageData(flat, choiceFor(pad(1032))))) << w << "x" << h;
    }
}

// Portrait tiles stand two to a grid column and landscape tiles one, 20 points apart. At 1032 the
// inner width is 942: (942 - 60) / 4 = 220.5 for portrait, (942 - 20) / 2 = 461 for landscape. The
// height follows from the picture's own proportions, 220.5 × 2752 / 2064 = 294.
TEST(PadLayoutTest, TileSizes)
{
    // Only the rows with a zero or negative side depend on this size; the others bring their own
    // proportions.
    const QSizeF screen(1032, 1376);
    const struct {
        const char *name;
        double width;
        qint64 w, h;
        QSizeF size;
    } cases[] = {
        {"portrait on 1032: four", 1032, 2064, 2752, {220.5, 294}},
        {"landscape on 1032: two", 1032, 2752, 2064, {461, 345.75}},
        {"square follows portrait", 1032, 1000, 1000, {220.5, 220.5}},
        {"portrait at 1100: six", 1100, 1000, 2000, {(1010 - 100) / 6.0, (1010 - 100) / 3.0}},
        {"landscape at 1100: three", 1100, 2000, 1000, {(1010 - 40) / 3.0, (1010 - 40) / 6.0}},
        {"portrait at 1099: four", 1099, 1000, 2000, {(1009 - 60) / 4.0, (1009 - 60) / 2.0}},
        // No usable size: the device's screen proportions, portrait.
        {"zero width takes the screen's aspect", 1032, 0, 2752, {220.5, 220.5 * 1376 / 1032}},
        {"negative height takes the screen's aspect", 1032, 2064, -1, {220.5, 220.5 * 1376 / 1032}},
    };
    for (const auto &c : cases) {
        const QSizeF size = PadLayout::tileSize(c.w, c.h, PadMeasures::forWidth(c.width), screen);
        EXPECT_NEAR(size.width(), c.size.width(), 1e-9) << c.name;
        EXPECT_NEAR(size.height(), c.size.height(), 1e-9) << c.name;
    }
    // Without any screen either: a square, never a NaN.
    const QSizeF square = PadLayout::tileSize(0, 0, PadMeasures::forWidth(1032), QSizeF());
    EXPECT_EQ(square, QSizeF(220.5, 220.5));
}

// The shown device leads and the rest follow a fixed order, not the catalog's: Apple Watch comes
// second in the catalog and still ends up behind Mac. A family with an unfamiliar identifier goes
// last. For duo, which the catalog does not list, iPhone leads.
TEST(PadLayoutTest, FamiliesPutTheShownDeviceFirst)
{
    const QList<PageData::Family> catalog{
        {"iPhone", "iphone"}, {"Apple Watch", "applewatch"}, {"iPad", "ipad"}, {"Elsewhere", "x"}, {"Mac", "macbook"}};
    auto names = [](const QList<PageData::Family> &families) {
        QStringList out;
        for (const auto &f : families)
            out.append(f.name);
        return out;
    };
    EXPECT_EQ(names(PadLayout::orderedFamilies(catalog, DeviceFamily::iPad)),
              (QStringList{"iPad", "iPhone", "Mac", "Apple Watch", "Elsewhere"}));
    EXPECT_EQ(names(PadLayout::orderedFamilies(catalog, DeviceFamily::duo)),
              (QStringList{"iPhone", "iPad", "Mac", "Apple Watch", "Elsewhere"}));
}

TEST(PadLayoutTest, GridRowsColumnsAndCardRows)
{
    // Indices run along the rows and the last row may be short; it is not padded.
    EXPECT_EQ(PadLayout::gridRows(5, 2), (QList<QList<int>>{{0, 1}, {2, 3}, {4}}));
    EXPECT_EQ(PadLayout::gridRows(5, 3), (QList<QList<int>>{{0, 1, 2}, {3, 4}}));
    EXPECT_TRUE(PadLayout::gridRows(0, 3).isEmpty());
    // Seven apps: four columns of 2, 2, 2 and 1.
    EXPECT_EQ(PadLayout::moreByColumns(7), (QList<QList<int>>{{0, 1}, {2, 3}, {4, 5}, {6}}));

    auto type = [](int categories) {
        PrivacyInfo::PrivacyType t;
        // A negative number leaves the list unset, which is a different state from the empty list
        // that 0 produces.
        if (categories >= 0)
            t.dataCategories = QList<PrivacyInfo::Category>(categories);
        return t;
    };
    // Without column counts a card puts three categories in a row, so 3 need one row, 4 need two
    // and 7 need three. The result is the largest need among the cards.
    EXPECT_EQ(PadLayout::privacyCardRows({}), 0);
    EXPECT_EQ(PadLayout::privacyCardRows({type(-1)}), 0); // no list counts as none
    EXPECT_EQ(PadLayout::privacyCardRows({type(3)}), 1);
    EXPECT_EQ(PadLayout::privacyCardRows({type(4)}), 2);
    EXPECT_EQ(PadLayout::privacyCardRows({type(0), type(4), type(7)}), 3);
    // A card whose list wraps two to a row needs more rows than the others.
    EXPECT_EQ(PadLayout::privacyCardRows({type(3), type(5)}, {3, 2}), 3);
    // The second argument gives each card's columns in card order: three names at one column take
    // 3 rows, three names at three columns take 1, and the larger counts.
    EXPECT_EQ(PadLayout::privacyCardRows({type(3), type(3)}, {1, 3}), 3);
}

TEST(PadLayoutTest, CategoryListsWrapBeforeANameIsCut)
{
    // A card's list 300 wide with 8 between cells: thirds of 94.67, halves of 146.
    const struct {
        const char *name;
        // The widest name decides for the whole list, stepping down from three columns to two to
        // one. 94.67 is a hair over the exact third of 94.6667 and still fits, so the comparison
        // needs some slack. One column is the floor, even for a name wider than the list.
        QList<double> widths;
        int columns;
    } cases[] = {
        {"all fit a third", {60, 94.67, 80}, 3},
        {"one a little wider than a third", {60, 95, 80}, 2},
        {"one wider than a half", {60, 146.5, 80}, 1},
        {"one wider than the whole list", {400}, 1},
        {"no categories", {}, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PadLayout::categoryColumns(c.widths, 300, 8, 3), c.columns) << c.name;
    EXPECT_NEAR(PadLayout::categoryCellWidth(300, 3, 8), 94.667, 0.001);
    EXPECT_DOUBLE_EQ(PadLayout::categoryCellWidth(300, 2, 8), 146);
}

// Counts arrive with one star first while shares leave with five stars first, so the last count
// becomes share 0. Exactly five counts are required, and a total of zero gives zeros instead of a
// division by zero.
TEST(PadLayoutTest, HistogramShares)
{
    using Shares = std::array<double, 5>;
    const struct {
        const char *name;
        QList<qint64> counts;
        std::optional<Shares> shares; // five stars first
    } cases[] = {
        {"all five-star", {0, 0, 0, 0, 10}, Shares{1, 0, 0, 0, 0}},
        {"even", {1, 1, 1, 1, 1}, Shares{0.2, 0.2, 0.2, 0.2, 0.2}},
        {"no ratings: empty bars", {0, 0, 0, 0, 0}, Shares{0, 0, 0, 0, 0}},
        {"negative counts count as 0", {-5, 0, 0, 0, 5}, Shares{1, 0, 0, 0, 0}},
        {"all negative", {-1, -2, -3, -4, -5}, Shares{0, 0, 0, 0, 0}},
        {"four counts: no histogram", {1, 2, 3, 4}, std::nullopt},
        {"six counts: no histogram", {1, 2, 3, 4, 5, 6}, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<Shares> shares = PadHistogram::shares(c.counts);
        // Both sides must agree on having a value before either is dereferenced below.
        ASSERT_EQ(shares.has_value(), c.shares.has_value()) << c.name;
        if (!shares)
            continue;
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR((*shares)[size_t(i)], (*c.shares)[size_t(i)], 1e-12) << c.name << " row " << i;
        }
    }
    // Huge counts stay within the track.
    const auto huge = PadHistogram::shares({0, 0, 0, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()});
    // The two counts together exceed the range of qint64, so a total kept in that type would
    // overflow and could push a share outside 0 to 1.
    ASSERT_TRUE(huge);
    for (double share : *huge)
        EXPECT_TRUE(share >= 0 && share <= 1);
}
