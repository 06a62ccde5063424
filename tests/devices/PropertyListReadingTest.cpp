/*
 * Feeds XML and binary property lists, built as bytes in memory, to PropertyList::parse and
 * compares the complete result with the expected one. The first tests are tables: a row wraps a
 * fragment with inPlist or binaryHolding, or takes a generated list, and expectReads runs the
 * rows. A row expects either a value or the refusal of the whole list, so a partly read list
 * fails. The last test looks into arrays of a million elements directly.
 */
#include "HostileLists.h"

#include "devices/PropertyList.h"

#include <QVariantList>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <limits>

namespace {

using HostileLists::binaryList;

// Stops right after the opening plist tag, so that a case can append a body and leave the closing
// tag out, as the rows for an open element and for a missing end do.
const QByteArray kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";

QByteArray inPlist(const QByteArray &value)
{
    return kHeader + value + "</plist>\n";
}

// A binary list whose top array holds the one object given.
QByteArray binaryHolding(const QByteArray &object)
{
    // 0xA1 is an array of one element and 0x01 its reference, so object 0 is the array and object
    // 1 the one under test. A damaged object must make the whole parse fail, not just its element.
    return binaryList({QByteArray("\xA1\x01", 2), object}, 1, 1);
}

struct Case {
    const char *what;
    // Literals that hold a zero byte need an explicit length, since QByteArray otherwise stops at
    // the first NUL.
    QByteArray bytes;
    // An optional holding an invalid QVariant differs from an empty one: the first is a list that
    // parsed to a missing value, the second a refusal.
    std::optional<QVariant> read; // nothing: does not parse
};

void expectReads(const QList<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing the optionals themselves covers refusals too, and EXPECT lets the remaining
        // rows run after a mismatch.
        EXPECT_EQ(PropertyList::parse(c.bytes), c.read);
    }
}

} // namespace

// What a well-formed list holds reads as its writers mean it.
TEST(PropertyListReading, XmlValues)
{
    // In a row this becomes an optional holding an invalid QVariant, so the date must parse to a
    // missing value and not be refused.
    const QVariant none;
    // Some values worked out: 18446744073709551615 is 2^64 - 1, whose 64 set bits are -1 as a
    // signed number. The base64 text AAEC gives the bytes 00 01 02 and /w== gives FF, with the
    // white space around them ignored. CDATA keeps its angle brackets as text, while the comment
    // drops out.
    expectReads({
        {"integers", inPlist("<array><integer>0x1F</integer><integer>+3</integer><integer> -5\n</integer></array>"),
         QVariantList{qint64(31), qint64(3), qint64(-5)}},
        {"the signed range",
         inPlist("<array><integer>-9223372036854775808</integer><integer>9223372036854775807</integer></array>"),
         QVariantList{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}},
        {"an unsigned number beyond it is negative", inPlist("<integer>18446744073709551615</integer>"), QVariant(qint64(-1))},
        {"reals", inPlist("<array><real> 2.5 </real><real>460</real><real>-1e-3</real></array>"),
         QVariantList{2.5, 460.0, -1e-3}},
        {"booleans", inPlist("<array><true/><false></false></array>"), QVariantList{true, false}},
        {"data across lines", inPlist("<data>\n\tAAEC\n\t/w==\n</data>"), QVariant(QByteArray("\x00\x01\x02\xFF", 4))},
        {"a date reads as missing", inPlist("<date>2024-01-01T00:00:00Z</date>"), none},
        {"texts with references, CDATA and comments",
         inPlist("<string>a&amp;b&lt;&#65;&#x42;<![CDATA[<c>]]><!-- d --> e</string>"), QVariant("a&b<AB<c> e")},
        {"an empty string and key", inPlist("<dict><key/><string/></dict>"), QVariantMap{{"", ""}}},
        {"a repeated key: the last holds", inPlist("<dict><key>a</key><true/><key>a</key><false/></dict>"),
         QVariantMap{{"a", false}}},
        {"no <plist> element", "<dict><key>a</key><integer>1</integer></dict>", QVariantMap{{"a", qint64(1)}}},
        {"a byte-order mark", "\xEF\xBB\xBF" + inPlist("<true/>"), QVariant(true)},
        // The bytes are UTF-8 whatever the declaration says.
        {"another encoding declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><string>\xC3\xA4</string></plist>",
         QVariant("ä")},
        {"the document type a writer puts",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\"><true/></plist>\n",
         QVariant(true)},
    });
}

// A list that is not well-formed, or holds what the format has not, is
// damaged as a whole: no part of it is taken.
TEST(PropertyListReading, MalformedXmlIsDamage)
{
    // The two integers out of range sit one step past what 64 bits hold: 18446744073709551616 is
    // 2^64 and -9223372036854775809 is -2^63 - 1. The byte E4 opens a three-byte UTF-8 sequence,
    // but the closing tag follows it at once.
    expectReads({
        {"an element left open", kHeader + "<array><true/></plist>", std::nullopt},
        {"ends crossed", inPlist("<array><string>a</array></string>"), std::nullopt},
        {"no end at all", kHeader + "<true/>", std::nullopt},
        {"text between elements", inPlist("<array>junk<true/></array>"), std::nullopt},
        {"a key without its value", inPlist("<dict><key>a</key></dict>"), std::nullopt},
        {"a value without its key", inPlist("<dict><true/></dict>"), std::nullopt},
        {"two keys in a row", inPlist("<dict><key>a</key><key>b</key><true/></dict>"), std::nullopt},
        {"a key in an array", inPlist("<array><key>a</key></array>"), std::nullopt},
        {"two values", inPlist("<true/><false/>"), std::nullopt},
        {"no value", inPlist(""), std::nullopt},
        {"a <plist> inside", inPlist("<plist><true/></plist>"), std::nullopt},
        {"an element of another name", inPlist("<array><foo/></array>"), std::nullopt},
        {"an element inside a string", inPlist("<string>a<b/>c</string>"), std::nullopt},
        {"text in a boolean", inPlist("<true>yes</true>"), std::nullopt},
        {"an integer with trailing text", inPlist("<integer>12abc</integer>"), std::nullopt},
        {"an empty integer", inPlist("<integer></integer>"), std::nullopt},
        {"two signs", inPlist("<integer>--1</integer>"), std::nullopt},
        {"an integer beyond 64 bits", inPlist("<integer>18446744073709551616</integer>"), std::nullopt},
        {"a negative integer beyond 64 bits", inPlist("<integer>-9223372036854775809</integer>"), std::nullopt},
        {"a real that is none", inPlist("<real>x</real>"), std::nullopt},
        {"data that is no base64", inPlist("<data>!!</data>"), std::nullopt},
        {"bytes that are no UTF-8", inPlist("<string>\xE4</string>"), std::nullopt},
        {"a NUL reference", inPlist("<string>a&#0;b</string>"), std::nullopt},
        {"an entity never declared", inPlist("<string>&foo;</string>"), std::nullopt},
        {"trailing markup", inPlist("<true/>") + "<false/>", std::nullopt},
        {"not XML", "[[[[]]]]", std::nullopt},
    });
}

// Binary objects read as they always did, and kinds the format does not
// have, or texts that are none, are damage.
TEST(PropertyListReading, BinaryObjects)
{
    const QVariant none;
    // The high half of an object's first byte is its kind, the low half a size. For integers and
    // reals that is a power of two: 0x13 has 2^3 = 8 bytes. For texts, data and arrays it is a
    // count, and F means that an integer object with the count follows: 5F 10 03 is a text of 3
    // characters. Literals are split before "abc" because the hex escape would take those letters
    // as further digits.
    expectReads({
        {"one-byte integer", binaryHolding("\x10\xFF"), QVariantList{qint64(255)}},
        {"two-byte integer", binaryHolding("\x11\xFF\xFF"), QVariantList{qint64(65535)}},
        {"four-byte integer, unsigned", binaryHolding("\x12\xFF\xFF\xFF\xFF"), QVariantList{qint64(4294967295)}},
        {"eight-byte integer, signed", binaryHolding("\x13\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFE"), QVariantList{qint64(-2)}},
        {"sixteen-byte integer: its low eight bytes", binaryHolding(QByteArray("\x14", 1) + QByteArray(15, 0) + "\x07"),
         QVariantList{qint64(7)}},
        {"four-byte real", binaryHolding(QByteArray("\x22\x3F\xC0\x00\x00", 5)), QVariantList{1.5}},
        {"eight-byte real", binaryHolding(QByteArray("\x23\x40\x02\x00\x00\x00\x00\x00\x00", 9)), QVariantList{2.25}},
        {"true", binaryHolding("\x09"), QVariantList{true}},
        {"data", binaryHolding(QByteArray("\x42\x00\xFF", 3)), QVariantList{QByteArray("\x00\xFF", 2)}},
        {"a long length",
         binaryHolding("\x5F\x10\x03"
                       "abc"),
         QVariantList{"abc"}},
        {"UTF-16 with a surrogate pair", binaryHolding(QByteArray("\x63\x00\x41\xD8\x3D\xDE\x00", 7)),
         QVariantList{QString::fromUtf8("A\xF0\x9F\x98\x80")}},
        {"a date reads as missing", binaryHolding(QByteArray("\x33", 1) + QByteArray(8, 0)), QVariantList{none}},
        {"an object reference reads as missing", binaryHolding("\x80\x05"), QVariantList{none}},
        {"a set reads as an array", binaryList({"\xC1\x01", "\x10\x01"}, 1, 1), QVariantList{qint64(1)}},
        // An object that no reference reaches is not part of the list.
        {"an unreferenced damaged object", binaryList({"\x51x", QByteArray("\x61\x00\x00", 3)}, 1, 1), QVariant("x")},
        {"null", binaryHolding(QByteArray(1, 0)), std::nullopt},
        {"fill", binaryHolding("\x0F"), std::nullopt},
        {"a UTF-8 text kind",
         binaryHolding("\x73"
                       "abc"),
         std::nullopt},
        {"a kind the format does not have", binaryHolding("\x90"), std::nullopt},
        {"a cut-off integer", binaryHolding("\x13\x01"), std::nullopt},
        {"an integer of 32 bytes", binaryHolding(QByteArray("\x15", 1) + QByteArray(32, 0)), std::nullopt},
        {"a two-byte real", binaryHolding(QByteArray("\x21\x00\x00", 3)), std::nullopt},
        {"a lone surrogate", binaryHolding(QByteArray("\x62\x00\x41\xD8\x00", 5)), std::nullopt},
        {"a key that is no text", binaryList({"\xD1\x01\x02", "\x10\x01", "\x10\x02"}, 1, 1), std::nullopt},
        {"a reference beyond the table", binaryList({"\xA1\x05"}, 1, 1), std::nullopt},
        {"a top object beyond the table", binaryList({"\x51x"}, 1, 1, 1), std::nullopt},
        {"a length past the objects",
         binaryHolding("\x55"
                       "ab"),
         std::nullopt},
        {"a trailer only", QByteArray("bplist00") + QByteArray(32, 0), std::nullopt},
    });
}

// Shapes that made the reading crash, hang or run for hours: each is read
// or refused as a whole.
TEST(PropertyListReading, HostileShapes)
{
    using namespace HostileLists;
    const QString longText(100'000, u'x');
    // Rows that must read stand beside rows that must not, so a reader that refuses too much fails
    // as well: a comment of 1,000 spaces passes, one of 70,000 does not. In the shared string
    // table, 10,000 references to 100,000 characters would come to 10^9 characters if each had its
    // own copy.
    expectReads({
        // The XML reader compares every attribute of an element with every
        // other one, and takes declared attributes and entities into every
        // element and text.
        {"an element of 1,000 attributes", xmlManyAttributes(1'000), std::nullopt},
        {"declared default attributes", xmlDeclaredAttributes(10), std::nullopt},
        {"entities that expand", xmlEntityExpansion(3), std::nullopt},
        {"a prolog of more than 64K", "<?xml version=\"1.0\"?><!--" + QByteArray(70'000, ' ') + "--><plist><true/></plist>",
         std::nullopt},
        {"a short comment before the list", "<?xml version=\"1.0\"?><!--" + QByteArray(1'000, ' ') + "--><plist><true/></plist>",
         QVariant(true)},
        // Every entry of the offset table names one long string.
        {"a shared string table, the string on top", binarySharedStringTable(100'000, 10'000, false), QVariant(longText)},
        {"a shared string table, every entry referenced", binarySharedStringTable(100'000, 10'000, true), std::nullopt},
        {"strings that overlap", binaryOverlappingStrings(10'000), std::nullopt},
        {"more values than a device list could hold", binarySharedIntegers(5'000'000), std::nullopt},
    });
}

// Arrays of a million elements read whole, one reference or one object of
// their own for each element.
TEST(PropertyListReading, AMillionElementArrayReadsWhole)
{
    // Must stay below the limit on values: HostileShapes expects 5,000,000 shared integers to be
    // refused.
    constexpr qsizetype kCount = 1'000'000;
    {
        // A million separate objects are more than two-byte references can number (65,536), so
        // this also covers wider references.
        const auto read = PropertyList::parse(HostileLists::binaryIntegers(kCount));
        // Fatal, because the optional is dereferenced next.
        ASSERT_TRUE(read.has_value());
        const QVariantList list = read->toList();
        ASSERT_EQ(list.size(), kCount);
        // The values start over after 256 elements: index 255 holds 255, index 256 holds 0 and the
        // last, 999,999, holds 63.
        for (const qsizetype i : {qsizetype(0), qsizetype(255), qsizetype(256), kCount - 1})
            EXPECT_EQ(list.at(i), QVariant(qint64(i % 256))) << i;
    }
    {
        const auto read = PropertyList::parse(HostileLists::binarySharedIntegers(kCount));
        ASSERT_TRUE(read.has_value());
        const QVariantList list = read->toList();
        ASSERT_EQ(list.size(), kCount);
        // The count reaches kCount only if every element equals 5, so no element goes unchecked.
        EXPECT_EQ(list.count(QVariant(qint64(5))), kCount);
    }
    {
        const auto read = PropertyList::parse(HostileLists::xmlFlatArray(kCount));
        ASSERT_TRUE(read.has_value());
        const QVariantList list = read->toList();
        ASSERT_EQ(list.size(), kCount);
        EXPECT_EQ(list.count(QVariant(true)), kCount);
    }
}
