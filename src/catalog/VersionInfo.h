#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class JsonObjectReader;

// One entry of the version history. The dates stay text as delivered; date()
// is the one place that turns them into a point in time.
struct VersionInfo {
    std::optional<QString> versionDisplay;
    std::optional<QString> releaseNotes;
    std::optional<QString> releaseDate;      // "yyyy-MM-dd"
    std::optional<QString> releaseTimestamp; // ISO 8601 date and time

    // The time stamp when it is a complete internet date-time without
    // fractional seconds, else local midnight of the release day, else none.
    std::optional<QDateTime> date() const;

    bool operator==(const VersionInfo &) const = default;
    static bool decodeFields(JsonObjectReader &in, VersionInfo &out);
};

size_t qHash(const VersionInfo &version, size_t seed = 0) noexcept;
