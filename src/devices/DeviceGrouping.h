#pragma once

#include "devices/DeviceModel.h"
#include "devices/DeviceSpec.h"

#include <QList>
#include <QString>
#include <QStringList>

// Turns individual devices into selectable models: devices whose screens look
// the same (equal DeviceSpec::groupKey) become one model with a merged name.
// Names and sizes follow the interface language at the time of the call.
namespace DeviceGrouping {

// The grouped models of the simulator device types, or of the built-in table
// when there are none; largest screen first. An empty list of device types is
// taken as it is (no grouped models).
QList<DeviceModel> models();
// The same over a given list of specs.
QList<DeviceModel> models(const QList<DeviceSpec> &specs);

// A device name in display form: "iPad Pro (12.9-inch) (6th generation) (16GB)"
// becomes "iPad Pro 12,9″ (6. Gen.)" (German) or "iPad Pro 12.9″ (6th gen.)".
QString normalize(const QString &name);

// One group's names (newest first) merged into display names, e.g.
// "iPhone 16 Pro", "iPhone 18 Pro", "iPhone 17 Pro" -> "iPhone 16/17/18 Pro".
QStringList names(const QStringList &names);

// A diagonal in inches as its size text: 6.8634 -> "6,9″" / "6.9″", 13.03 -> "13″".
QString diagonalText(double inches);

// The media chain of a device by family and exact portrait pixel size.
QList<MediaPick> chain(bool pad, int w, int h);

} // namespace DeviceGrouping
