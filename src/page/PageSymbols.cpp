/*
 * Turns catalog identifiers into symbol names by comparing them exactly, for privacy types and for
 * data categories. Both lookups end in a fallback, so a missing or unknown identifier still yields
 * a symbol to draw.
 */
#include "page/PageSymbols.h"

#include <utility>

namespace PageSymbols {

QString privacySymbol(const std::optional<QString> &identifier)
{
    // The identifier must be present before it is read. An absent one and one that matches none of
    // the three meet at the last return.
    if (identifier) {
        if (*identifier == QLatin1String("DATA_USED_TO_TRACK_YOU"))
            return QStringLiteral("person.badge.shield.checkmark");
        if (*identifier == QLatin1String("DATA_LINKED_TO_YOU"))
            return QStringLiteral("person.crop.circle");
        if (*identifier == QLatin1String("DATA_NOT_LINKED_TO_YOU"))
            return QStringLiteral("person.crop.circle.badge.xmark");
    }
    return QStringLiteral("checkmark.circle");
}

QString categorySymbol(const std::optional<QString> &identifier)
{
    // Built once and searched from the top, so the first match wins. "LOCATION" gives "location",
    // while a lowercase "location" matches nothing and gets the fallback.
    static const std::pair<const char *, const char *> table[] = {
        {"HEALTH_AND_FITNESS", "heart"},
        {"FINANCIAL_INFO", "creditcard"},
        {"LOCATION", "location"},
        {"CONTACT_INFO", "info.circle"},
        {"CONTACTS", "person.crop.circle"},
        {"USER_CONTENT", "photo.on.rectangle"},
        {"BROWSING_HISTORY", "clock"},
        {"SEARCH_HISTORY", "magnifyingglass"},
        {"IDENTIFIERS", "person.text.rectangle"},
        {"PURCHASES", "bag"},
        {"USAGE_DATA", "chart.bar"},
        {"DIAGNOSTICS", "gearshape"},
        {"SENSITIVE_INFO", "eye"},
        {"OTHER", "ellipsis.circle"},
    };
    if (identifier) {
        for (const auto &[id, symbol] : table)
            if (*identifier == QLatin1String(id))
                return QString::fromLatin1(symbol);
    }
    return QStringLiteral("square.grid.2x2");
}

} // namespace PageSymbols
