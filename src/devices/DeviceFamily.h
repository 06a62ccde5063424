#pragma once

#include <QList>
#include <QString>
#include <optional>

// The four device families a product page can be shown on, in the order the
// pickers list them. Stored and passed around by their raw value text.
enum class DeviceFamily { iPhone, duo, iPad, mac };

namespace DeviceFamilies {

// Every family, in declaration order.
const QList<DeviceFamily> &all();

// "iPhone", "duo", "iPad", "mac": the stored form and the identity.
QString rawValue(DeviceFamily family);

// The picker caption ("iPhone", "Duo", "iPad", "Mac"); fixed, not translated.
QString shortTitle(DeviceFamily family);

// Exact, case-sensitive match of a raw value; anything else gives nothing.
std::optional<DeviceFamily> fromRawValue(const QString &text);

} // namespace DeviceFamilies

// Hashes like its raw value text, so stored sets keep their meaning.
size_t qHash(DeviceFamily family, size_t seed = 0) noexcept;
