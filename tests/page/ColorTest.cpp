/*
 * Table-driven checks of small value helpers for a page: hex text parsed to a colour and weighed
 * to a luminance, a privacy identifier turned into a symbol name, and detail lines compared and
 * hashed. Each test walks its own local table, so a new case is one more row and no state passes
 * between tests. Absent text is a row of its own in each table, because it has to give a defined
 * result too.
 */
#include "page/DetailLine.h"
#include "page/HexColor.h"
#include "page/PageSymbols.h"

#include <gtest/gtest.h>

TEST(HexColorTest, ColorNeedsExactlySixHexCharacters)
{
    struct Case {
        std::optional<QString> text;
        // Without a value, the text must be refused.
        std::optional<QColor> expected;
    };
    const Case cases[] = {
        {QString("0A84FF"), QColor(10, 132, 255)},
        {QString("0a84ff"), QColor(10, 132, 255)},
        {QString("FFFFFF"), QColor(255, 255, 255)},
        {QString("+FFFFF"), QColor(15, 255, 255)}, // the sign is one of the six
        {QString("-00000"), QColor(0, 0, 0)},      // a minus sign parses only before zero
        {QString("-00001"), std::nullopt},
        {QString("0A84F"), std::nullopt},
        {QString("0A84FF0"), std::nullopt},
        {QString("#0A84F"), std::nullopt},
        {QString("#0A84FF"), std::nullopt},
        {QString("0A84FG"), std::nullopt},
        {QString(" A84FF"), std::nullopt},
        {QString("++FFFF"), std::nullopt},
        {QString(""), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<QColor> color = HexColor::color(c.text);
        // Stops the test on a mismatch, since the next block reads c.expected on the strength of
        // the parsed colour alone. The only row without text expects no colour, so c.text can be
        // read there as well.
        ASSERT_EQ(color.has_value(), c.expected.has_value()) << c.text.value_or("<none>").toStdString();
        if (color) {
            // Compares the packed 8-bit channels, because QColor's own equality also takes in the
            // colour spec.
            EXPECT_EQ(color->rgba(), c.expected->rgba()) << c.text->toStdString();
            EXPECT_EQ(color->alpha(), 255);
        }
    }
}

TEST(HexColorTest, LuminanceWeighsTheChannels)
{
    // The expected value is a plain number: text that is no colour weighs 0, the same as black.
    // "+FFFFF" parses to (15, 255, 255), so it gives (4.485 + 149.685 + 29.07) / 255, about 0.719.
    struct Case {
        std::optional<QString> text;
        double expected;
    };
    const Case cases[] = {
        {QString("FFFFFF"), 1.0},
        {QString("000000"), 0.0},
        {QString("FF0000"), 0.299},
        {QString("00FF00"), 0.587},
        {QString("0000FF"), 0.114},
        {QString("ff0000"), 0.299},
        {QString("00ff00"), 0.587},
        {QString("808080"), 128.0 / 255.0}, // about 0.502: light chrome over it
        {QString("+FFFFF"), (0.299 * 15 + 0.587 * 255 + 0.114 * 255) / 255},
        {QString("#FFFFF"), 0.0},
        {QString("FFF"), 0.0},
        {QString("FFFFFFFF"), 0.0},
        {std::nullopt, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(HexColor::luminance(c.text), c.expected, 1e-12) << c.text.value_or("<none>").toStdString();
    EXPECT_LT(HexColor::luminance(QString("808080")), 0.55);
}

TEST(PageSymbolsTest, PrivacyTypesMapExactly)
{
    // The match is case-sensitive, and an unknown or absent identifier falls back to the plain
    // check mark.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QString("DATA_USED_TO_TRACK_YOU"), "person.badge.shield.checkmark"},
        {QString("DATA_LINKED_TO_YOU"), "person.crop.circle"},
        {QString("DATA_NOT_LINKED_TO_YOU"), "person.crop.circle.badge.xmark"},
        {QString("data_used_to_track_you"), "checkmark.circle"},
        {QString("DATA_NOT_COLLECTED"), "checkmark.circle"},
        {std::nullopt, "checkmark.circle"},
    };
    for (const auto &[identifier, symbol] : cases)
        EXPECT_EQ(PageSymbols::privacySymbol(identifier), symbol);
}

TEST(DetailLineTest, EqualityIsFieldByFieldWithAbsentApartFromEmpty)
{
    const DetailLine base{QString("Größe"), "12 MB", std::nullopt};
    struct Case {
        DetailLine other;
        bool equal;
    };
    const Case cases[] = {
        {{QString("Größe"), "12 MB", std::nullopt}, true},
        {{QString("Gro\u0308\u00dfe"), "12 MB", std::nullopt}, true}, // canonically equivalent
        {{QString("Größe"), "12 MB", QString("")}, false},            // missing vs empty trailing
        {{std::nullopt, "12 MB", std::nullopt}, false},
        {{QString("Größe"), "13 MB", std::nullopt}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(base == c.other, c.equal) << c.other.text.toStdString();
        // Equal lines must hash alike or a hashed container would miss them. The decomposed
        // spelling has other code units than the base, so the hash has to treat both spellings as
        // one. Unequal lines may collide, so their hashes are not compared.
        if (c.equal) {
            EXPECT_EQ(qHash(base), qHash(c.other));
        }
    }
}
