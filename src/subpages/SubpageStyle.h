#pragma once

#include "devices/DeviceFamily.h"
#include "kit/View.h"
#include "page/IOSTextSize.h"
#include "page/StoreStrings.h"

#include <QColor>
#include <QString>

// What the sub-pages share: the shell's background, the text scale of
// symbols and large figures, and the lines every loading page shows.
namespace SubpageStyle {

// The Mac page's own background on the Mac (white / 37, 36, 34); else white
// or black.
QColor background(DeviceFamily family, kit::ColorScheme scheme);

// Lengths that grow with the text size: k points at the default size
// `large`, scaled by the large title's size over 34.
double scale(IOSTextSize size);

// "Konnte nicht geladen werden." / "Couldn’t load."
QString loadFailed(const StoreStrings &strings);

// The pages' small indeterminate progress indicator: twelve spokes
// fading round a 20-point circle.
kit::View activityIndicator();

} // namespace SubpageStyle
