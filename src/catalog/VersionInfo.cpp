/*
 * Decodes the version fields with both dates kept as plain text, which date() parses anew at every
 * call.
 */
#include "catalog/VersionInfo.h"

#include "catalog/InternetDateTime.h"
#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

#include <QDate>
#include <QTime>

std::optional<QDateTime> VersionInfo::date() const
{
    // 1. The time stamp, when it has the exact form and is a real instant.
    if (releaseTimestamp) {
        // A time stamp that does not parse is no failure: control falls through to the release
        // day.
        if (const std::optional<QDateTime> instant = parseInternetDateTime(*releaseTimestamp))
            return instant;
    }
    // 2. Else the release day, at local midnight.
    if (releaseDate) {
        // "2024-02-30" fits the pattern but is no real day, so it gives no date.
        const QDate day = QDate::fromString(*releaseDate, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            return std::nullopt;
        // Midnight is the machine's own, so the same text names different instants in different
        // time zones.
        return QDateTime(day, QTime(0, 0), Qt::LocalTime);
    }
    return std::nullopt;
}

bool VersionInfo::decodeFields(JsonObjectReader &in, VersionInfo &out)
{
    return in.optional(QLatin1StringView("versionDisplay"), out.versionDisplay)
           && in.optional(QLatin1StringView("releaseNotes"), out.releaseNotes)
           && in.optional(QLatin1StringView("releaseDate"), out.releaseDate)
           && in.optional(QLatin1StringView("releaseTimestamp"), out.releaseTimestamp);
}

size_t qHash(const VersionInfo &v, size_t seed) noexcept
{
    return RecordHash::all(seed, v.versionDisplay, v.releaseNotes, v.releaseDate, v.releaseTimestamp);
}
