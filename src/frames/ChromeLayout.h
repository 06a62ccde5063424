#pragma once

#include "devices/ChromeSpec.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the parts of a simulator hull go around a portrait screen: the body
// (screen plus the hull's border), the canvas (body plus its padding), the
// screen and each side button. Pure arithmetic over the hull description.
struct ChromeLayout {
    // One side button as drawn: its position in the hull's input list, its
    // frame on the canvas and whether it lies above the body.
    struct Button {
        int index = 0;
        QRectF frame;
        bool onTop = false;
    };

    QSizeF canvas;          // Cw x Ch
    QRectF body;            // at (padding left, padding top), Bw x Bh
    QRectF screen;          // the portrait screen inside the border
    bool composite = false; // the composite picture is drawn (else the pieces)
    QList<Button> buttons;  // in the order of the hull's inputs

    static ChromeLayout make(const ChromeSpec &chrome, QSizeF screenSize);

    // The composite picture stands for the body only when each side is within
    // 1 point of the body's (strictly); otherwise the pieces are drawn.
    static bool compositeFits(const std::optional<DeviceImage> &composite, QSizeF body);

    // The top-left corner of a button image of its own size. "left" and
    // "right" measure x from the canvas's edges and y from the body's top;
    // "top" measures y from the canvas's top, "bottom" from the body's bottom;
    // along those two sides the alignment places x within the body. Unknown
    // anchors count as "left", unknown alignments as "leading".
    static QPointF buttonOrigin(const ChromeSpec::Input &input, QSizeF body, QPointF origin, QSizeF canvas);
};
