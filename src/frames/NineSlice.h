#pragma once

#include "devices/DeviceImage.h"
#include "kit/View.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <optional>

// A hull body assembled from eight pieces: four edges stretched along their
// length (their thickness stays the image's own) and four corners at their
// own size, laid over the edges' ends.
struct NineSlice {
    // One piece as drawn: its name and its frame inside the body.
    struct Piece {
        QString name;
        QRectF frame;
        friend bool operator==(const Piece &, const Piece &) = default;
    };

    QMap<QString, DeviceImage> pieces; // by piece name; missing pieces are left out
    QSizeF size;                       // the body to fill, points

    // The pieces that are drawn, back to front: edges "top", "bottom", "left",
    // "right", then corners "topLeft", "topRight", "bottomLeft",
    // "bottomRight". A piece missing from `pieces`, or whose stretched extent
    // would be 0 or less, is left out.
    QList<Piece> layout() const;

    // One piece at (x, y), stretched to w x h (absent: the image's own).
    std::optional<Piece> piece(const QString &name, double x, double y, std::optional<double> w = std::nullopt,
                               std::optional<double> h = std::nullopt) const;

    // The pieces drawn in a top-left aligned stack of `size`; each is tagged
    // "piece.<name>".
    kit::View body() const;
};
