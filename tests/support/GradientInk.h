#pragma once

// Reading the family-sharing gradient back out of a rendered picture.

#include <QColor>
#include <QImage>

// Which ends of the family-sharing gradient (cyan towards purple) show in
// the opaque, saturated pixels of `image`: a symbol drawn in one colour of
// the gradient shows only one of them.
struct GradientInk {
    bool first = false; // cyan
    bool last = false;  // purple

    static GradientInk in(const QImage &image)
    {
        GradientInk ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 255 || c.saturation() < 150)
                    continue; // ground, grey text and anti-aliased edges
                ink.first = ink.first || (c.red() < 90 && c.green() > 150 && c.blue() > 200);
                ink.last = ink.last || (c.red() > 100 && c.green() < 110 && c.blue() > 200);
            }
        }
        return ink;
    }
};
