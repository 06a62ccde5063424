#pragma once

#include "catalog/Result.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
// Whole numbers: Qt's parser keeps number literals without fraction and
// exponent as exact 64-bit integers, so 9007199254740993 survives. A number
// written with a fraction or exponent is accepted as a whole number when its
// value is integral and inside the 64-bit range: 4.0 and 1e3 read as 4 and
// 1000 (the value has no fraction), 12.5 and 1e19 fail. Such a literal beyond
// 2^53 has already been rounded by the parser before it reaches this reader
// (Qt keeps no trace of the original text); the store writes its counts and
// identifiers without a fraction, so this only matters for odd input.
//
// Speed: the key path of an error is assembled only on failure. Each level
// that sees a failure from below records its own segment on the way out, so
// the success path never touches a string.

class JsonContext {
public:
    // Records the failure at the innermost level; always returns false so a
    // reader can `return ctx.fail(...)`.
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
concept JsonRecord = requires(JsonObjectReader &in, T &out) {
    { T::decodeFields(in, out) } -> std::same_as<bool>;
};

namespace JsonRead {

bool value(const QJsonValue &v, QString &out, JsonContext &ctx);
bool value(const QJsonValue &v, qint64 &out, JsonContext &ctx);
bool value(const QJsonValue &v, double &out, JsonContext &ctx);
bool value(const QJsonValue &v, bool &out, JsonContext &ctx);
template <typename T>
bool value(const QJsonValue &v, QList<T> &out, JsonContext &ctx);
template <typename T>
bool value(const QJsonValue &v, QMap<QString, T> &out, JsonContext &ctx);
template <JsonRecord T>
bool value(const QJsonValue &v, T &out, JsonContext &ctx);

} // namespace JsonRead

// Reads the keys of one JSON object into the fields of a record.
class JsonObjectReader {
public:
    JsonObjectReader(const QJsonObject &object, JsonContext &ctx) : m_object(object), m_ctx(ctx) {}

    template <typename T>
    bool required(QLatin1StringView key, T &out)
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined()) {
            m_ctx.fail(QStringLiteral("missing key"));
            return m_ctx.inKey(key);
        }
        if (v.isNull()) {
            m_ctx.fail(QStringLiteral("null where a value is required"));
            return m_ctx.inKey(key);
        }
        if (!JsonRead::value(v, out, m_ctx))
            return m_ctx.inKey(key);
        return true;
    }

    template <typename T>
    bool optional(QLatin1StringView key, std::optional<T> &out)
    {
        const QJsonValue v = m_object.value(key);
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
    const QJsonObject &m_object;
    JsonContext &m_ctx;
};

namespace JsonRead {

template <typename T>
bool value(const QJsonValue &v, QList<T> &out, JsonContext &ctx)
{
    if (!v.isArray())
        return ctx.fail(QStringLiteral("expected array"));
    const QJsonArray array = v.toArray();
    out.clear();
    out.resize(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!value(array.at(i), out[i], ctx))
            return ctx.inIndex(i);
    }
    return true;
}

template <typename T>
bool value(const QJsonValue &v, QMap<QString, T> &out, JsonContext &ctx)
{
    if (!v.isObject())
        return ctx.fail(QStringLiteral("expected object"));
    const QJsonObject object = v.toObject();
    out.clear();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        T entry;
        if (!value(it.value(), entry, ctx))
            return ctx.inKey(it.key());
        out.insert(it.key(), std::move(entry));
    }
    return true;
}

template <JsonRecord T>
bool value(const QJsonValue &v, T &out, JsonContext &ctx)
{
    if (!v.isObject())
        return ctx.fail(QStringLiteral("expected object"));
    const QJsonObject object = v.toObject();
    JsonObjectReader reader(object, ctx);
    return T::decodeFields(reader, out);
}

} // namespace JsonRead

// Parses bytes and decodes the top-level object as T. Text that is not JSON,
// or a top level that is not an object, is a decoding error without a path.
template <JsonRecord T>
Result<T, DecodeError> decodeJsonDocument(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return DecodeError{QString(), QStringLiteral("not valid JSON: ") + parseError.errorString() + QStringLiteral(" at offset ")
                                          + QString::number(parseError.offset)};
    if (!document.isObject())
        return DecodeError{QString(), QStringLiteral("expected object")};
    JsonContext ctx;
    T out;
    const QJsonObject object = document.object();
    JsonObjectReader reader(object, ctx);
    if (!T::decodeFields(reader, out))
        return ctx.error();
    return out;
}
