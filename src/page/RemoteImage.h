#pragma once

#include "catalog/Artwork.h"
#include "kit/ImageProvider.h"
#include "kit/View.h"

#include <QColor>
#include <QString>
#include <QUrl>
#include <optional>

// One catalog artwork on a page, drawn at a given point width.
//
// At every evaluation it reads the shared image cache synchronously and
// tells the environment's image provider its address, so a still render
// shows whatever the cache holds and the renderer knows what to load between
// passes. Live pages also
// load the image in a task keyed by the address, decoded no larger than
// their host shows it (see reduction); the arrival redraws the tile. The
// view has no size of its own: callers frame and clip it.
class RemoteImage {
public:
    // Images are fetched at the still renderer's final scale.
    static constexpr double pixelsPerPoint = 3;

    RemoteImage(std::optional<Artwork> artwork, double pointWidth, kit::ContentMode mode = kit::ContentMode::Fill,
                QString format = QStringLiteral("jpg"));

    // The artwork's address at pointWidth x 3 pixels, cut to a whole number
    // (64.5 points ask for 193 pixels); none without artwork, for a
    // non-finite width, or when the artwork gives no address.
    std::optional<QUrl> url() const;
    // The artwork's background colour, else the neutral grey at 20 %.
    QColor placeholderColor() const;
    // The image cache's reduction (1, 2, 4, 8) a live host showing pages at
    // `displayScale` device pixels per point decodes images at: the largest
    // that still leaves at least one pixel for each device pixel shown. 1
    // when the scale is not known.
    static int reduction(double displayScale);

    kit::View view() const;

private:
    std::optional<Artwork> m_artwork;
    double m_pointWidth;
    kit::ContentMode m_mode;
    QString m_format;
};
