/*
 * Accepts a time stamp only after two checks, first its written form and then its calendar value.
 */
#include "catalog/InternetDateTime.h"

#include <QRegularExpression>

std::optional<QDateTime> parseInternetDateTime(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDateTime instant = QDateTime::fromString(text, Qt::ISODate);
    // Month 13 passes the pattern, which checks digits only, and is stopped here.
    if (!instant.isValid())
        return std::nullopt;
    return instant;
}
