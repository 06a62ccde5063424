#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A store time stamp read strictly: full date, "T", time to the second and a
// zone designator ("Z" or "+hh:mm" / "-hh:mm"), e.g. "2026-12-08T17:00:00Z".
// Qt's ISO parser alone would also take fractional seconds and a missing
// zone, which the store's texts never carry and the pages must not show.
// None for any other form or an impossible date or time.
std::optional<QDateTime> parseInternetDateTime(const QString &text);
