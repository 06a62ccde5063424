#include "kit/paint/Painting.h"

#include "kit/Animation.h"
#include "kit/text/GlyphBlit.h"

#include <optional>

namespace kit {
namespace {
// Strokes and antialiasing reach a little beyond a leaf's frame.
constexpr double kCullMargin = 4;

void paintWith(PaintContext &context, const Placed &placed, const AnimatedPlacement *exit);

// The node, then the departed subtrees anchored at it (they keep their place in
// the page while they leave, on top of what replaced them).
void paintNode(PaintContext &context, const Placed &placed)
{
    placed.node->paint(context, placed);
    if (!context.animation)
        return;
    for (const Placed *gone : context.animation->departuresAt(placed.node->identity)) {
        const AnimatedPlacement exit = context.animation->exitPlacementOf(*gone->node, gone->frame);
        const bool wasLeaving = context.leaving;
        context.leaving = true;
        paintWith(context, *gone, &exit);
        context.leaving = wasLeaving;
    }
}

// `exit` is the placement of a departed subtree's root; null for present nodes.
void paintWith(PaintContext &context, const Placed &placed, const AnimatedPlacement *exit)
{
    const Node &node = *placed.node;
    if (placed.children.empty()
        && !placed.frame.adjusted(-kCullMargin, -kCullMargin, kCullMargin, kCullMargin).intersects(context.visible))
        return;
    QPainter &painter = context.painter;
    QPointF shift;
    double fade = 1;
    if (context.animation) {
        // Below a departed root every node still has its frame from before: it
        // would cancel the root's exit move, so the subtree moves as one.
        const AnimatedPlacement a = exit              ? *exit
                                    : context.leaving ? AnimatedPlacement{context.shifted, 1}
                                                      : context.animation->placementOf(node, placed.frame, context.shifted);
        shift = a.shift - context.shifted;
        fade = a.opacity;
        if (fade <= 0)
            return;
    }
    const std::optional<QTransform> transform = node.transform(placed);
    const std::optional<QPainterPath> clip = node.clip(placed);
    const bool needsState = !shift.isNull() || transform || clip || fade < 1;
    if (!needsState) {
        paintNode(context, placed);
        return;
    }
    // Text blits straight into the image only under rectangular clips.
    std::optional<PathClipNote> pathClip;
    painter.save();
    const QPointF previousShift = context.shifted;
    if (!shift.isNull()) {
        painter.translate(shift);
        context.shifted += shift;
    }
    const QRectF previousVisible = context.visible;
    if (transform) {
        painter.setTransform(*transform, true);
        // Frames below stay untransformed: cull them against the visible area
        // as the subtree sees it, or a turned subtree loses its leaves.
        bool invertible = false;
        const QTransform inverse = transform->inverted(&invertible);
        if (invertible)
            context.visible = inverse.mapRect(context.visible);
    }
    if (clip) {
        // Rectangular clips stay rectangles for the raster engine (a path clip
        // makes every later fill go through a mask).
        QPainterPath box;
        box.addRect(clip->boundingRect());
        if (box == *clip)
            painter.setClipRect(clip->boundingRect(), Qt::IntersectClip);
        else {
            pathClip.emplace();
            painter.setClipPath(*clip, Qt::IntersectClip);
        }
    }
    if (fade < 1)
        painter.setOpacity(painter.opacity() * fade);
    paintNode(context, placed);
    context.shifted = previousShift;
    context.visible = previousVisible;
    painter.restore();
}

} // namespace

void paintPlaced(PaintContext &context, const Placed &placed)
{
    paintWith(context, placed, nullptr);
}

QRectF paintBounds(const Placed &placed)
{
    QRectF r = placed.frame;
    for (const Placed &child : placed.children)
        r = r.united(paintBounds(child));
    return r;
}

Layer renderLayer(PaintContext &context, const Placed &placed, const QRectF &bounds, int margin)
{
    QPainter &painter = context.painter;
    const QTransform toDevice = painter.transform();
    QRect deviceRect = toDevice.mapRect(bounds).toAlignedRect();
    QRect limit = deviceRect;
    if (painter.device())
        limit &= QRect(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping())
        limit &= toDevice.mapRect(painter.clipBoundingRect()).toAlignedRect();
    deviceRect &= limit.adjusted(-margin, -margin, margin, margin);
    Layer layer;
    if (deviceRect.isEmpty())
        return layer;
    layer.origin = deviceRect.topLeft();
    layer.image = QImage(deviceRect.size(), QImage::Format_ARGB32_Premultiplied);
    layer.image.fill(Qt::transparent);
    QPainter inner(&layer.image);
    const DirectTextScope scope(inner);
    inner.setRenderHints(painter.renderHints());
    QTransform t = toDevice;
    t *= QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top());
    inner.setTransform(t);
    PaintContext sub{inner, context.visible, context.animation, context.shifted};
    if (margin > 0) {
        // Content in the margin is drawn too: the area seen widens to the layer.
        bool invertible = false;
        const QTransform toLogical = toDevice.inverted(&invertible);
        if (invertible)
            sub.visible = sub.visible.united(toLogical.mapRect(QRectF(deviceRect)));
    }
    sub.leaving = context.leaving;
    sub.selection = context.selection;
    paintPlaced(sub, placed);
    return layer;
}

void drawLayer(QPainter &painter, const Layer &layer, double opacity)
{
    if (layer.image.isNull())
        return;
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(layer.origin, layer.image);
    painter.restore();
}

} // namespace kit
