/*
 * Checks the strip of product facts on two levels: the list of cells derived from page data as
 * plain values, and the frames those cells get once the strip is laid out. The first tests call
 * the static functions directly with small tables of inputs and expected results. The last two
 * build the view, lay it out in a space 393 wide and look frames up by tag. Both levels start from
 * the same made-up product, in a full and a bare form, turned into page data in German or English.
 */
#include "page/InfoCarousel.h"
#include "page/PageEnvironment.h"

#include "WidgetFixture.h"

#include <gtest/gtest.h>

using Kind = InfoCarousel::CellKind;

namespace {

// The bare form stops after the name, so rating, age, genre, languages and size stay unset. The
// full form fills in what all six cells need.
Product product(bool full)
{
    Product p;
    p.id = QStringLiteral("1");
    p.storefront = QStringLiteral("de");
    p.attributes.name = QStringLiteral("App");
    if (!full)
        return p;
    p.attributes.artistName = QStringLiteral("Dev GmbH");
    p.attributes.userRating = UserRating{4.66, 12345, std::nullopt};
    p.attributes.ageRating = AgeRating{QStringLiteral("12+")};
    p.attributes.genreDisplayName = QStringLiteral("Spiele");
    PlatformAttributes ios;
    // Four languages, so the language cell names the first and counts the rest: 4 - 1 gives "+ 3
    // weitere".
    ios.languageList = QStringList{QStringLiteral("Deutsch"), QStringLiteral("Englisch"), QStringLiteral("Französisch"),
                                   QStringLiteral("Spanisch")};
    ios.installSizeByDeviceInBytes = QMap<QString, qint64>{{QStringLiteral("universal"), 123456789}};
    p.attributes.platformAttributes.insert(QStringLiteral("ios"), ios);
    return p;
}

// The product's own texts are the same in both languages; `german` changes only the strings around
// them and the number format.
PageData page(const Product &p, bool german)
{
    return PageData(p, WidgetFixture::choice(DeviceFamily::iPhone), StoreStrings(german));
}

// Keeps the order of the cells, so comparing the result checks their sequence as well as which
// ones are present.
QList<Kind> kinds(const QList<InfoCarousel::Cell> &cells)
{
    QList<Kind> out;
    for (const auto &c : cells)
        out.append(c.kind);
    return out;
}

} // namespace

TEST(InfoCarouselTest, CellsOfAFullProductInBothLanguages)
{
    const struct {
        bool german;
        QStringList captions;
        QString rating, years, language, moreLanguages;
    } cases[] = {
        {true,
         {"12.345 BEWERTUNGEN", "ALTERSFREIGABE", "KATEGORIE", "ENTWICKLUNGSTEAM", "SPRACHE", "GRÖSSE"},
         "4,7",
         "Jahre",
         "DE",
         "+ 3 weitere"},
        {false, {"12,345 RATINGS", "AGES", "CATEGORY", "DEVELOPER", "LANGUAGE", "SIZE"}, "4.7", "Years", "DE", "+ 3 More"},
    };
    for (const auto &c : cases) {
        const PageData data = page(product(true), c.german);
        const QList<InfoCarousel::Cell> cells = InfoCarousel::cells(data);
        // Has to stop the test on a mismatch, because the checks below index the cells by fixed
        // position.
        ASSERT_EQ(kinds(cells),
                  (QList<Kind>{Kind::ratings, Kind::age, Kind::category, Kind::developer, Kind::language, Kind::size}));
        for (int i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].caption, c.captions[i]);
        // The text is rounded to one decimal, 4.66 to 4.7, while the cell's numeric rating keeps
        // the unrounded value.
        EXPECT_EQ(cells[0].value, c.rating);
        EXPECT_DOUBLE_EQ(cells[0].rating, 4.66);
        EXPECT_EQ(cells[1].value, "12+");
        EXPECT_EQ(cells[1].bottom, c.years);
        EXPECT_EQ(cells[2].bottom, "Spiele");
        EXPECT_EQ(cells[3].bottom, "Dev GmbH");
        // "Deutsch" is de in German; on the English page no English name
        // matches, so its first two letters stand in.
        EXPECT_EQ(cells[4].value, c.language);
        EXPECT_EQ(cells[4].bottom, c.moreLanguages);
        // Number and unit of the size text, split at its first blank.
        ASSERT_TRUE(data.sizeText());
        // Joining the two parts with one blank must give back the whole size text, so nothing is
        // lost in the split whatever number format the language uses.
        EXPECT_EQ(cells[5].value + " " + cells[5].bottom, *data.sizeText());
        EXPECT_FALSE(cells[5].value.contains(' '));
    }
}

TEST(InfoCarouselTest, CellsThatAreLeftOut)
{
    Product bare = product(false);
    // The developer cell stays even without an artist name, with an empty bottom line. The other
    // five disappear when their data is unset.
    EXPECT_EQ(kinds(InfoCarousel::cells(page(bare, true))), QList<Kind>{Kind::developer});
    EXPECT_EQ(InfoCarousel::cells(page(bare, true)).first().bottom, "");

    // Each row spoils the rating in one way only. Value and a count above zero are both needed;
    // otherwise the ratings cell is dropped and age moves up to first place.
    const struct {
        const char *name;
        UserRating rating;
    } noRatings[] = {
        {"count 0", UserRating{4.5, 0, std::nullopt}},
        {"no value", UserRating{std::nullopt, 10, std::nullopt}},
        {"no count", UserRating{4.5, std::nullopt, std::nullopt}},
    };
    for (const auto &c : noRatings) {
        Product p = product(true);
        p.attributes.userRating = c.rating;
        EXPECT_EQ(InfoCarousel::cells(page(p, true)).first().kind, Kind::age) << c.name;
    }

    // With a single language there is nothing to count, so the bottom line shows the language's
    // name instead of "+ n More".
    Product one = product(true);
    one.attributes.platformAttributes[QStringLiteral("ios")].languageList = QStringList{QStringLiteral("English")};
    const auto cells = InfoCarousel::cells(page(one, false));
    EXPECT_EQ(cells[4].value, "EN");
    EXPECT_EQ(cells[4].bottom, "English");
}

TEST(InfoCarouselTest, LanguageCodesThroughTheStoreLocale)
{
    // Names are looked up in the language of the locale, ignoring case. "German" is the row that
    // proves the lookup, since its first two letters would give GE. An unknown name falls back to
    // its first two letters in capitals, a one-letter name to that letter, and an empty name to an
    // empty code.
    const struct {
        QString name, locale, code;
    } cases[] = {
        {"Deutsch", "de_DE", "DE"},
        {"deutsch", "de_DE", "DE"},
        {"German", "en_US", "DE"},
        {"English", "en_US", "EN"},
        {"Französisch", "de_DE", "FR"},
        {"Japanese", "en_US", "JA"},
        {"Xyzzisch", "de_DE", "XY"},
        {"q", "en_US", "Q"},
        {"", "en_US", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InfoCarousel::languageCode(c.name, c.locale), c.code) << qPrintable(c.name);
}

TEST(InfoCarouselTest, SizeSplitAndCellWidth)
{
    // Blanks at either end are ignored, and only the first blank inside splits: "1 2 3" gives "1"
    // and "2 3". Text without a blank is all value.
    const struct {
        QString text, value, bottom;
    } cases[] = {
        {"12,3 MB", "12,3", "MB"}, {"123", "123", ""}, {"1 2 3", "1", "2 3"},
        {" 12 MB", "12", "MB"},    {"12 ", "12", ""},  {"", "", ""},
    };
    for (const auto &c : cases) {
        const auto [value, bottom] = InfoCarousel::splitSize(c.text);
        EXPECT_EQ(value, c.value) << qPrintable(c.text);
        EXPECT_EQ(bottom, c.bottom) << qPrintable(c.text);
    }
    // A text width of 50 is raised to the least width of 106 before 2 of padding is added on each
    // side, giving 110. A width of 120 is already above it and becomes 124.
    EXPECT_DOUBLE_EQ(InfoCarousel::cellWidth(50), 110);
    EXPECT_DOUBLE_EQ(InfoCarousel::cellWidth(120), 124);
}

// Two cells whose lines fill the least cell width keep only their padding
// and the separator (4.5 pt) between their texts; the separator then takes
// the rest of the 8 pt on its two sides. A narrower neighbour's own margin
// counts first, so cells at the default size keep their places.
TEST(InfoCarouselTest, SeparatorKeepsNeighbouringTextsEightPointsApart)
{
    // A text narrower than 106 leaves half the difference as margin on each side. For 150 beside
    // 102 that is 0 + 2, plus 4.5 makes 6.5; the missing 1.5 is halved into 0.75 per side. Two
    // full cells have only 4.5, so 3.5 is missing and each side gets 1.75.
    const struct {
        const char *name;
        double leading, trailing, inset;
    } cases[] = {
        {"two narrow cells", 50, 60, 0},
        {"wide beside a narrow one", 150, 90, 0},          // 0 + 8 + 4.5
        {"wide beside a nearly full one", 150, 102, 0.75}, // 0 + 2 + 4.5
        {"two full cells", 106, 106, 1.75},
        {"two wide cells", 150, 140, 1.75},
    };
    for (const auto &c : cases) {
        // Checked both ways round, since the inset must not depend on which neighbour is the wider
        // one.
        EXPECT_DOUBLE_EQ(InfoCarousel::dividerInset(c.leading, c.trailing), c.inset) << c.name;
        EXPECT_DOUBLE_EQ(InfoCarousel::dividerInset(c.trailing, c.leading), c.inset) << c.name;
    }
}

TEST(InfoCarouselTest, StripLayoutHasOneSeparatorBetweenNeighbours)
{
    // The bare product covers the strip with a single cell, which must have no separator at all.
    for (const bool full : {false, true}) {
        const PageData data = page(product(full), true);
        const auto laid = WidgetFixture::layOut(
            [data] {
                return InfoCarousel{data, 20}.view().tag("carousel");
            },
            QSizeF(393, 300));
        const QList<QRectF> cells = laid.all("carousel.cell");
        const QList<QRectF> dividers = laid.all("carousel.divider");
        ASSERT_EQ(cells.size(), full ? 6 : 1);
        EXPECT_EQ(dividers.size(), cells.size() - 1);
        // Row inset by margin − 8; every cell at least 106 + 2 × 2 wide.
        EXPECT_DOUBLE_EQ(cells.first().left(), 12);
        for (const QRectF &cell : cells)
            EXPECT_GE(cell.width(), 110);
        for (int i = 0; i < dividers.size(); ++i) {
            // Right between its two cells (with room of its own on each side
            // where their texts would come closer than 8 pt).
            EXPECT_GE(dividers[i].left(), cells[i].right());
            // Compared with a tolerance because both gaps are differences of floating-point
            // coordinates.
            EXPECT_NEAR(dividers[i].left() - cells[i].right(), cells[i + 1].left() - dividers[i].right(), 1e-9);
            EXPECT_DOUBLE_EQ(dividers[i].width(), 0.5);
            EXPECT_DOUBLE_EQ(dividers[i].height(), 32);
        }
        EXPECT_DOUBLE_EQ(laid.frame("carousel").height(), InfoCarousel::height);
    }
}

// The ratings cell shows stars where the others show a text line; the cells
// are still equally high, so every caption sits on one line at every size,
// and no value reaches into the caption or the line below it.
TEST(InfoCarouselTest, CaptionsLineUpAndValuesKeepToTheirRowAtEveryTextSize)
{
    const PageData data = page(product(true), true);
    for (IOSTextSize size : IOSTextSize::allCases()) {
        const auto laid = WidgetFixture::layOut(
            [data, size] {
                // The size is set around the finished view, so this also checks that the strip
                // takes its text size from the environment.
                return PageEnvironment::withIOSTextSize(InfoCarousel{data, 20}.view(), size);
            },
            QSizeF(393, 300));
        const QList<QRectF> captions = laid.all("carousel.caption");
        const QList<QRectF> cells = laid.all("carousel.cell");
        // Stops here if captions are missing, as the loops below would pass without checking
        // anything on empty lists.
        ASSERT_EQ(captions.size(), 6) << qPrintable(size.rawValue());
        for (const QRectF &caption : captions)
            EXPECT_DOUBLE_EQ(caption.top(), captions.first().top()) << qPrintable(size.rawValue());
        for (const QRectF &cell : cells) {
            EXPECT_DOUBLE_EQ(cell.height(), cells.first().height()) << qPrintable(size.rawValue());
            EXPECT_LE(cell.height(), InfoCarousel::height) << qPrintable(size.rawValue());
        }
        // The values' font stops growing past the default size.
        EXPECT_LE(InfoCarousel::valueFontAt(size).size, InfoCarousel::valueFontAt(IOSTextSize()).size);
    }
    // The cap works upwards only: below the default size the value font still shrinks with the
    // text size, as plain bold title2 does.
    EXPECT_EQ(InfoCarousel::valueFontAt(IOSTextSize(IOSTextSize::xSmall)),
              IOSTextSize(IOSTextSize::xSmall).font(IOSTextStyle::title2, kit::Weight::Bold));
}
