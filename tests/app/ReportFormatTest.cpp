/*
 * Checks the text that ReportFormat's number and padding helpers return, first against a table of
 * printf-style results, then with the process's numeric locale switched to German.
 */
#include "app/ReportFormat.h"

#include <clocale>
#include <gtest/gtest.h>

TEST(ReportFormatTest, FieldsMatchPrintfConversions)
{
    struct Case {
        QString actual;
        QString expected;
    };
    // 9.25 is exact in binary, so it is a true tie and gives 9.2. The inch text has 4 characters
    // but 6 UTF-8 bytes; padding by bytes to width 6 would add no spaces.
    const Case cases[] = {
        {ReportFormat::fixed(402.0, 0, 4), " 402"},        // %4.0f
        {ReportFormat::fixed(874.0, 0, 4, true), "874 "},  // %-4.0f
        {ReportFormat::fixed(1366.0, 0, 4, true), "1366"}, // exact width
        {ReportFormat::fixed(12345.0, 0, 4), "12345"},     // never cut
        {ReportFormat::fixed(3.0, 0), "3"},                // %.0f
        {ReportFormat::fixed(55.0, 1, 4), "55.0"},         // %4.1f
        {ReportFormat::fixed(9.25, 1, 4), " 9.2"},         // ties to even, as printf
        {ReportFormat::fixed(0.0, 1, 4), " 0.0"},
        {ReportFormat::integer(7, 2), " 7"}, // %2d
        {ReportFormat::integer(123, 2), "123"},
        {ReportFormat::leftAligned("6,9″", 6), "6,9″  "}, // counts characters, not bytes
        {ReportFormat::rightAligned("6,9″", 5), " 6,9″"},
        {ReportFormat::leftAligned("a longer text", 4), "a longer text"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(ReportFormatTest, IgnoresGermanNumericLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the returned string.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is missing: install the locales package and run locale-gen";
    // A non-fatal check, so the locale is restored even when it fails.
    EXPECT_EQ(ReportFormat::fixed(2.5, 1), "2.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}
