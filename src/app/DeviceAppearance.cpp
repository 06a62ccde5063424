/*
 * Gives each appearance a fixed name for storage and a translated title for display; reading a
 * name back compares it with the output of name, so the spelling lives in one place.
 */
#include "app/DeviceAppearance.h"

#include <QCoreApplication>

namespace DeviceAppearances {

QString name(DeviceAppearance appearance)
{
    switch (appearance) {
    case DeviceAppearance::system:
        return QStringLiteral("system");
    case DeviceAppearance::light:
        return QStringLiteral("light");
    case DeviceAppearance::dark:
        break;
    }
    return QStringLiteral("dark");
}

std::optional<DeviceAppearance> fromName(const QString &text)
{
    for (DeviceAppearance appearance : all) {
        if (name(appearance) == text)
            return appearance;
    }
    return std::nullopt;
}

// Titles go through the translator while names stay literal, so a stored choice still parses after
// the interface language changes.
QString title(DeviceAppearance appearance)
{
    switch (appearance) {
    case DeviceAppearance::system:
        return QCoreApplication::translate("DeviceAppearance", "Wie System");
    case DeviceAppearance::light:
        return QCoreApplication::translate("DeviceAppearance", "Hell");
    case DeviceAppearance::dark:
        break;
    }
    return QCoreApplication::translate("DeviceAppearance", "Dunkel");
}

} // namespace DeviceAppearances
