/*
 * Converts app references to the JSON objects the program stores and back again. Writing goes
 * through toJson, singly or for a whole list; reading goes through fromJson, which hands the value
 * to JsonRead and so depends on decodeFields naming the same keys as toJson. A key changed on one
 * side must be changed on the other, or lists already stored lose their entries on reading.
 */
#include "catalog/AppRef.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

#include <QJsonArray>
#include <QJsonDocument>

QJsonObject AppRef::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1StringView("id"), id);
    object.insert(QLatin1StringView("name"), name);
    if (developer)
        object.insert(QLatin1StringView("developer"), *developer);
    if (developerID)
        object.insert(QLatin1StringView("developerID"), *developerID);
    if (iconURL)
        object.insert(QLatin1StringView("iconURL"), *iconURL);
    object.insert(QLatin1StringView("isMac"), isMac);
    return object;
}

Result<AppRef, DecodeError> AppRef::fromJson(const QJsonValue &value)
{
    JsonContext ctx;
    AppRef ref;
    if (!JsonRead::value(value, ref, ctx))
        return ctx.error();
    return ref;
}

QByteArray AppRef::encodeList(const QList<AppRef> &refs)
{
    QJsonArray array;
    for (const AppRef &ref : refs)
        array.append(ref.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<AppRef> AppRef::decodeStoredList(const QByteArray &json, qsizetype limit)
{
    QList<AppRef> refs;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return refs;
    const QJsonArray array = document.array();
    // The limit is tested before each decode and counts kept entries only: with a limit of 2, a
    // good, a broken and two more good entries give the first and the third.
    for (const QJsonValue &entry : array) {
        if (refs.size() >= limit)
            break;
        auto ref = fromJson(entry);
        if (ref)
            refs.append(std::move(ref).value());
    }
    return refs;
}

bool AppRef::decodeFields(JsonObjectReader &in, AppRef &out)
{
    // The chain stops at the first field that fails, so fromJson returns the reference only after
    // full success.
    return in.required(QLatin1StringView("id"), out.id) && in.required(QLatin1StringView("name"), out.name)
           && in.optional(QLatin1StringView("developer"), out.developer)
           && in.optional(QLatin1StringView("developerID"), out.developerID)
           && in.optional(QLatin1StringView("iconURL"), out.iconURL) && in.required(QLatin1StringView("isMac"), out.isMac);
}

size_t qHash(const AppRef &r, size_t seed) noexcept
{
    return RecordHash::all(seed, r.id, r.name, r.developer, r.developerID, r.iconURL, r.isMac);
}
