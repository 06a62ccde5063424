#include "page/PageSymbols.h"

namespace PageSymbols {

QString privacySymbol(const std::optional<QString> &identifier)
{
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

} // namespace PageSymbols
