#pragma once

#include "catalog/Result.h"
#include "devices/DeviceImage.h"
#include "devices/EdgeInsetsF.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

// A hull description with a number that no real hull has (outside
// DeviceBounds): every device type that uses the hull is damaged as a whole.
struct DamagedHull {};

// A device hull from Xcode's device chrome: the body around the screen as one
// composite picture or eight edge and corner pieces, plus the side buttons.
struct ChromeSpec {
    // One side button.
    struct Input {
        QString anchor = QStringLiteral("left");   // hull side, the file's text unchanged
        QString align = QStringLiteral("leading"); // alignment along that side
        QPointF offset;                            // the "normal" offsets x, y
        DeviceImage image;
        bool onTop = false; // drawn above the hull body
    };

    EdgeInsetsF bezel;         // border widths around the screen
    EdgeInsetsF devicePadding; // extra space around the hull
    double outerRadius = 0;
    std::optional<DeviceImage> composite;
    QMap<QString, DeviceImage> pieces; // only the pieces that loaded
    QList<Input> inputs;               // in the file's order

    // "topLeft", "top", "topRight", "right", "bottomRight", "bottom",
    // "bottomLeft", "left": the order in which pieces are read.
    static const QStringList &pieceNames();

    // Reads "chrome.json" and its PDF pieces from a hull's resource folder.
    // No hull when the description is missing, does not parse, or lacks the
    // "images" object with its "sizing" object. Numeric texts count as
    // numbers; a missing outer radius is 0.
    static Result<std::optional<ChromeSpec>, DamagedHull> read(const QString &resourceFolder);
};

// Only the bezel and outer radius of a hull, with fixed defaults.
struct ChromeBorder {
    EdgeInsetsF bezel;
    double radius = 0;

    // Without a readable description with sizing: 18 on all sides, radius 70.
    // Only numbers count (a numeric text reads as 0); a missing radius is 70.
    // A description that the full reader finds damaged is damaged here too.
    static Result<ChromeBorder, DamagedHull> read(const QString &resourceFolder);
};
