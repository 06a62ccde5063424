/*
 * Turns parsed JSON values into C++ fields and, when one does not fit, builds an error that says
 * where. A reader that meets a wrong type records a message through the context and returns false.
 * Each enclosing level then adds its own key or index while returning, so the path is collected
 * from the inside out and put in order only when the error is asked for. Helpers cover duplicate
 * map keys and values held in Qt's own tree.
 */
#include "catalog/JsonReader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

bool JsonContext::fail(const char *sourceText)
{
    return fail(QCoreApplication::translate("JsonReader", sourceText));
}

bool JsonContext::fail(QString message)
{
    m_message = std::move(message);
    // A map's first pass may have left segments before its entries are decoded again; clearing
    // ties the path to this failure alone.
    m_segments.clear();
    return false;
}

bool JsonContext::inKey(QLatin1StringView key)
{
    m_segments.push_back(QLatin1Char('.') + QString(key));
    return false;
}

bool JsonContext::inKey(const QString &key)
{
    m_segments.push_back(QLatin1Char('.') + key);
    return false;
}

bool JsonContext::inIndex(qsizetype index)
{
    m_segments.push_back(QLatin1Char('[') + QString::number(index) + QLatin1Char(']'));
    return false;
}

DecodeError JsonContext::error() const
{
    QString path;
    // Backwards, since the innermost segment was stored first: ".price", "[2]", ".offers" gives
    // "offers[2].price" once the leading dot is gone.
    for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it)
        path += *it;
    if (path.startsWith(QLatin1Char('.')))
        path.remove(0, 1);
    return DecodeError{path, m_message};
}

namespace JsonRead {

bool value(JsonValue v, QString &out, JsonContext &ctx)
{
    if (!v.isString())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "Text erwartet"));
    // Only after the type check, because toString is valid for strings only.
    out = v.toString();
    return true;
}

bool value(JsonValue v, qint64 &out, JsonContext &ctx)
{
    if (!v.isNumber())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "ganze Zahl erwartet"));
    if (v.isInteger()) {
        out = v.integer();
        return true;
    }
    // A double counts when integral and inside [-2^63, 2^63): both bounds
    // are exact doubles, so the comparison itself does not round.
    const double d = v.toDouble();
    // 12.5 fails against its truncation and 1e19 fails the upper bound; the range must be checked
    // first because converting an out-of-range double is undefined.
    if (!std::isfinite(d) || d != std::trunc(d) || d < -0x1p63 || d >= 0x1p63)
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "ganze Zahl erwartet"));
    out = qint64(d);
    return true;
}

bool value(JsonValue v, double &out, JsonContext &ctx)
{
    if (!v.isNumber())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "Zahl erwartet"));
    out = v.toDouble();
    return true;
}

bool value(JsonValue v, bool &out, JsonContext &ctx)
{
    if (!v.isBool())
        return ctx.fail(QT_TRANSLATE_NOOP("JsonReader", "true oder false erwartet"));
    out = v.toBool();
    return true;
}

std::vector<std::pair<QString, JsonValue>> entriesInKeyOrder(JsonValue object)
{
    std::vector<std::pair<QString, JsonValue>> entries;
    for (auto cursor = object.children(); !cursor.atEnd(); cursor.next()) {
        QString key = cursor.current().toString();
        // Keys and values alternate, so this steps from key to value and the loop's own step goes
        // to the next key.
        cursor.next();
        entries.emplace_back(std::move(key), cursor.current());
    }
    // Stable, so among equal keys the last in the document stays last.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::pair<QString, JsonValue>> unique;
    for (auto &entry : entries) {
        // With b:1, a:2, b:3 the sorted order is a:2, b:1, b:3, and b:3 overwrites b:1 here.
        if (!unique.empty() && unique.back().first == entry.first)
            unique.back() = std::move(entry);
        else
            unique.push_back(std::move(entry));
    }
    return unique;
}

QByteArray objectText(const QJsonValue &v)
{
    if (!v.isObject())
        return QByteArray();
    // An object without members still gives "{}", so an empty result means only that the value was
    // no object.
    return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

} // namespace JsonRead
