/*
 * Parses JSON bytes into one flat list of nodes, parents before their children, and reads texts
 * and object members back from it. A container's node stores the index just past its last
 * descendant, so a lookup can jump over a nested value without visiting it. Strings stay in the
 * source text as offset and length, and are decoded only when asked for. All checking of escapes
 * and UTF-8 happens during the parse; the reading side relies on that and does not check again.
 */
#include "catalog/JsonParser.h"

#include "catalog/Utf8Text.h"

#include <QCoreApplication>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

// Bytes that end the fast scan of a string: the closing quote, a backslash,
// control characters (not allowed raw) and the start of a multi-byte
// UTF-8 sequence (validated on its own).
constexpr auto kStringStops = [] {
    // Filled at compile time and indexed by the byte as unsigned char; a plain char may be
    // negative and would index before the array.
    struct Table {
        bool stop[256] = {};
    } t;
    for (int c = 0; c < 0x20; ++c)
        t.stop[c] = true;
    for (int c = 0x80; c < 0x100; ++c)
        t.stop[c] = true;
    t.stop[int('"')] = true;
    t.stop[int('\\')] = true;
    return t;
}();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the four hex digits after "\u"; -1 when they are not hex.
int readHex4(const char *p, const char *end)
{
    if (end - p < 4)
        return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = hexValue(p[i]);
        if (h < 0)
            return -1;
        value = value * 16 + h;
    }
    return value;
}

// Length of the well-formed UTF-8 sequence at p (Unicode table 3-7: no
// overlong forms, no encoded surrogates, nothing above U+10FFFF), or 0.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = p[0];
    int length;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 could only begin overlong forms, so they fall through to 0 together with stray
    // continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would encode a
        // surrogate, U+D800 to U+DFFF.
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would exceed
        // U+10FFFF, which is F4 8F BF BF.
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length test must come first, as it keeps p[1] and the loop below from reading past the
    // end.
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

// Splits the code point into groups of six bits, lowest group last. U+20AC takes the three-byte
// branch and gives E2 82 AC.
void appendUtf8(QByteArray &out, char32_t cp)
{
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

} // namespace

// Recursive descent over the bytes; every failure records the first error
// and unwinds with false.
class JsonParser {
public:
    // Keeps pointers into the bytes and a reference to the node list, so both must outlive the
    // parser.
    JsonParser(const QByteArray &json, std::vector<JsonNode> &nodes)
        : m_begin(json.constData()), m_p(m_begin), m_end(m_begin + json.size()), m_nodes(nodes)
    {
    }

    bool parseDocument()
    {
        // A UTF-8 byte order mark is skipped, but offsets still count from m_begin and so include
        // its three bytes.
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
        if (!parseValue(0))
            return false;
        skipSpace();
        if (m_p != m_end)
            return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "weiterer Text nach dem Wert"));
        return true;
    }

    // Meaningful only after parseDocument has returned false, since m_errorAt is null until fail
    // has run. The reason is translated here; the places that fail only mark their text for
    // translation.
    JsonParseError error() const { return {QCoreApplication::translate("JsonReader", m_reason), m_errorAt - m_begin}; }

private:
    bool fail(const char *at, const char *reason)
    {
        m_errorAt = at;
        m_reason = reason;
        return false;
    }

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // The end set here is the node's own index plus one, which is final for a leaf; parseContainer
    // overwrites it later. The returned reference holds only until the next push, because the
    // vector may move its nodes.
    JsonNode &push(JsonKind kind)
    {
        JsonNode &n = m_nodes.emplace_back();
        n.kind = kind;
        n.end = quint32(m_nodes.size());
        return n;
    }

    // The first byte after white space decides the kind of value, and each branch starts with m_p
    // still on that byte.
    bool parseValue(int depth)
    {
        skipSpace();
        if (m_p == m_end)
            return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "unerwartetes Ende des Textes"));
        switch (*m_p) {
        case '{':
            return parseContainer(depth, JsonKind::Object);
        case '[':
            return parseContainer(depth, JsonKind::Array);
        case '"':
            return parseString();
        case 't':
            return parseLiteral("true", JsonKind::True);
        case 'f':
            return parseLiteral("false", JsonKind::False);
        case 'n':
            return parseLiteral("null", JsonKind::Null);
        default:
            if (*m_p == '-' || isDigit(*m_p))
                return parseNumber();
            return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "ungültiger Wert"));
        }
    }

    // Compares the word alone. In "truex" the word is accepted and the caller then fails on the x,
    // where it expects a comma, a closing bracket or the end.
    bool parseLiteral(const char *word, JsonKind kind)
    {
        const size_t length = std::strlen(word);
        if (size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
            return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "ungültiger Wert"));
        m_p += length;
        push(kind);
        return true;
    }

    bool parseContainer(int depth, JsonKind kind)
    {
        // Bounds the recursion, and with it the stack use, for hostile or broken nesting. The
        // outermost container has depth 0, so exactly kMaxDepth containers may be nested.
        if (depth >= JsonDocument::kMaxDepth)
            return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "zu tief verschachtelt"));
        const bool isObject = kind == JsonKind::Object;
        const char close = isObject ? '}' : ']';
        // The index is kept rather than a reference, since pushing the children may reallocate the
        // vector.
        const size_t index = m_nodes.size();
        push(kind);
        ++m_p;
        quint32 count = 0;
        skipSpace();
        if (m_p < m_end && *m_p == close) {
            ++m_p;
        } else {
            for (;;) {
                if (isObject) {
                    skipSpace();
                    if (m_p == m_end || *m_p != '"')
                        return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "Schlüssel in Anführungszeichen erwartet"));
                    if (!parseString())
                        return false;
                    skipSpace();
                    if (m_p == m_end || *m_p != ':')
                        return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "„:“ nach einem Schlüssel erwartet"));
                    ++m_p;
                }
                if (!parseValue(depth + 1))
                    return false;
                ++count;
                skipSpace();
                // After a comma the loop demands another entry, so a trailing comma as in [1,]
                // fails at the bracket.
                if (m_p < m_end && *m_p == ',') {
                    ++m_p;
                    continue;
                }
                if (m_p < m_end && *m_p == close) {
                    ++m_p;
                    break;
                }
                return fail(m_p, isObject ? QT_TRANSLATE_NOOP("JsonReader", "„,“ oder „}“ erwartet")
                                          : QT_TRANSLATE_NOOP("JsonReader", "„,“ oder „]“ erwartet"));
            }
        }
        // With all children pushed, the end and the count are known. For {"a":[1,2]} the nodes are
        // object, key, array, 1 and 2: both containers end at 5, the object counts one pair and
        // the array two elements.
        JsonNode &n = m_nodes[index];
        n.end = quint32(m_nodes.size());
        n.payload.count = count;
        return true;
    }

    // Used for keys and values alike; m_p must be on the opening quote. The text is only checked
    // here, not decoded.
    bool parseString()
    {
        const char *open = m_p++;
        const char *start = m_p;
        bool escaped = false;
        for (;;) {
            while (m_p < m_end && !kStringStops.stop[static_cast<unsigned char>(*m_p)])
                ++m_p;
            if (m_p == m_end)
                return fail(open, QT_TRANSLATE_NOOP("JsonReader", "Text ohne schließendes Anführungszeichen"));
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"')
                break;
            if (c == '\\') {
                escaped = true;
                if (!skipEscape())
                    return false;
            } else if (c < 0x20) {
                return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "Steuerzeichen in einem Text"));
            } else {
                const int length = utf8SequenceLength(reinterpret_cast<const unsigned char *>(m_p),
                                                      reinterpret_cast<const unsigned char *>(m_end));
                if (length == 0)
                    return fail(m_p, QT_TRANSLATE_NOOP("JsonReader", "ungültiges UTF-8 in einem Text"));
                m_p += length;
            }
        }
        JsonNode &n = push(JsonKind::String);
        n.escaped = escaped;
        // The range leaves out both quotes. Offset and length fit 32 bits because
        // JsonDocument::parse refuses larger texts.
        n.payload.text = {quint32(start - m_begin), quint32(m_p - start)};
        ++m_p; // closing quote
        return true;
    }

    // At a backslash: checks one escape and moves past it.
    bool skipEscape()
    {
        const char *at = m_p;
        if (m_end - m_p < 2)
            return fail(at, QT_TRANSLATE_NOOP("JsonReader", "Text ohne schließendes Anführungszeichen"));
        switch (m_p[1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            m_p += 2;
            return true;
        case 'u':
            break;
        default:
            return fail(at, QT_TRANSLATE_NOOP("JsonReader", "ungültige Escape-Folge"));
        }
        const int unit = readHex4(m_p + 2, m_end);
        if (unit < 0)
            return fail(at, QT_TRANSLATE_NOOP("JsonReader", "ungültige \\u-Escape-Folge"));
        m_p += 6;
        // A low surrogate is valid only directly after a high one, and that case is consumed
        // below, so one met here stands alone.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return fail(at, QT_TRANSLATE_NOOP("JsonReader", "Ersatzzeichen ohne Partner"));
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const bool hasLow = m_end - m_p >= 2 && m_p[0] == '\\' && m_p[1] == 'u';
            const int low = hasLow ? readHex4(m_p + 2, m_end) : -1;
            // Also catches the -1 for a missing or malformed second escape.
            if (low < 0xDC00 || low > 0xDFFF)
                return fail(at, QT_TRANSLATE_NOOP("JsonReader", "Ersatzzeichen ohne Partner"));
            m_p += 6;
        }
        return true;
    }

    bool parseNumber()
    {
        // 1. Check the grammar: -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
        const char *start = m_p;
        const bool negative = *m_p == '-';
        if (negative)
            ++m_p;
        const char *digits = m_p;
        if (m_p == m_end || !isDigit(*m_p))
            return fail(start, QT_TRANSLATE_NOOP("JsonReader", "ungültige Zahl"));
        // A leading zero ends the integer part, so in 012 the number is 0 and the caller fails on
        // the 1.
        if (*m_p == '0')
            ++m_p;
        else
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        const char *digitsEnd = m_p;
        bool plainInteger = true;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                return fail(start, QT_TRANSLATE_NOOP("JsonReader", "ungültige Zahl"));
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
            plainInteger = false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                return fail(start, QT_TRANSLATE_NOOP("JsonReader", "ungültige Zahl"));
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
            plainInteger = false;
        }

        // 2. Plain integers stay exact when they fit 64 bits.
        if (plainInteger) {
            quint64 magnitude = 0;
            bool overflow = false;
            for (const char *d = digits; d < digitsEnd && !overflow; ++d) {
                const unsigned digit = unsigned(*d - '0');
                // Tested before multiplying, as the product itself would wrap. With
                // 1844674407370955161 read so far, a next digit 5 still fits and a 6 overflows.
                overflow = magnitude > (std::numeric_limits<quint64>::max() - digit) / 10;
                magnitude = magnitude * 10 + digit;
            }
            // The negative range reaches one further: -9223372036854775808 stays an integer, while
            // the same digits without the sign become a double.
            const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
            if (!overflow && magnitude <= limit) {
                // Negated while still unsigned, because the smallest qint64 has no positive
                // counterpart to negate.
                push(JsonKind::Integer).payload.integer = negative ? qint64(0 - magnitude) : qint64(magnitude);
                return true;
            }
        }

        // 3. Everything else as a double, independent of the C locale.
        double value = 0;
        // Converts the whole checked range from the sign onward; it must be used up exactly, which
        // the ptr test below confirms.
        const auto [ptr, ec] = std::from_chars(start, m_p, value);
        // Beyond a double's range either way (1e400, 1e-400): refused, as
        // Qt's parser does, rather than silently infinite or zero.
        if (ec == std::errc::result_out_of_range)
            return fail(start, QT_TRANSLATE_NOOP("JsonReader", "Zahl außerhalb des Wertebereichs"));
        if (ec != std::errc() || ptr != m_p)
            return fail(start, QT_TRANSLATE_NOOP("JsonReader", "ungültige Zahl"));
        push(JsonKind::Double).payload.number = value;
        return true;
    }

    // Base for every stored offset and for the error position.
    const char *m_begin;
    const char *m_p;
    const char *m_end;
    std::vector<JsonNode> &m_nodes;
    const char *m_reason = "";
    const char *m_errorAt = nullptr;
};

Result<JsonDocument, JsonParseError> JsonDocument::parse(const QByteArray &json)
{
    // Offsets are 32 bits wide; no answer comes near 4 GB.
    if (json.size() >= qsizetype(std::numeric_limits<quint32>::max()))
        return JsonParseError{QCoreApplication::translate("JsonReader", "Text zu groß"), 0};
    JsonDocument document;
    // Nodes hold offsets, not pointers, so they apply to m_text although the parser walks json.
    document.m_text = json;
    // A node per 8 bytes covers typical answers without regrowing; the
    // vector grows on its own for denser text.
    document.m_nodes.reserve(size_t(json.size() / 8 + 16));
    JsonParser parser(json, document.m_nodes);
    if (!parser.parseDocument())
        return parser.error();
    return document;
}

// Only for a String node, since it reads the text member of the payload. Without escapes the raw
// bytes are converted directly.
QString JsonValue::toString() const
{
    const JsonNode &n = node();
    const char *raw = m_doc->m_text.constData() + n.payload.text.offset;
    const qsizetype length = n.payload.text.length;
    if (!n.escaped)
        return utf8Text(QByteArrayView(raw, length));
    // Escapes were checked by the parser: resolve them into UTF-8 first.
    QByteArray utf8;
    utf8.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        if (raw[i] != '\\') {
            utf8.append(raw[i]);
            continue;
        }
        const char e = raw[++i];
        switch (e) {
        case 'b':
            utf8.append('\b');
            break;
        case 'f':
            utf8.append('\f');
            break;
        case 'n':
            utf8.append('\n');
            break;
        case 'r':
            utf8.append('\r');
            break;
        case 't':
            utf8.append('\t');
            break;
        case 'u': {
            char32_t cp = char32_t(readHex4(raw + i + 1, raw + length));
            // i was on the u and now stands on the last hex digit; the loop's own step moves past
            // it.
            i += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                const char32_t low = char32_t(readHex4(raw + i + 3, raw + length));
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
            }
            appendUtf8(utf8, cp);
            break;
        }
        default: // '"', '\\', '/'
            utf8.append(e);
        }
    }
    return utf8Text(utf8);
}

namespace {

// Latin-1 and UTF-8 bytes agree on ASCII only; other keys are compared as
// text.
bool isAscii(QLatin1StringView key)
{
    for (const char c : key) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

// Only for an Object node. Walks the pairs in order without stopping at a match, so the last of
// several equal keys wins. A key that is not there gives a default JsonValue.
JsonValue JsonValue::find(QLatin1StringView key) const
{
    const JsonNode &object = node();
    const std::vector<JsonNode> &nodes = m_doc->m_nodes;
    const char *text = m_doc->m_text.constData();
    const auto keyLength = quint32(key.size());
    const bool rawCompare = isAscii(key);
    // Zero can mean "not found" because node 0 is the root and never the value of a member.
    quint32 found = 0;
    for (quint32 i = m_index + 1; i < object.end;) {
        const JsonNode &k = nodes[i];
        const quint32 value = i + 1;
        if (k.escaped || !rawCompare) {
            if (JsonValue(m_doc, i).toString() == key)
                found = value;
        } else if (k.payload.text.length == keyLength && std::memcmp(text + k.payload.text.offset, key.data(), keyLength) == 0) {
            found = value;
        }
        // Jumps over the value with all its descendants to the next key. In {"a":[1,2],"b":3} the
        // array is node 2 with end 5, and node 5 is the key b.
        i = nodes[value].end;
    }
    return found ? JsonValue(m_doc, found) : JsonValue();
}
