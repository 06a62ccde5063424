/*
 * Fills the palette for each appearance by position, so the values must follow the field order of
 * IOSPalette; the fourth, for example, is linkBlue.
 */
#include "page/IOSPalette.h"

namespace {

QColor rgba(int r, int g, int b, double opacity = 1.0)
{
    QColor c = QColor::fromRgb(r, g, b);
    c.setAlphaF(float(opacity));
    return c;
}

// The neutral grey behind a missing picture: the system grey at 20 %.
QColor placeholderGrey()
{
    // Being translucent, one grey serves both appearances.
    return rgba(142, 142, 147, 0.2);
}

} // namespace

IOSPalette IOSPalette::light()
{
    return {
        rgba(0, 0, 0),       rgba(60, 60, 67, 0.6),     rgba(60, 60, 67, 0.29),    rgba(0, 122, 255),
        rgba(242, 242, 247), rgba(118, 118, 128, 0.12), rgba(250, 250, 252, 0.88), rgba(0, 0, 0, 0.08),
        rgba(0, 0, 0, 0.12), placeholderGrey(),
    };
}

IOSPalette IOSPalette::dark()
{
    // Primary text must stay pure white: FamilySharingSection recognises the dark scheme by it.
    return {
        rgba(255, 255, 255),       rgba(235, 235, 245, 0.6), rgba(84, 84, 88, 0.65),    rgba(10, 132, 255),  rgba(28, 28, 30),
        rgba(118, 118, 128, 0.24), rgba(40, 40, 42, 0.86),   rgba(255, 255, 255, 0.12), rgba(0, 0, 0, 0.40), placeholderGrey(),
    };
}
