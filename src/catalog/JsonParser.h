#pragma once

#include "catalog/Result.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <vector>

// A strict JSON parser (RFC 8259) into a flat tree, made for decoding store
// answers into records without building Qt's JSON tree first.
//
// The tree is one vector of nodes in document order. A container node knows
// the index one past its last descendant, so a reader skips a whole subtree
// in one step; an object's children alternate key, value. Strings stay where
// they are in the input: a node holds their offset and length and whether
// they contain escapes, so text without escapes converts with one
// QString::fromUtf8 and only when a record asks for it.
//
// Strictness: no trailing commas, comments, single quotes, NaN or leading
// zeros; every escape must be one of JSON's, a \u surrogate must be paired;
// raw control characters and invalid UTF-8 in strings are errors, and so is
// anything but whitespace after the value. A leading UTF-8 byte order mark is
// skipped (RFC 8259 allows ignoring it, and Qt's parser does). Containers
// nest at most kMaxDepth deep, which bounds the parser's recursion.
//
// Numbers: a literal without fraction and exponent that fits 64 bits is kept
// as an exact integer; beyond that range, and with a fraction or exponent, it
// becomes a double (locale independent). A value beyond a double's range
// (1e400, 1e-400) is an error, as in Qt's parser.

enum class JsonKind : quint8 { Null, False, True, Integer, Double, String, Array, Object };

struct JsonNode {
    struct Span {
        quint32 offset; // from the start of the input, after the opening quote
        quint32 length; // raw bytes, escapes not yet resolved
    };
    union Payload {
        qint64 integer;
        double number;
        Span text;
        quint32 count; // array elements or object members
    };

    JsonKind kind = JsonKind::Null;
    bool escaped = false; // strings only: contains a backslash escape
    quint32 end = 0;      // index one past this node's subtree
    Payload payload{};
};

struct JsonParseError {
    QString reason;
    qsizetype offset = 0;
};

class JsonDocument;

// A light view of one node; a default-constructed value is "undefined" (a
// key that is not there).
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(const JsonDocument *document, quint32 index) : m_doc(document), m_index(index) {}

    bool isUndefined() const { return m_doc == nullptr; }
    JsonKind kind() const;
    bool isNull() const { return !isUndefined() && kind() == JsonKind::Null; }
    bool isBool() const { return !isUndefined() && (kind() == JsonKind::True || kind() == JsonKind::False); }
    bool isNumber() const { return !isUndefined() && (kind() == JsonKind::Integer || kind() == JsonKind::Double); }
    bool isString() const { return !isUndefined() && kind() == JsonKind::String; }
    bool isArray() const { return !isUndefined() && kind() == JsonKind::Array; }
    bool isObject() const { return !isUndefined() && kind() == JsonKind::Object; }

    bool toBool() const { return kind() == JsonKind::True; }
    // Integers as exact 64-bit values; doubles converted.
    bool isInteger() const { return !isUndefined() && kind() == JsonKind::Integer; }
    qint64 integer() const;
    double toDouble() const;
    // Resolves escapes; valid for strings only.
    QString toString() const;

    // Arrays and objects: number of elements or members.
    quint32 size() const;
    // Objects: the value of the LAST member with this key (duplicates behave
    // as in Qt's tree), or undefined.
    JsonValue find(QLatin1StringView key) const;

    // Walks the children of an array (elements) or object (keys and values).
    class Cursor {
    public:
        bool atEnd() const { return m_index >= m_end; }
        JsonValue current() const { return JsonValue(m_doc, m_index); }
        void next();

    private:
        friend class JsonValue;
        Cursor(const JsonDocument *document, quint32 index, quint32 end) : m_doc(document), m_index(index), m_end(end) {}
        const JsonDocument *m_doc;
        quint32 m_index;
        quint32 m_end;
    };
    Cursor children() const;

private:
    const JsonNode &node() const;

    const JsonDocument *m_doc = nullptr;
    quint32 m_index = 0;
};

class JsonDocument {
public:
    // Containers nested deeper than this are refused: far beyond any store
    // answer, and it keeps the recursive parser's stack small.
    static constexpr int kMaxDepth = 512;

    static Result<JsonDocument, JsonParseError> parse(const QByteArray &json);

    JsonValue root() const { return JsonValue(this, 0); }

private:
    friend class JsonValue;
    friend class JsonParser;

    QByteArray m_text; // shared with the caller's bytes, not copied
    std::vector<JsonNode> m_nodes;
};

inline const JsonNode &JsonValue::node() const
{
    return m_doc->m_nodes[m_index];
}
inline JsonKind JsonValue::kind() const
{
    return node().kind;
}
inline qint64 JsonValue::integer() const
{
    return node().payload.integer;
}
inline double JsonValue::toDouble() const
{
    const JsonNode &n = node();
    return n.kind == JsonKind::Integer ? double(n.payload.integer) : n.payload.number;
}
inline quint32 JsonValue::size() const
{
    return node().payload.count;
}
inline JsonValue::Cursor JsonValue::children() const
{
    return Cursor(m_doc, m_index + 1, node().end);
}
inline void JsonValue::Cursor::next()
{
    m_index = m_doc->m_nodes[m_index].end;
}
