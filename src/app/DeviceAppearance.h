#pragma once

#include <QString>
#include <array>
#include <optional>

// The colour scheme inside the device frame: follow the window, or fixed
// light or dark whatever the window shows. Persisted by case name.
enum class DeviceAppearance { system, light, dark };

namespace DeviceAppearances {

inline constexpr std::array<DeviceAppearance, 3> all{DeviceAppearance::system, DeviceAppearance::light, DeviceAppearance::dark};

// "system", "light" or "dark".
QString name(DeviceAppearance appearance);
// Exact, case-sensitive match of a case name; anything else is no case.
std::optional<DeviceAppearance> fromName(const QString &name);
// The display text, looked up in the string table at every call so a switch
// of the interface language shows at once.
QString title(DeviceAppearance appearance);

} // namespace DeviceAppearances
