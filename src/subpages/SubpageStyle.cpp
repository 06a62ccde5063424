#include "subpages/SubpageStyle.h"

namespace SubpageStyle {

namespace {

constexpr double largeTitleAtDefault = 34;
constexpr double indicatorSize = 20;
constexpr int spokes = 12;

} // namespace

QColor background(DeviceFamily family, kit::ColorScheme scheme)
{
    const bool dark = scheme == kit::ColorScheme::Dark;
    if (family == DeviceFamily::mac)
        return dark ? kit::rgb(37, 36, 34) : kit::rgb(255, 255, 255);
    return dark ? kit::rgb(0, 0, 0) : kit::rgb(255, 255, 255);
}

double scale(IOSTextSize size)
{
    return size.pointSize(IOSTextStyle::largeTitle) / largeTitleAtDefault;
}

QString loadFailed(const StoreStrings &strings)
{
    return strings.text(QStringLiteral("Konnte nicht geladen werden."), QStringLiteral("Couldn\u2019t load."));
}

kit::View activityIndicator()
{
    // Each spoke is a capsule in the upper half of the square, turned about
    // the centre; the trailing spokes fade like a still of the spinning one.
    std::vector<kit::View> layers;
    const double length = indicatorSize * 0.28;
    const double thickness = indicatorSize * 0.09;
    for (int i = 0; i < spokes; ++i) {
        const double opacity = 0.25 + 0.75 * double(spokes - i) / spokes;
        const kit::View spoke = kit::fill(kit::Shape::capsule(), kit::rgb(142, 142, 147, opacity))
                                    .frame(thickness, length)
                                    .frame(indicatorSize, indicatorSize, kit::Alignment::top())
                                    .rotation(360.0 * i / spokes);
        layers.push_back(spoke);
    }
    return kit::zstack(std::move(layers)).frame(indicatorSize, indicatorSize).allowsHitTesting(false);
}

} // namespace SubpageStyle
