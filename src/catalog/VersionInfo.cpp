#include "catalog/VersionInfo.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace {

// An internet date-time: full date, "T", time to the second, and a zone
// designator. Qt's ISO parser alone would also take fractional seconds and
// a missing zone, which this form rejects.
bool isInternetDateTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})$"));
    return form.match(text).hasMatch();
}

} // namespace

std::optional<QDateTime> VersionInfo::date() const
{
    // 1. The time stamp, when it has the exact form and is a real instant.
    if (releaseTimestamp && isInternetDateTime(*releaseTimestamp)) {
        const QDateTime instant = QDateTime::fromString(*releaseTimestamp, Qt::ISODate);
        if (instant.isValid())
            return instant;
    }
    // 2. Else the release day, at local midnight.
    if (releaseDate) {
        const QDate day = QDate::fromString(*releaseDate, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            return std::nullopt;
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
