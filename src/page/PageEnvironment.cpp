/*
 * Converts between the kit's text-size steps and the page's named sizes, and wraps the setters as
 * modifiers for a view's subtree. A step count of 0 means `large`; reading clamps to the known
 * sizes.
 */
#include "page/PageEnvironment.h"

#include <algorithm>

namespace PageEnvironment {

namespace {

constexpr int defaultIndex = IOSTextSize::large;
constexpr int lastIndex = IOSTextSize::xxxLarge;

} // namespace

IOSTextSize iosTextSize(const kit::Environment &env)
{
    // Numbers outside the seven sizes are clamped to the nearest one.
    const int index = std::clamp(defaultIndex + env.textSize, 0, lastIndex);
    return IOSTextSize(IOSTextSize::Case(index));
}

void setIOSTextSize(kit::Environment &env, IOSTextSize size)
{
    env.textSize = int(size.value()) - defaultIndex;
}

bool staticRendering(const kit::Environment &env)
{
    return env.staticRendering;
}

void setStaticRendering(kit::Environment &env, bool on)
{
    env.staticRendering = on;
}

// The size is captured by value, so the modifier doesn't depend on this call's arguments still
// existing when it runs.
kit::View withIOSTextSize(const kit::View &view, IOSTextSize size)
{
    return view.environment([size](kit::Environment &env) { setIOSTextSize(env, size); });
}

kit::View withStaticRendering(const kit::View &view, bool on)
{
    return view.environment([on](kit::Environment &env) { setStaticRendering(env, on); });
}

} // namespace PageEnvironment
