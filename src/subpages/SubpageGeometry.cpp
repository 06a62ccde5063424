#include "subpages/SubpageGeometry.h"

namespace {

// The Mac window bar: the button centred in it, 9 from the edge.
constexpr double macBarHeight = 52;
constexpr double macContentTop = 62;
constexpr double macButton = 34;
constexpr double macChevron = 15;
constexpr double macButtonInset = 9;

// The iOS bar band reaches 53 below the status area; the content starts 2
// points lower, and the button sits 3 (iPad 4) below the status area.
constexpr double bandExtra = 53;
constexpr double contentExtra = 55;

} // namespace

SubpageGeometry SubpageGeometry::of(const ChromeGeometry &device)
{
    SubpageGeometry g;
    const double t = device.topInset;
    g.wide = device.isPad() || device.isMac() || (device.family == DeviceFamily::duo && device.duoOpen);
    g.macBar = device.isMac();
    g.contentWidth = device.width();
    g.screenHeight = device.screen.height();
    g.bottomPadding = g.wide ? 60 : 120;
    if (g.macBar) {
        g.contentTop = macContentTop;
        g.barHeight = macBarHeight;
        g.buttonSize = macButton;
        g.chevronSize = macChevron;
        g.buttonInset = macButtonInset;
        g.buttonTop = (macBarHeight - macButton) / 2;
        return g;
    }
    g.contentTop = t + contentExtra;
    g.barHeight = t + bandExtra;
    g.buttonSize = device.isPad() ? 38 : 44;
    g.chevronSize = device.isPad() ? 18 : 20;
    g.buttonInset = device.isPad() ? 8 : device.margin;
    g.buttonTop = t + (device.isPad() ? 4 : 3);
    return g;
}
