#pragma once

#include "catalog/Artwork.h"
#include "devices/MediaChoice.h"
#include "kit/View.h"

#include <QList>
#include <QSizeF>
#include <functional>

// The preview row of the iPhone page: the delivered preview videos, then the
// screenshots, as tiles of the media's proportions with the set's corner
// shape. A tap on a tile reports its media index (videos counted first).
struct ScreenshotStrip {
    MediaChoice choice;
    // The width a row of tiles may fill, without the margins.
    double contentWidth = 0;
    double margin = 0;
    std::function<void(int)> onSelect;
    double spacing = 12;

    kit::View view() const;

    // Tile size of an artwork of w × h pixels. Landscape (h < w) shows one
    // tile per content width on narrow pages and two on wide ones; portrait
    // and square 65 % of it or three. An artwork without a usable size (0 or
    // negative) is laid out as a square portrait tile.
    static QSizeF tileSize(qint64 w, qint64 h, double contentWidth, double spacing, bool wide);
    // Corner radius as a fraction of the tile width for the choice's set.
    static double cornerFactor(const MediaChoice &choice);
    // The artworks in media-index order: video posters, then screenshots.
    static QList<Artwork> mediaArtworks(const MediaChoice &choice);
    // The media index of the screenshot at `position` (videos come first).
    static int screenshotIndex(const MediaChoice &choice, int position) { return int(choice.videos.size()) + position; }
};
