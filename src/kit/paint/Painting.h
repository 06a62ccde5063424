#pragma once

#include "kit/Node.h"

#include <QImage>
#include <QPainter>

namespace kit {

class AnimationFrame;
struct TextSelection;

struct PaintContext {
    QPainter &painter;
    QRectF visible;                            // root coordinates; leaves outside are skipped
    const AnimationFrame *animation = nullptr; // interpolated frames while animating
    QPointF shifted;                           // animation shift already applied by ancestors
    double opacity = 1;                        // not used by QPainter itself: for layers
    bool leaving = false;                      // inside a departed subtree: moves as one with its root
    const TextSelection *selection = nullptr;  // highlighted behind its text's glyphs
};

// Paints a placed subtree: culling, animation shift, transform, clip, node.
void paintPlaced(PaintContext &context, const Placed &placed);

// An offscreen copy of a subtree in device pixels, for group opacity, shadows
// and masks. `origin` is the device position of the image's top left.
struct Layer {
    QImage image;
    QPoint origin;
};
// The layer covers `bounds` as far as the device and the clip show it, and
// `margin` device pixels beyond: an effect that spreads pixels (a blur) needs
// the content next to what is seen, or a band or clip edge shows in it.
Layer renderLayer(PaintContext &context, const Placed &placed, const QRectF &bounds, int margin = 0);
// Draws a layer back at its device position.
void drawLayer(QPainter &painter, const Layer &layer, double opacity = 1);

// Union of the frames of a subtree (root coordinates), as wide as it draws.
QRectF paintBounds(const Placed &placed);

} // namespace kit
