#pragma once

#include "kit/Environment.h"
#include "kit/View.h"
#include "page/IOSTextSize.h"

// The page values handed down the view tree, on top of the kit's
// environment: the in-device text size, still rendering, and the colours
// behind and of a clamped text's more-label (kit::Environment::textBackground
// and textTint, absent by default).
//
// The kit keeps the text size as steps from the device's default size, so
// the steps are the distance from `large`.
namespace PageEnvironment {

IOSTextSize iosTextSize(const kit::Environment &env);
void setIOSTextSize(kit::Environment &env, IOSTextSize size);

// True while a page is drawn at full length for a still picture.
bool staticRendering(const kit::Environment &env);
void setStaticRendering(kit::Environment &env, bool on);

// Modifiers for a subtree.
kit::View withIOSTextSize(const kit::View &view, IOSTextSize size);
kit::View withStaticRendering(const kit::View &view, bool on);

} // namespace PageEnvironment
