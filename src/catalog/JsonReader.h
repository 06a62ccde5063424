#pragma once

#include "catalog/JsonParser.h"
#include "catalog/Result.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

// Strict reader of catalog JSON into plain records.
//
// Rules: a required key must be present and not null; an optional key may be
// missing or null (the field stays empty); a present value of another JSON
// type fails, also for an optional key; keys a record does not read are
// ignored. The first failure stops decoding and fails the whole document.
//
// Whole numbers: the parser keeps number literals without fraction and
// exponent as exact 64-bit integers, so 9007199254740993 survives. A number
// written with a fraction or exponent is accepted as a whole number when its
// value is integral and inside the 64-bit range: 4.0 and 1e3 read as 4 and
// 1000 (the value has no fraction), 12.5 and 1e19 fail. Such a literal beyond
// 2^53 has already been rounded to a double by the parser; the store writes
// its counts and identifiers without a fraction, so this only matters for
// odd input.
//
// Speed: decoding reads our own flat tree (JsonParser.h) instead of Qt's, so
// a key lookup compares raw bytes and a text becomes a QString only when a
// record stores it. The key path of an error is assembled only on failure.
// Each level that sees a failure from below records its own segment on the
// way out, so the success path never touches a string.

class JsonContext {
public:
    // Records the failure at the innermost level; always returns false so a
    // reader can `return ctx.fail(...)`. The message reaches the user: a
    // source text (marked with QT_TRANSLATE_NOOP in the "JsonReader"
    // context) is translated here, a QString comes translated.
    bool fail(const char *sourceText);
    bool fail(QString message);
    // Called on the way out of a failing level, innermost first.
    bool inKey(QLatin1StringView key);
    bool inKey(const QString &key);
    bool inIndex(qsizetype index);

    DecodeError error() const;

private:
    QString m_message;
    // Segments from the innermost outwards: ".key" or "[3]".
    std::vector<QString> m_segments;
};

class JsonObjectReader;

// A record type T decodes itself from an object with
//   static bool decodeFields(JsonObjectReader &in, T &out);
template <typename T>
concept JsonRecord = requires(JsonObjectReader &in, T &out)
{
    {
        T::decodeFields(in, out)
        } -> std::same_as<bool>;
};

namespace JsonRead {

bool value(JsonValue v, QString &out, JsonContext &ctx);
bool value(JsonValue v, qint64 &out, JsonContext &ctx);
bool value(JsonValue v, double &out, JsonContext &ctx);
bool value(JsonValue v, bool &out, JsonContext &ctx);
template <typename T> bool value(JsonValue v, QList<T> &out, JsonContext &ctx);
template <typename T> bool value(JsonValue v, QMap<QString, T> &out, JsonContext &ctx);
template <JsonRecord T> bool value(JsonValue v, T &out, JsonContext &ctx);
// A record from a value already in Qt's tree (stored settings): written out
// and read back through the same strict rules. Not for hot paths.
template <JsonRecord T> bool value(const QJsonValue &v, T &out, JsonContext &ctx);

// The map entries of an object when the fast pass failed: entries in key
// order, duplicates resolved to the last one, as Qt's tree iterates them,
// so the first failure reported is the same one.
std::vector<std::pair<QString, JsonValue>> entriesInKeyOrder(JsonValue object);
// The object text of a value from Qt's tree; empty when it is no object.
QByteArray objectText(const QJsonValue &v);

} // namespace JsonRead

// Reads the keys of one JSON object into the fields of a record.
class JsonObjectReader {
public:
    JsonObjectReader(JsonValue object, JsonContext &ctx) : m_object(object), m_ctx(ctx) {}

    template <typename T> bool required(QLatin1StringView key, T &out)
    {
        const JsonValue v = m_object.find(key);
        if (v.isUndefined()) {
            m_ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "Schlüssel fehlt"));
            return m_ctx.inKey(key);
        }
        if (v.isNull()) {
            m_ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "null statt eines nötigen Werts"));
            return m_ctx.inKey(key);
        }
        if (!JsonRead::value(v, out, m_ctx))
            return m_ctx.inKey(key);
        return true;
    }

    template <typename T> bool optional(QLatin1StringView key, std::optional<T> &out)
    {
        const JsonValue v = m_object.find(key);
        if (v.isUndefined() || v.isNull()) {
            out.reset();
            return true;
        }
        if (!JsonRead::value(v, out.emplace(), m_ctx)) {
            out.reset();
            return m_ctx.inKey(key);
        }
        return true;
    }

    JsonContext &context() { return m_ctx; }

private:
    JsonValue m_object;
    JsonContext &m_ctx;
};

namespace JsonRead {

template <typename T> bool value(JsonValue v, QList<T> &out, JsonContext &ctx)
{
    if (!v.isArray())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "Liste erwartet"));
    out.clear();
    out.resize(v.size());
    qsizetype i = 0;
    for (auto cursor = v.children(); !cursor.atEnd(); cursor.next(), ++i) {
        if (!value(cursor.current(), out[i], ctx))
            return ctx.inIndex(i);
    }
    return true;
}

template <typename T> bool value(JsonValue v, QMap<QString, T> &out, JsonContext &ctx)
{
    if (!v.isObject())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "Objekt erwartet"));
    out.clear();
    // Fast pass in document order; a later duplicate replaces an earlier one.
    for (auto cursor = v.children(); !cursor.atEnd(); cursor.next()) {
        const JsonValue key = cursor.current();
        cursor.next();
        T entry;
        if (!value(cursor.current(), entry, ctx)) {
            // A failing entry may be hidden by a later duplicate, and with
            // several failures the first in key order is the one to report:
            // decode again the way Qt's tree presents the object.
            out.clear();
            for (const auto &[name, member] : entriesInKeyOrder(v)) {
                T again;
                if (!value(member, again, ctx))
                    return ctx.inKey(name);
                out.insert(out.cend(), name, std::move(again));
            }
            return true;
        }
        out.insert(key.toString(), std::move(entry));
    }
    return true;
}

template <JsonRecord T> bool value(JsonValue v, T &out, JsonContext &ctx)
{
    if (!v.isObject())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "Objekt erwartet"));
    JsonObjectReader reader(v, ctx);
    return T::decodeFields(reader, out);
}

template <JsonRecord T> bool value(const QJsonValue &v, T &out, JsonContext &ctx)
{
    const QByteArray text = objectText(v);
    if (text.isEmpty())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "Objekt erwartet"));
    const auto document = JsonDocument::parse(text);
    if (!document)
        return ctx.fail(QCoreApplication::translate("JsonReader", "kein gültiges JSON: %1").arg(document.error().reason));
    return value(document->root(), out, ctx);
}

} // namespace JsonRead

// Parses bytes and decodes the top-level object as T. Text that is not JSON,
// or a top level that is not an object, is a decoding error without a path.
template <JsonRecord T> Result<T, DecodeError> decodeJsonDocument(const QByteArray &json)
{
    const auto document = JsonDocument::parse(json);
    if (!document)
        return DecodeError{QString(), QCoreApplication::translate("JsonReader", "kein gültiges JSON: %1 an Stelle %2")
                                          .arg(document.error().reason)
                                          .arg(document.error().offset)};
    const JsonValue root = document->root();
    if (!root.isObject())
        return DecodeError{QString(), QCoreApplication::translate("JsonReader", "Objekt erwartet")};
    JsonContext ctx;
    T out;
    JsonObjectReader reader(root, ctx);
    if (!T::decodeFields(reader, out))
        return ctx.error();
    return out;
}
