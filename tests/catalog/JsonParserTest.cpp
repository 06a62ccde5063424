/*
 * Holds JsonDocument::parse against a table of accepted and refused texts and, alongside it,
 * against the verdict and values of Qt's own parser. For that, toQt rebuilds our tree as a
 * QJsonValue, so whole documents compare in one step. The later tests walk the parsed tree through
 * JsonValue to check single points: error offsets, exact integers, decoded text and duplicate
 * keys. The last one reads the tree on into a QMap with JsonRead, where JsonContext carries the
 * error out.
 */
#include "catalog/JsonParser.h"
#include "CaseName.h"
#include "DeepNesting.h"
#include "catalog/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Our tree as Qt's, to compare the two parsers' results value by value.
QJsonValue toQt(JsonValue v)
{
    switch (v.kind()) {
    case JsonKind::Null:
        return QJsonValue(QJsonValue::Null);
    case JsonKind::False:
    case JsonKind::True:
        return QJsonValue(v.toBool());
    case JsonKind::Integer:
        return QJsonValue(v.integer());
    case JsonKind::Double:
        return QJsonValue(v.toDouble());
    case JsonKind::String:
        return QJsonValue(v.toString());
    case JsonKind::Array: {
        QJsonArray array;
        for (auto c = v.children(); !c.atEnd(); c.next())
            array.append(toQt(c.current()));
        return array;
    }
    case JsonKind::Object: {
        QJsonObject object;
        // An object's children alternate between key and value, so each round steps twice:
        // {"a":1,"b":2} is visited as a, 1, b, 2. Dropping the inner step would store each key as
        // its own value.
        for (auto c = v.children(); !c.atEnd(); c.next()) {
            const QString key = c.current().toString();
            c.next();
            // Inserting under an existing key replaces its value, so a repeated key ends with its
            // last value, as in Qt's tree.
            object.insert(key, toQt(c.current()));
        }
        return object;
    }
    }
    return QJsonValue();
}

// Builds empty arrays inside one another: depth 2 gives [[]]. The depth counts the outermost array
// too, which is what lets the table hit the limit exactly and then pass it by one.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

struct StrictnessCase {
    const char *name;
    QByteArray json;
    // The verdict expected of our parser; Qt's is derived from it together with the flag below.
    bool valid;
    // Qt's parser is laxer in places (lone surrogates, unknown escapes, raw
    // control characters, "1." and ".5") and allows deeper nesting.
    bool qtAgrees = true;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter when a case
// fails; otherwise it would dump the raw bytes of the struct.
void PrintTo(const StrictnessCase &c, std::ostream *os)
{
    *os << c.name;
}

class JsonStrictness : public ::testing::TestWithParam<StrictnessCase> {};

TEST_P(JsonStrictness, VerdictAndValuesMatchQtWhereTheyShouldAgree)
{
    const StrictnessCase &c = GetParam();
    const auto ours = JsonDocument::parse(c.json);
    // The reason is read only on failure, since a successful result holds no error to show.
    EXPECT_EQ(ours.ok(), c.valid) << (ours.ok() ? "accepted" : ours.error().reason.toStdString());

    QJsonParseError qtError;
    const QJsonDocument qt = QJsonDocument::fromJson(c.json, &qtError);
    const bool qtValid = qtError.error == QJsonParseError::NoError;
    // Checks agreement, not validity. For "[1.]" we refuse and Qt accepts, so the left side is
    // false and matches qtAgrees = false. A case marked as differing therefore fails too once Qt
    // comes to the same verdict.
    EXPECT_EQ(qtValid == c.valid, c.qtAgrees) << "Qt: " << qtError.errorString().toStdString();

    // Values can be compared only if both parsers produced a tree; for refused texts the verdicts
    // above are the whole test.
    if (ours.ok() && qtValid) {
        // The accepted texts in the table all have an array or an object at the root, so these two
        // branches cover them.
        const QJsonValue qtRoot = qt.isObject() ? QJsonValue(qt.object()) : QJsonValue(qt.array());
        EXPECT_EQ(toQt(ours->root()), qtRoot);
    }
}

// Each entry gives name, text, our verdict and, if Qt differs, a final false. Raw string literals
// leave JSON backslashes for the parser, while ordinary literals are used where the text needs an
// actual control or UTF-8 byte. TrailingNul passes its length, 3, because a QByteArray built from
// a plain C string would stop before the NUL and test just "{}".
INSTANTIATE_TEST_SUITE_P(
    Json, JsonStrictness,
    ::testing::Values(
        // Strings and escapes.
        StrictnessCase{"AllEscapes", R"(["\"\\\/\b\f\n\r\t\u00e9\u0000"])", true},
        StrictnessCase{"SurrogatePair", R"(["\ud83d\ude00"])", true},
        StrictnessCase{"LoneHighSurrogate", R"(["\ud800"])", false, false},
        StrictnessCase{"LoneLowSurrogate", R"(["\udc00"])", false, false},
        StrictnessCase{"HighSurrogateThenLetter", R"(["\ud83d\u0041"])", false, false},
        StrictnessCase{"SurrogatesReversed", R"(["\ude00\ud83d"])", false, false},
        StrictnessCase{"UnknownEscape", R"(["\x"])", false, false}, StrictnessCase{"ShortUnicodeEscape", R"(["\u12"])", false},
        StrictnessCase{"RawTab", "[\"a\tb\"]", false, false}, StrictnessCase{"RawControl", "[\"a\x01b\"]", false, false},
        StrictnessCase{"RawDeleteIsText", "[\"a\x7f\"]", true}, StrictnessCase{"Unterminated", R"(["abc)", false},
        // UTF-8.
        StrictnessCase{"TwoAndFourByteUtf8", "[\"\xC3\xA9\xF0\x9F\x98\x80\"]", true},
        StrictnessCase{"TruncatedUtf8", "[\"\xC3\"]", false}, StrictnessCase{"OverlongUtf8", "[\"\xC0\xAF\"]", false},
        StrictnessCase{"EncodedSurrogate", "[\"\xED\xA0\x80\"]", false},
        StrictnessCase{"AboveUnicode", "[\"\xF4\x90\x80\x80\"]", false},
        // Numbers.
        StrictnessCase{"NumberForms", "[0,-0,12,-3.25,1E+2,2.5e-3,-0.0,1e308]", true},
        StrictnessCase{"Overflow", "[1e400]", false}, StrictnessCase{"NegativeOverflow", "[-1e400]", false},
        StrictnessCase{"Underflow", "[1e-400]", false}, StrictnessCase{"LeadingZero", "[01]", false},
        StrictnessCase{"BareDecimalPoint", "[1.]", false, false}, StrictnessCase{"NoIntegerPart", "[.5]", false, false},
        StrictnessCase{"PlusSign", "[+1]", false}, StrictnessCase{"EmptyExponent", "[1e]", false},
        StrictnessCase{"MinusAlone", "[-]", false}, StrictnessCase{"NaN", "[NaN]", false},
        StrictnessCase{"Infinity", "[-Infinity]", false},
        // Structure.
        StrictnessCase{"TrailingCommaInArray", "[1,]", false}, StrictnessCase{"TrailingCommaInObject", R"({"a":1,})", false},
        StrictnessCase{"MissingColon", R"({"a" 1})", false}, StrictnessCase{"MissingComma", "[true false]", false},
        StrictnessCase{"NumberKey", "{1:2}", false}, StrictnessCase{"SingleQuotes", "{'a':1}", false},
        StrictnessCase{"LineComment", "// c\n{}", false}, StrictnessCase{"BlockComment", "/* c */{}", false},
        StrictnessCase{"CutLiteral", "[tru]", false}, StrictnessCase{"Unclosed", R"({"a":[1)", false},
        StrictnessCase{"Empty", "", false}, StrictnessCase{"OnlySpace", " \n", false},
        StrictnessCase{"SpaceAround", " \t\r\n{ \"a\" : [ 1 , {} ] }\n ", true},
        StrictnessCase{"ByteOrderMark", "\xEF\xBB\xBF{}", true}, StrictnessCase{"TrailingGarbage", "{} x", false},
        StrictnessCase{"TrailingNul", QByteArray("{}\0", 3), false}, StrictnessCase{"SecondValue", "{}{}", false},
        StrictnessCase{"NestedAtLimit", nested(JsonDocument::kMaxDepth), true},
        // Qt allows 1024 levels.
        StrictnessCase{"NestedBeyondLimit", nested(JsonDocument::kMaxDepth + 1), false, false},
        // Refused at the bound, long before the recursion could exhaust the stack.
        StrictnessCase{"ArraysNested200000Deep", DeepNesting::jsonArrays(200'000), false},
        StrictnessCase{"ObjectsNested200000Deep", DeepNesting::jsonObjects(200'000), false}),
    CaseName());

TEST(JsonParser, ErrorsNameTheOffendingByte)
{
    const struct {
        QByteArray json;
        // Counted in bytes from zero: in "[01]" the bracket is 0, the zero 1 and the offending
        // digit 2.
        qsizetype offset;
    } cases[] = {
        {"[1,]", 3},        // a value was due where ']' stands
        {"{} x", 3},        // the garbage itself
        {R"(["\x"])", 2},   // the backslash of the bad escape
        {"[\"a\x01\"]", 3}, // the control character
        {"[01]", 2},        // the second digit
        {"[1e400]", 1},     // the start of the number
    };
    for (const auto &c : cases) {
        const auto result = JsonDocument::parse(c.json);
        // A fatal check ends the whole test, so the error below is read only from a failed result.
        ASSERT_FALSE(result.ok()) << c.json.constData();
        EXPECT_EQ(result.error().offset, c.offset) << c.json.constData();
        EXPECT_FALSE(result.error().reason.isEmpty());
    }
}

TEST(JsonParser, NumbersKeepExactIntegersAndBecomeDoublesBeyond)
{
    // The first two numbers are the ends of the signed 64-bit range and the third lies one above
    // its top. The last two are written with a fraction and with an exponent.
    const auto doc = JsonDocument::parse("[9223372036854775807,-9223372036854775808,9223372036854775808,"
                                         "9007199254740993,-0,1.5,1e2]");
    ASSERT_TRUE(doc.ok());
    QList<JsonValue> v;
    for (auto c = doc->root().children(); !c.atEnd(); c.next())
        v.append(c.current());
    // Must hold before the indexed reads below, which would otherwise run past the end of the
    // list.
    ASSERT_EQ(v.size(), 7);
    EXPECT_TRUE(v[0].isInteger());
    EXPECT_EQ(v[0].integer(), std::numeric_limits<qint64>::max());
    EXPECT_TRUE(v[1].isInteger());
    EXPECT_EQ(v[1].integer(), std::numeric_limits<qint64>::min());
    // One past the 64-bit range: a double, as in Qt.
    EXPECT_FALSE(v[2].isInteger());
    EXPECT_EQ(v[2].toDouble(), 9223372036854775808.0);
    // This is 2^53 + 1, which a double cannot hold; it would come back as 9007199254740992 if
    // integers were parsed through one.
    EXPECT_EQ(v[3].integer(), Q_INT64_C(9007199254740993));
    // Minus zero counts as an integer, so its sign is lost; a double would have kept it.
    EXPECT_TRUE(v[4].isInteger());
    EXPECT_EQ(v[4].integer(), 0);
    EXPECT_FALSE(v[5].isInteger());
    EXPECT_EQ(v[5].toDouble(), 1.5);
    // The notation decides, not the value: 1e2 is a whole number, yet its exponent makes it a
    // double.
    EXPECT_FALSE(v[6].isInteger());
    EXPECT_EQ(v[6].toDouble(), 100.0);
}

TEST(JsonParser, TextResolvesEscapes)
{
    const auto doc = JsonDocument::parse(R"(["a\"b\\c\/d\b\f\n\r\t\u00e9\ud83d\ude00", "plain é"])");
    ASSERT_TRUE(doc.ok());
    auto c = doc->root().children();
    EXPECT_EQ(c.current().toString(), QString::fromUtf8("a\"b\\c/d\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80"));
    c.next();
    // This string has no escapes, so it covers text that needs no rewriting, including a raw
    // two-byte character.
    EXPECT_EQ(c.current().toString(), QString::fromUtf8("plain \xC3\xA9"));
}

// A leading U+FEFF is a character of the string, escaped or raw; the
// decoder used to drop it as a byte-order mark. (Qt's parser keeps the
// escaped one but drops the raw one, so it is no reference for that case.)
TEST(JsonParser, LeadingByteOrderMarkCharacterIsKept)
{
    const QString bom(QChar(0xFEFF));
    const struct {
        QByteArray json;
        QString name;
    } cases[] = {
        {R"([{"name":"\uFEFFx"}])", bom + "x"},
        {R"([{"name":"\uFEFF"}])", bom},
        {"[{\"name\":\"\xEF\xBB\xBFx\"}]", bom + "x"},
        {R"([{"name":"x\uFEFF"}])", "x" + bom},
    };
    for (const auto &c : cases) {
        const auto doc = JsonDocument::parse(c.json);
        ASSERT_TRUE(doc.ok()) << c.json.constData();
        // The root is an array with one object, so the first child is that object and find looks
        // the key up in it.
        EXPECT_EQ(doc->root().children().current().find(QLatin1StringView("name")).toString(), c.name) << c.json.constData();
    }
    const QByteArray escaped = R"([{"name":"\uFEFFx"}])";
    EXPECT_EQ(QJsonDocument::fromJson(escaped).array().at(0).toObject().value(QLatin1StringView("name")).toString(), bom + "x");
}

TEST(JsonParser, DuplicateKeysTakeTheLastOccurrence)
{
    const struct {
        QByteArray json;
        qint64 expected;
    } cases[] = {
        {R"({"a":1,"a":2})", 2},
        {R"({"a":1,"b":0,"a":3})", 3},
        // The same key written with an escape is still the same key.
        {R"({"a":1,"\u0061":4})", 4},
        {R"({"\u0061":1,"a":5})", 5},
    };
    for (const auto &c : cases) {
        const auto doc = JsonDocument::parse(c.json);
        ASSERT_TRUE(doc.ok()) << c.json.constData();
        const JsonValue a = doc->root().find(QLatin1StringView("a"));
        ASSERT_TRUE(a.isInteger()) << c.json.constData();
        EXPECT_EQ(a.integer(), c.expected) << c.json.constData();
        EXPECT_EQ(a.integer(), QJsonDocument::fromJson(c.json).object().value(QLatin1StringView("a")).toInteger());
    }
    // The key "ab" starts with a and ends with b, so a lookup that matched only part of a key
    // would return 1. A key present with null must also stay distinct from a missing key, which
    // gives undefined.
    const auto doc = JsonDocument::parse(R"({"ab":1,"a":null})");
    ASSERT_TRUE(doc.ok());
    EXPECT_TRUE(doc->root().find(QLatin1StringView("a")).isNull());
    EXPECT_TRUE(doc->root().find(QLatin1StringView("b")).isUndefined());
}

// Maps read every key, so a bad entry hidden by a later duplicate must not
// fail, and with several bad entries the first in key order is reported,
// as when the entries came from Qt's sorted tree.
TEST(JsonParser, MapsResolveDuplicatesAndReportInKeyOrder)
{
    // In the second case the bad b is replaced by 2 and must not be reported; in the third the bad
    // one comes last and counts. In the fourth z stands first in the text, but a comes first in
    // key order and is named.
    const struct {
        QByteArray json;
        bool ok;
        QString path;
        QMap<QString, qint64> expected;
    } cases[] = {
        {R"({"b":1,"a":2})", true, {}, {{QStringLiteral("a"), 2}, {QStringLiteral("b"), 1}}},
        {R"({"b":"bad","a":1,"b":2})", true, {}, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}},
        {R"({"b":1,"b":"bad"})", false, QStringLiteral("b"), {}},
        {R"({"z":"bad","a":"bad"})", false, QStringLiteral("a"), {}},
    };
    for (const auto &c : cases) {
        const auto doc = JsonDocument::parse(c.json);
        ASSERT_TRUE(doc.ok()) << c.json.constData();
        // A fresh context and map for each case, so neither an earlier error nor earlier entries
        // can leak into the next.
        JsonContext ctx;
        QMap<QString, qint64> map;
        ASSERT_EQ(JsonRead::value(doc->root(), map, ctx), c.ok) << c.json.constData();
        if (c.ok) {
            EXPECT_EQ(map, c.expected) << c.json.constData();
        } else {
            // After a failure only the error is checked; what the map then holds is left open.
            EXPECT_EQ(ctx.error().path, c.path) << c.json.constData();
            // Compared word for word, so rewording this message in the reader breaks the test.
            EXPECT_EQ(ctx.error().message, QStringLiteral("ganze Zahl erwartet"));
        }
    }
}

} // namespace
