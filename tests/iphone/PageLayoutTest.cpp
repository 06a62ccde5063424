/*
 * Checks the phone page's layout rules as plain numbers, without rendering anything: which
 * sections a product gets and in what order, the space above each, and the sizes of hero, banner
 * and app columns. Each test walks a table of cases whose label or number is streamed into the
 * failure text, so a new case is one more row. Spacing depends on the section and a What's New
 * flag, the section list on the page data, and the sizes on metrics built from a device and a
 * banner flag.
 */
#include "iphone/PageLayout.h"

#include "PhoneFixture.h"

#include <gtest/gtest.h>

using PageLayout::Section;
using namespace PageFixture;

TEST(PageLayoutTest, SpaceAboveEverySection)
{
    // Both columns are spelled out even where they agree, so a section that starts to depend on
    // What's New by accident fails here. Only previewTitle differs: 34 with it, 22 without.
    const struct {
        Section section;
        double withWhatsNew, withoutWhatsNew;
    } cases[] = {
        {Section::header, 0, 0},
        {Section::hero, 0, 0},
        {Section::heroSeparator, 17, 17},
        {Section::carousel, 0, 0},
        {Section::carouselSeparator, 0, 0},
        {Section::whatsNew, 9, 9},       // on its title
        {Section::previewTitle, 34, 22}, // closer without What's New
        {Section::screenshots, 14, 14},
        {Section::deviceRow, 10, 10},
        {Section::deviceSeparator, 20, 20},
        {Section::description, 12, 12},
        {Section::developerRow, 27, 27},
        {Section::ratings, 70, 70},
        {Section::privacy, 40, 40},
        {Section::accessibility, 38, 38},
        {Section::information, 38, 38},
        {Section::supports, 28, 28},
        {Section::moreBy, 44, 44},
        {Section::closingSpace, 0, 0},
    };
    // The section is cast to int for the message, so a failure reports the enumerator's number, to
    // be counted from the declaration of Section.
    for (const auto &c : cases) {
        EXPECT_EQ(PageLayout::spaceAbove(c.section, true), c.withWhatsNew) << int(c.section);
        EXPECT_EQ(PageLayout::spaceAbove(c.section, false), c.withoutWhatsNew) << int(c.section);
    }
}

TEST(PageLayoutTest, SectionsFollowTheirData)
{
    // The sections that need no data of their own. Four are left out because they depend on the
    // product: whatsNew, description, supports and moreBy.
    const QList<Section> always{
        Section::header,       Section::hero,        Section::heroSeparator, Section::carousel,        Section::carouselSeparator,
        Section::previewTitle, Section::screenshots, Section::deviceRow,     Section::deviceSeparator, Section::developerRow,
        Section::ratings,      Section::privacy,     Section::accessibility, Section::information,     Section::closingSpace};
    Product bare = bareProduct();

    // Starts from the bare product and adds one trigger for each of the four optional sections, so
    // the expected list differs from the bare one by exactly those.
    Product full = bareProduct();
    ios(full).versionHistory = QList<VersionInfo>{VersionInfo{QStringLiteral("2.0"), std::nullopt, std::nullopt, std::nullopt}};
    ios(full).description = TextBlock{QStringLiteral("A description.")};
    // Text that is no date is enough to bring in the supports section, so its presence must not
    // hinge on parsing the value.
    full.attributes.familyShareEnabledDate = QStringLiteral("any text");
    RelatedItem other;
    other.id = QStringLiteral("2");
    full.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{QList<RelatedItem>{other}});

    // Empty texts and lists count as absent where the page data says so.
    Product empties = bareProduct();
    // The optional is set here but holds an empty list, which is a different state from the unset
    // one; a test for has_value() alone would wrongly add What's New.
    ios(empties).versionHistory = QList<VersionInfo>{};
    ios(empties).promotionalText = QString();
    // The relationship key exists but lists no apps, so looking for the key alone would not be
    // enough to leave out moreBy.
    empties.relationships.insert(QStringLiteral("developer-other-apps"), CatalogResponse::Relationship{QList<RelatedItem>{}});

    const struct {
        const char *name;
        Product product;
        QList<Section> expected;
    } cases[] = {
        {"bare", bare, always},
        {"empty history, text and list", empties, always},
        {"everything",
         full,
         {Section::header, Section::hero, Section::heroSeparator, Section::carousel, Section::carouselSeparator,
          Section::whatsNew, Section::previewTitle, Section::screenshots, Section::deviceRow, Section::deviceSeparator,
          Section::description, Section::developerRow, Section::ratings, Section::privacy, Section::accessibility,
          Section::information, Section::supports, Section::moreBy, Section::closingSpace}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageLayout::sections(pageData(c.product, phone440())), c.expected) << c.name;
}

TEST(PageLayoutTest, HeroIconClosingSpaceAndColumnsPerDevice)
{
    // The column is what remains after both margins and a further 24 points: 393 - 2 × 20 - 24 =
    // 329. The unfolded Duo halves that remainder for two columns, with margins of 32.
    const struct {
        const char *name;
        DeviceConfiguration config;
        double icon, margin, closing, column;
    } cases[] = {
        // 440 - 40 - 24.
        {"iPhone 440", phone440(), 118, 20, 120, 376},
        {"iPhone 393", phone393(), 118, 20, 120, 329},
        {"Duo folded", duo(false), 118, 20, 120, 466 - 40 - 24},
        // (669 - 64 - 24) / 2.
        {"Duo unfolded", duo(true), 140, 32, 60, 290.5},
    };
    for (const auto &c : cases) {
        const PageMetrics metrics(c.config, false, library());
        EXPECT_EQ(PageLayout::heroIconSize(metrics), c.icon) << c.name;
        EXPECT_EQ(metrics.margin(), c.margin) << c.name;
        EXPECT_EQ(PageLayout::closingSpace(metrics), c.closing) << c.name;
        EXPECT_DOUBLE_EQ(PageLayout::moreByColumnWidth(metrics), c.column) << c.name;
    }
}

TEST(PageLayoutTest, BannerGeometry)
{
    // The flag true means a banner is present, which moves heroTop() down; the last check in the
    // loop relies on it.
    const PageMetrics metrics(phone440(), true, library());
    // The sizes are 64-bit because the extreme cases of 10^12 do not fit in 32 bits. An unset
    // imageWidth is the expected answer for sizes that give no usable width.
    const struct {
        const char *name;
        qint64 w, h;
        std::optional<double> imageWidth;
    } cases[] = {
        // 200 × 3840 ÷ 1500: 36 points cut at each side of the 440 screen.
        {"wide artwork", 3840, 1500, 512},
        {"narrow artwork", 1000, 1000, 200},
        // No finite width: the box shows its colour alone.
        {"zero height", 3840, 0, std::nullopt},
        {"negative width", -5, 1500, std::nullopt},
        // Absurd store sizes are laid out at 10:1 and 1:10 at most.
        {"10^12 x 1", 1'000'000'000'000, 1, 2000},
        {"1 x 10^12", 1, 1'000'000'000'000, 20},
    };
    for (const auto &c : cases) {
        const PageLayout::BannerGeometry g = PageLayout::bannerGeometry(metrics, artwork(c.w, c.h, QStringLiteral("b")));
        // The box spans the screen whatever the artwork's shape: a 200 point wide image still sits
        // in a 440 point box.
        EXPECT_EQ(g.boxWidth, 440) << c.name;
        EXPECT_DOUBLE_EQ(g.imageHeight, 200) << c.name;
        // 200 + 59 + 1.
        EXPECT_DOUBLE_EQ(g.boxHeight, 260) << c.name;
        // Must be an ASSERT, since the next step dereferences both optionals. A mismatch ends the
        // test, so later rows are not checked.
        ASSERT_EQ(g.imageWidth.has_value(), c.imageWidth.has_value()) << c.name;
        if (c.imageWidth) {
            EXPECT_DOUBLE_EQ(*g.imageWidth, *c.imageWidth) << c.name;
        }
        // Box and gap fill exactly the space above the hero.
        EXPECT_DOUBLE_EQ(g.boxHeight + PageLayout::BannerGeometry::gapBelow, metrics.heroTop()) << c.name;
    }
}

TEST(PageLayoutTest, OtherAppsInColumnsOfThree)
{
    // Columns hold zero-based indices in reading order, filled three at a time. With 7 apps the
    // last column holds just index 6 and is not padded, and with 0 there is no column at all
    // rather than an empty one.
    const struct {
        int count;
        QList<QList<int>> columns;
    } cases[] = {
        {0, {}}, {1, {{0}}}, {3, {{0, 1, 2}}}, {4, {{0, 1, 2}, {3}}}, {7, {{0, 1, 2}, {3, 4, 5}, {6}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageLayout::moreByColumns(c.count), c.columns) << c.count;
}
