/*
 * Checks the text handling behind the store services without starting a server: finding an app
 * identifier in typed text, encoding a query, parsing whole numbers, cutting an address down to
 * its base and wording a refusal. All tests but the last are tables, where a loop hands each row's
 * input to one function and compares the result with the expected value. The last one uses the
 * global language switch instead and leaves it set to German.
 */
#include "catalog/AppLanguage.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"
#include "catalog/StoreRequest.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Text made up only of numerals is returned as it stands once the outer white space is gone.
// Otherwise the first lower-case "id" with at least six digits after it decides: "id12345" has
// five and gives nothing, "id123456" gives "123456", and "id12345678x9" stops at the x.
TEST(StoreAppIDTest, ReadsIdentifiersFromTypedText)
{
    struct Case {
        QString text;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {" \t123456789\n ", QStringLiteral("123456789")},
        {"7", QStringLiteral("7")},
        {"", std::nullopt},
        {" \n ", std::nullopt},
        {"https://apps.apple.com/de/app/some-app/id123456789", QStringLiteral("123456789")},
        {"https://apps.apple.com/de/app/x/id123456789?platform=iphone", QStringLiteral("123456789")},
        {"id12345", std::nullopt},
        {"id123456", QStringLiteral("123456")},
        {"ID123456", std::nullopt},
        {"see id1234567 and id7654321", QStringLiteral("1234567")},
        {"id12345678x9", QStringLiteral("12345678")},
        {"app 123456", std::nullopt},
        {"12 34", std::nullopt},
        // Numerals of any kind count as an identifier as they stand.
        {QString::fromUtf8("١٢٣"), QString::fromUtf8("١٢٣")},
        {QString::fromUtf8("½"), QString::fromUtf8("½")},
        {QString::fromUtf8("一二三"), QString::fromUtf8("一二三")},
        // Decimal digits of any script follow "id"; other numerals do not.
        {QString::fromUtf8("link/id١٢٣٤٥٦٧"), QString::fromUtf8("١٢٣٤٥٦٧")},
        {QString::fromUtf8("link/id½½½½½½"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoreAPI::appID(c.text), c.expected) << c.text.toStdString();
}

TEST(StoreRequestTest, EncodesEachNameAndValueOnItsOwn)
{
    struct Case {
        StoreRequest::QueryItems items;
        QString expected;
    };
    // The plus sign must be escaped because form decoders read a bare one as a space. Comma and
    // colon stay literal, while slash, question mark and brackets are escaped. Pairs keep their
    // order, and an empty value still gets its equals sign.
    const Case cases[] = {
        {{{"term", "C++"}}, "term=C%2B%2B"},
        {{{"a b", "x=y&z"}, {"list", "ipad,mac"}}, "a%20b=x%3Dy%26z&list=ipad,mac"},
        {{{"sparseLimit[apps:x]", "20"}}, "sparseLimit%5Bapps:x%5D=20"},
        {{{"q", "100% #1 ü/?"}}, "q=100%25%20%231%20%C3%BC%2F%3F"},
        {{{"empty", ""}}, "empty="},
        {{}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoreRequest::encodeQuery(c.items), c.expected);
}

TEST(StoreRequestTest, ReadsWholeNumbers)
{
    struct Case {
        QString text;
        std::optional<qint64> expected;
    };
    // The rows on either side of the 64-bit limits make sure that a number one step too large is
    // refused instead of wrapping round. Unlike the identifier reader, this parser takes ASCII
    // digits alone and does not trim.
    const Case cases[] = {
        {"20", 20},
        {"+20", 20},
        {"-20", -20},
        {"007", 7},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" 20", std::nullopt},
        {"20 ", std::nullopt},
        {"2.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {QString::fromUtf8("٢٠"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoreRequest::parseWholeNumber(c.text), c.expected) << c.text.toStdString();
}

TEST(StoreConfigTest, TakesOnlySchemeHostAndPortOfWebAddresses)
{
    struct Case {
        QString text;
        QString expected; // empty: refused
    };
    // Outer spaces, path, query and fragment are dropped, scheme and host become lower case, and a
    // given port is kept. A refused address gives an empty URL, whose text is the empty string.
    const Case cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {" https://store.example/some/path?q=1#f ", "https://store.example"},
        {"HTTP://Store.Example:81/", "http://store.example:81"},
        {"ftp://store.example", ""},
        {"file:///tmp/catalog", ""},
        {"store.example", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StoreConfig::baseFromText(c.text).toString(), c.expected) << c.text.toStdString();
}

TEST(StoreMessagesTest, TheRefusalFollowsTheInterfaceLanguage)
{
    // One error object is made before a language is chosen and must then give both wordings, so
    // the text has to be built when it is asked for, not when the error is created.
    const StoreError refused(StoreAPI::APIError::invalidIdentifier("a/b"));
    AppLanguage::setGermanForTesting(false);
    EXPECT_EQ(refused.localizedDescription(), QString::fromUtf8("Invalid identifier “a/b”."));
    AppLanguage::setGermanForTesting(true);
    EXPECT_EQ(refused.localizedDescription(), QString::fromUtf8("Ungültige Kennung „a/b“."));
}

} // namespace
