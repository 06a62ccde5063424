#pragma once

#include "catalog/Result.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <limits>
#include <optional>

class JsonObjectReader;

// The program's small reference to one app: enough to list, select and
// request it. Identity in lists is `id` alone; equality covers all fields.
struct AppRef {
    QString id;
    QString name;
    std::optional<QString> developer;
    std::optional<QString> developerID;
    std::optional<QString> iconURL;
    bool isMac = false;

    bool operator==(const AppRef &) const = default;

    // Stored form: "id", "name" and "isMac" always; an absent optional is
    // left out, never written as null.
    QJsonObject toJson() const;
    // Strict: "id", "name", "isMac" required; a present key of another type
    // fails.
    static Result<AppRef, DecodeError> fromJson(const QJsonValue &value);

    // One JSON array of stored objects, in list order.
    static QByteArray encodeList(const QList<AppRef> &refs);
    // Reads a stored list entry by entry: a broken entry is dropped and the
    // others are kept, so one bad entry never costs the user the whole list.
    // Bytes that are not a JSON array give an empty list. Reading stops after
    // `limit` good entries.
    static QList<AppRef> decodeStoredList(const QByteArray &json, qsizetype limit = std::numeric_limits<qsizetype>::max());

    static bool decodeFields(JsonObjectReader &in, AppRef &out);
};

size_t qHash(const AppRef &ref, size_t seed = 0) noexcept;
