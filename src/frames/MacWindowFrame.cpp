/*
 * Clips the screen to a rounded rectangle before stroking the same outline, so the clip does not
 * cut the hairline.
 */
#include "frames/MacWindowFrame.h"

#include "kit/Shape.h"

kit::View MacWindowFrame::body() const
{
    const kit::Shape outline = kit::Shape::roundedRectangle(kCornerRadius, kit::CornerStyle::Continuous);
    return screen.clipShape(outline)
        .overlay(kit::stroke(outline, QColor::fromRgbF(0, 0, 0, 0.2), 0.5))
        .shadow(QColor::fromRgbF(0, 0, 0, 0.3), 24, 0, 12)
        .tag(QStringLiteral("macWindow"));
}
