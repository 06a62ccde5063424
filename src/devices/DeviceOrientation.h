#pragma once

#include <QList>
#include <QString>
#include <optional>

// How a device is held. Both landscape orientations swap the screen size; they
// differ only in which way the drawn device is turned.
enum class DeviceOrientation { portrait, landscapeLeft, landscapeRight };

namespace DeviceOrientations {

// Every orientation, in declaration order.
const QList<DeviceOrientation> &all();

// The case name ("portrait", "landscapeLeft", "landscapeRight").
QString rawValue(DeviceOrientation orientation);

// Exact match of a case name; anything else gives nothing.
std::optional<DeviceOrientation> fromRawValue(const QString &text);

} // namespace DeviceOrientations

size_t qHash(DeviceOrientation orientation, size_t seed = 0) noexcept;
