#include "frames/SensorShape.h"

#include "kit/Shape.h"

std::optional<QRectF> SensorShape::frame(double screenWidth) const
{
    switch (sensor) {
    case SensorHousing::dynamicIsland:
        return QRectF((screenWidth - kIslandWidth) / 2, kIslandTop, kIslandWidth, kIslandHeight);
    case SensorHousing::notch:
        if (hasMask)
            return std::nullopt; // the mask image already cuts the notch
        return QRectF((screenWidth - kNotchWidth) / 2, 0, kNotchWidth, kNotchHeight);
    case SensorHousing::none:
        break;
    }
    return std::nullopt;
}

kit::View SensorShape::body() const
{
    const kit::Fill black(Qt::black);
    switch (sensor) {
    case SensorHousing::dynamicIsland:
        return kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), black)
            .frame(kIslandWidth, kIslandHeight)
            .tag(QStringLiteral("sensor"))
            .padding(kit::Edge::Top, kIslandTop)
            .allowsHitTesting(false);
    case SensorHousing::notch: {
        if (hasMask)
            return kit::empty();
        // Square top corners, continuous bottom corners: a rounded rectangle
        // reaching above the screen's top edge, cut at that edge. It is tall
        // enough for the full continuous corner on both ends.
        const double hidden = 2 * kNotchRadius;
        return kit::fill(kit::Shape::roundedRectangle(kNotchRadius, kit::CornerStyle::Continuous), black)
            .frame(kNotchWidth, kNotchHeight + hidden)
            .frame(kNotchWidth, kNotchHeight, kit::Alignment::bottom())
            .clipped()
            .tag(QStringLiteral("sensor"))
            .allowsHitTesting(false);
    }
    case SensorHousing::none:
        break;
    }
    return kit::empty();
}
