#pragma once

#include "devices/DeviceSpec.h"

#include <QList>

// The devices known without Xcode: 29 iPads and 34 iPhones, as the simulator
// device types describe them. Used when no simulator data can be read.
namespace BuiltInDevices {

// The table, made once at first use.
const QList<DeviceSpec> &current();

} // namespace BuiltInDevices
