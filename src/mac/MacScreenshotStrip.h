#pragma once

#include "kit/View.h"
#include "mac/MacScope.h"

#include <QSizeF>
#include <functional>

// The media strip: the videos, then the screenshots, as rounded tiles that
// open the gallery at their place on an interactive page.
struct MacScreenshotStrip {
    kit::View view(const MacScope &s) const;

    // A media tile: two landscape tiles or four portrait tiles across the
    // content width, each as high as its artwork's aspect gives. An artwork
    // without a usable pixel size takes the landscape width and 16:10.
    static QSizeF tileSize(double pageWidth, qint64 pixelWidth, qint64 pixelHeight);
    static double tileCorner(double cornerFactor, double tileWidth);

    // The tile at `index` of the strip, `content` filling it at the width given.
    static kit::View shot(const MacScope &s, qint64 pixelWidth, qint64 pixelHeight, double factor, int index,
                          const std::function<kit::View(double)> &content);
};
