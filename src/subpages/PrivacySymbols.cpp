#include "subpages/PrivacySymbols.h"

#include "page/PageSymbols.h"

#include <array>
#include <utility>

namespace PrivacySymbols {

QString type(const std::optional<QString> &identifier)
{
    // The product page's privacy cards use the same table; it is kept there,
    // below this layer.
    return PageSymbols::privacySymbol(identifier);
}

QString category(const std::optional<QString> &identifier)
{
    static constexpr std::array<std::pair<const char *, const char *>, 14> table{{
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
    }};
    if (identifier) {
        for (const auto &[name, symbol] : table) {
            if (*identifier == QLatin1String(name))
                return QString::fromLatin1(symbol);
        }
    }
    return QStringLiteral("square.grid.2x2");
}

} // namespace PrivacySymbols
