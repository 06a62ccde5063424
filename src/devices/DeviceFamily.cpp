/*
 * Maps the device families to fixed texts and back. The raw value is the central form: parsing
 * compares against it and hashing runs over it, so changing one of these texts also changes what
 * is recognised and how it hashes.
 */
#include "devices/DeviceFamily.h"

#include <QHash>

namespace DeviceFamilies {

const QList<DeviceFamily> &all()
{
    static const QList<DeviceFamily> families{DeviceFamily::iPhone, DeviceFamily::duo, DeviceFamily::iPad, DeviceFamily::mac};
    return families;
}

QString rawValue(DeviceFamily family)
{
    switch (family) {
    case DeviceFamily::iPhone:
        return QStringLiteral("iPhone");
    case DeviceFamily::duo:
        return QStringLiteral("duo");
    case DeviceFamily::iPad:
        return QStringLiteral("iPad");
    case DeviceFamily::mac:
        return QStringLiteral("mac");
    }
    // Reached only by a number cast to the enum that names no family.
    return QString();
}

QString shortTitle(DeviceFamily family)
{
    switch (family) {
    case DeviceFamily::iPhone:
        return QStringLiteral("iPhone");
    case DeviceFamily::duo:
        return QStringLiteral("Duo");
    case DeviceFamily::iPad:
        return QStringLiteral("iPad");
    case DeviceFamily::mac:
        return QStringLiteral("Mac");
    }
    return QString();
}

std::optional<DeviceFamily> fromRawValue(const QString &text)
{
    // Searching through rawValue() keeps parsing and writing in step, but a family left out of
    // all() would never be found.
    for (DeviceFamily family : all()) {
        if (rawValue(family) == text)
            return family;
    }
    return std::nullopt;
}

} // namespace DeviceFamilies

size_t qHash(DeviceFamily family, size_t seed) noexcept
{
    return qHash(DeviceFamilies::rawValue(family), seed);
}
