/*
 * Checks the texts of a store page in German and English: language choice, counts, decimals,
 * summaries, dates and byte counts. Most tests compare a table of results with exact strings, so
 * separators, blanks and plural forms all count. Relative dates take the present as an argument or
 * else read a clock shared by all instances, which a test can replace and must put back.
 */
#include "page/StoreStrings.h"
#include "page/ByteCountFormat.h"

#include <gtest/gtest.h>

namespace {

const StoreStrings de(true);
const StoreStrings en(false);

} // namespace

TEST(StoreStringsTest, LanguageComesFromTheStorefrontLanguageOnly)
{
    struct Case {
        std::optional<QString> language;
        bool german;
        QString locale;
    };
    // Only the language part counts, in either case, and the region is dropped: "de-AT" gives
    // de_DE and "en-GB" gives en_US. A known language other than German falls back to English,
    // while an unknown one does not.
    const Case cases[] = {
        {std::nullopt, true, "de_DE"}, // unknown language counts as German
        {QString("de"), true, "de_DE"},     {QString("de-AT"), true, "de_DE"},  {QString("DE-at"), true, "de_DE"},
        {QString("en-GB"), false, "en_US"}, {QString("fr-FR"), false, "en_US"}, {QString(""), false, "en_US"},
    };
    for (const Case &c : cases) {
        const StoreStrings strings = StoreStrings::fromStorefrontLanguage(c.language);
        // value_or keeps the message usable for the case without a language, where value() would
        // throw.
        EXPECT_EQ(strings.german(), c.german) << c.language.value_or("<none>").toStdString();
        EXPECT_EQ(strings.localeName(), c.locale);
    }
}

TEST(StoreStringsTest, CountsAndNumbersFollowTheStoreLocale)
{
    struct Case {
        QString actual;
        QString expected;
    };
    // Only 1 takes the singular, so 0 is plural in both languages. Decimals are rounded to one
    // place and keep it even when it is zero: 4.66 becomes 4.7 and 5 becomes 5.0.
    const Case cases[] = {
        {en.ratings(1), "1 Rating"},
        {de.ratings(1), "1 Bewertung"},
        {en.ratings(0), "0 Ratings"},
        {de.ratings(0), "0 Bewertungen"},
        {en.ratings(12345), "12,345 Ratings"},
        {de.ratings(12345), "12.345 Bewertungen"},
        {en.decimal(4.66), "4.7"},
        {de.decimal(4.66), "4,7"},
        {en.decimal(5), "5.0"},
        {de.decimal(5), "5,0"},
        {en.moreLanguages(3), "+ 3 More"},
        {de.moreLanguages(3), "+ 3 weitere"},
        {en.moreLanguages(12345), "+ 12345 More"}, // plain digits, no grouping
        {de.moreLanguages(1000), "+ 1000 weitere"},
        {en.text("Laden", "Get"), "Get"},
        {de.text("Laden", "Get"), "Laden"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(StoreStringsTest, SummariesAgesAndPrivacyIntroduction)
{
    struct Case {
        QString actual;
        QString expected;
    };
    // A summary names the first language and counts the rest, so three languages give "2 more"; an
    // empty list gives a dash. The German age text drops the plus sign that the English one keeps.
    // Both privacy introductions end in a blank, which belongs to the expected text.
    const Case cases[] = {
        {de.languagesSummary({}), "\u2013"},
        {en.languagesSummary({}), "\u2013"},
        {de.languagesSummary({"Deutsch"}), "Deutsch"},
        {de.languagesSummary({"Deutsch", "Englisch", "Französisch"}), "Deutsch und 2 weitere"},
        {en.languagesSummary({"German", "English", "French"}), "German and 2 more"},
        {en.ageDetail("4+"), "Ages 4+"},
        {de.ageDetail("4+"), "Ab 4 Jahren"},
        {en.ageDetail("12+"), "Ages 12+"},
        {de.ageDetail("12+"), "Ab 12 Jahren"},
        {de.ageDetail("Unrated"), "Unrated"},                      // no digit: the name itself
        {de.ageDetail("\u0661\u0668+"), "Ab \u0661\u0668 Jahren"}, // any numeric character counts
        {de.privacyIntro("Acme"),
         "Der Entwickler, Acme, hat angegeben, dass die Datenschutzpraktiken der App den unten stehenden "
         "Umgang mit Daten einschließen können. "},
        {en.privacyIntro("Acme"), "The developer, Acme, indicated that the app\u2019s privacy practices may include handling of "
                                  "data as described below. "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(StoreStringsTest, RelativeDatesSwitchToTheAbsoluteFormAfterThirtyDays)
{
    // Noon UTC keeps the calendar day the same in nearly every time zone.
    const QDateTime now(QDate(2024, 1, 31), QTime(12, 0), Qt::UTC);
    struct Case {
        qint64 secondsAgo;
        QString german;
        QString english;
    };
    // The limit is 30 × 86400 = 2592000 seconds. Exactly that much is still relative, and 30 days
    // are given as 4 whole weeks. One second more leads to 11:59:59 on 1 January, written as a
    // date.
    const Case cases[] = {
        {2 * 3600, "vor 2 Std.", "2 hr. ago"},    {5 * 60, "vor 5 Min.", "5 min. ago"},
        {3 * 86400, "vor 3 Tagen", "3 days ago"}, {-2 * 3600, "in 2 Std.", "in 2 hr."}, // a future date stays relative
        {2592000, "vor 4 Wochen", "4 wk. ago"},                                         // exactly 30 days: still relative
        {2592001, "01.01.24", "01/01/24"},                                              // one second older: day, month, year
        {400 * 86400, "27.12.22", "12/27/22"},
    };
    for (const Case &c : cases) {
        // Positive values lie in the past, so the negative one in the table becomes a date two
        // hours ahead.
        const QDateTime date = now.addSecs(-c.secondsAgo);
        EXPECT_EQ(de.relative(date, now), c.german) << c.secondsAgo;
        EXPECT_EQ(en.relative(date, now), c.english) << c.secondsAgo;
    }
}

TEST(StoreStringsTest, RelativeDateReadsTheInstalledClock)
{
    const QDateTime now(QDate(2024, 6, 10), QTime(12, 0), Qt::UTC);
    // The clock belongs to the class, so this one call serves both the English and the German
    // instance.
    StoreStrings::setClockForTesting([now] { return now; });
    EXPECT_EQ(en.relative(now.addSecs(-3 * 86400)), "3 days ago");
    // 40 days before 10 June is 1 May, beyond the 30 days and therefore absolute.
    EXPECT_EQ(de.relative(now.addDays(-40)), "01.05.24");
    // An empty function brings the real clock back; otherwise later tests in the same process
    // would go on reading 2024. The checks above are EXPECT, not ASSERT, so a failure there still
    // gets here.
    StoreStrings::setClockForTesting({});
    EXPECT_EQ(en.relative(now.addSecs(-3 * 86400)), "06/07/24"); // the real clock is long past 2024-06
}

TEST(StoreStringsTest, ByteCountsUseDecimalUnitsAndNeverWords)
{
    struct Case {
        qint64 bytes;
        QString german;
        QString english;
    };
    // Units step by 1000, and the precision grows with them: none for KB, one decimal for MB, two
    // for GB, with trailing zeros left out. So 1234 is 1 KB, 245000000 is 245 MB and 1234567890 is
    // 1.23 GB. 999999 would round to 1000 KB and is written as 1 MB. English has a singular for 1
    // byte, while German uses one form throughout.
    const Case cases[] = {
        {0, "0 Byte", "0 bytes"}, // a number, not "Zero KB"
        {1, "1 Byte", "1 byte"},      {100, "100 Byte", "100 bytes"},     {300, "300 Byte", "300 bytes"},
        {1234, "1 KB", "1 KB"},       {12600000, "12,6 MB", "12.6 MB"},   {245000000, "245 MB", "245 MB"},
        {999999, "1 MB", "1 MB"}, // rounds up into the next unit
        {1000000000, "1 GB", "1 GB"}, {1234567890, "1,23 GB", "1.23 GB"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatByteCount(c.bytes, ByteCountLanguage::german), c.german) << c.bytes;
        EXPECT_EQ(formatByteCount(c.bytes, ByteCountLanguage::english), c.english) << c.bytes;
    }
}
