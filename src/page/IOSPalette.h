#pragma once

#include <QColor>

// The fixed colours of the in-device store pages for one appearance (sRGB;
// the device's own palette, not the desktop's). A plain value the pages make
// from the colour scheme they are drawn in.
struct IOSPalette {
    QColor primaryText;   // black / white: every text without a colour of its own
    QColor secondaryText; // secondary label: captions, subtitles, dates, chevrons
    QColor separator;     // hairlines, 0.5 pt
    QColor linkBlue;      // store blue: buy button, links, stars, symbols
    QColor cardFill;      // pill buttons and cards
    QColor buttonFill;    // selection and button fill
    QColor glassFill;     // floating bars and circular buttons
    QColor glassRing;     // the 0.5 pt ring around glass
    QColor barShadow;     // shadow of floating bars (blur 16 pt, 6 pt down)
    QColor placeholder;   // behind an image that has not arrived, without a colour of its own

    static IOSPalette light();
    static IOSPalette dark();
};

// Shadow geometry of floating bars, shared by every page kind.
inline constexpr double barShadowRadius = 16;
inline constexpr double barShadowOffsetY = 6;
// Width of every hairline on the pages.
inline constexpr double hairlineWidth = 0.5;
