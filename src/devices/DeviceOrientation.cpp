/*
 * Keeps the orientation names in one switch, which the reverse lookup and the hash both go
 * through, so reading a written name gives back the same orientation. A new orientation needs an
 * entry in both the list and the switch, or the lookup cannot find it.
 */
#include "devices/DeviceOrientation.h"

#include <QHash>

namespace DeviceOrientations {

const QList<DeviceOrientation> &all()
{
    static const QList<DeviceOrientation> orientations{DeviceOrientation::portrait, DeviceOrientation::landscapeLeft,
                                                       DeviceOrientation::landscapeRight};
    return orientations;
}

QString rawValue(DeviceOrientation orientation)
{
    switch (orientation) {
    case DeviceOrientation::portrait:
        return QStringLiteral("portrait");
    case DeviceOrientation::landscapeLeft:
        return QStringLiteral("landscapeLeft");
    case DeviceOrientation::landscapeRight:
        return QStringLiteral("landscapeRight");
    }
    return QString();
}

std::optional<DeviceOrientation> fromRawValue(const QString &text)
{
    // The comparison is case-sensitive: "Portrait" matches no name and gives nothing, as does
    // empty text.
    for (DeviceOrientation orientation : all()) {
        if (rawValue(orientation) == text)
            return orientation;
    }
    return std::nullopt;
}

} // namespace DeviceOrientations

size_t qHash(DeviceOrientation orientation, size_t seed) noexcept
{
    return qHash(DeviceOrientations::rawValue(orientation), seed);
}
