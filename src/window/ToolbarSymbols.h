#pragma once

#include "app/CompareMode.h"
#include "app/DeviceAppearance.h"
#include "devices/DeviceFamily.h"

#include <QString>

// Which symbol each toolbar control shows, and the family segments' texts.
namespace ToolbarSymbols {

// "sun.max", "moon" or "circle.lefthalf.filled".
QString appearance(DeviceAppearance appearance);
// The outline while nothing is compared, the filled form otherwise.
QString compare(CompareMode mode);
// The symbol of a comparison option in its menu.
QString compareOption(CompareMode mode);
QString family(DeviceFamily family);
// The full family name ("iPhone Duo"), shown verbatim.
QString familyName(DeviceFamily family);
// "iPhone Duo (Ctrl+2)": the name and the menu shortcut that picks it.
QString familyHelp(DeviceFamily family);

} // namespace ToolbarSymbols

// Which controls the device picker shows beside the family segments.
struct DevicePickerControls {
    enum class Second { model, duoState, none };
    Second second = Second::model;
    bool rotate = true;

    static DevicePickerControls of(DeviceFamily family);
    bool operator==(const DevicePickerControls &) const = default;
};
