#include "page/SectionTitle.h"

#include <gtest/gtest.h>

namespace {

// Ten points a character: widths read straight off the texts.
double tenEach(QStringView text)
{
    return 10.0 * double(text.size());
}

} // namespace

// A title that needs two lines breaks where its longer line is shortest, the
// chevron counted after the second; one that fits keeps its one line.
TEST(SectionTitleTest, BalancedBreak)
{
    const struct {
        const char *title;
        double room, trailing;
        std::optional<qsizetype> at;
    } cases[] = {
        {"Mehr von Nordlicht Software GmbH", 400, 20, std::nullopt}, // 320 + 20 fits one line
        // Greedy filling would leave "GmbH" alone; even lines are "Mehr von Nordlicht" / "Software GmbH".
        {"Mehr von Nordlicht Software GmbH", 280, 20, 18},
        {"Bewertungen & Rezensionen", 200, 20, 13}, // "Bewertungen &" / "Rezensionen": 130 against 110 + 20
        {"Bewertungen & Rezensionen", 200, 0, 13},  // as even as "Bewertungen" / "& Rezensionen": the longer first line wins
        {"Informationen", 100, 0, std::nullopt},    // one word: nowhere to break
        {"Eine  Lücke", 100, 0, 4},                 // a run of blanks is one break
        {"Lang Sehrsehrsehrlang", 100, 0, 4},       // no break fits both lines: the second is cut
        // Nor here: the fullest first line that fits, not the most even pair of cut lines.
        {"Mehr von Nordseeküsten Gezeitensoftware Manufaktur GmbH", 200, 20, 8},
        {"Sehrsehrsehrlang Lang", 100, 0, 16}, // no first line fits: the first break
    };
    for (const auto &c : cases)
        EXPECT_EQ(SectionTitle::balancedBreak(QString::fromUtf8(c.title), tenEach, c.room, c.trailing), c.at)
            << c.title << ' ' << c.room;
}
