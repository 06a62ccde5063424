/*
 * Places and paints the nodes that decorate a subtree. Placement runs first and records frames in
 * a Placed tree; painting then reads only that tree and the node's own settings. Masks, group
 * opacity and shadows draw a subtree into an offscreen layer and composite the result, while
 * rotation only supplies a transform and an offset only shifts frames. LayerNode must have its
 * children resolved before it is measured or placed, since both go through the pointers set there.
 */
#include "kit/paint/EffectNodes.h"

#include "kit/Animation.h"
#include "kit/Resolver.h"
#include "kit/layout/FrameLayout.h"
#include "kit/paint/Painting.h"
#include "kit/paint/ShadowCache.h"

#include <cmath>

namespace kit {

QString LayerNode::kindName() const
{
    switch (m_order) {
    case Order::Overlay:
        return QStringLiteral("Overlay");
    case Order::Background:
        return QStringLiteral("Background");
    case Order::Mask:
        return QStringLiteral("Mask");
    }
    return {};
}

void LayerNode::resolveChildren(Resolver &resolver)
{
    // Both pointers are cleared first, so a child that has become empty is not kept from an
    // earlier resolve.
    m_base = m_other = nullptr;
    for (size_t i = 0; i < children.size() && i < 2; ++i) {
        Node &child = resolver.resolveChild(*this, i);
        if (!child.isEmpty())
            (i == 0 ? m_base : m_other) = &child;
    }
}

QSizeF LayerNode::sizeThatFits(const Proposal &proposal) const
{
    return m_base ? m_base->measure(proposal) : QSizeF();
}

std::optional<double> LayerNode::baseline(const Proposal &proposal, bool last) const
{
    return m_base ? m_base->baseline(proposal, last) : std::nullopt;
}

void LayerNode::place(Placed &self) const
{
    if (!m_base)
        return;
    // The base fills the node's whole frame and sees the same proposal the node got, as it did in
    // sizeThatFits.
    Placed base = placeNode(*m_base, self.frame, self.proposal);
    if (!m_other) {
        self.children.push_back(std::move(base));
        return;
    }
    // The other view is offered the base's size.
    const Proposal offer = Proposal::of(self.frame.size());
    const QSizeF s = m_other->measure(offer);
    const QPointF origin(self.frame.left() + alignOffset(self.frame.width(), s.width(), fraction(m_alignment.horizontal)),
                         self.frame.top() + alignOffset(self.frame.height(), s.height(), fraction(m_alignment.vertical)));
    Placed other = placeNode(*m_other, QRectF(origin, s), offer);
    // Children paint in list order, so a background goes in before the base and an overlay after
    // it. A mask keeps base first, which paint() and hitsChild() rely on as index 0.
    if (m_order == Order::Background) {
        self.children.push_back(std::move(other));
        self.children.push_back(std::move(base));
    } else {
        self.children.push_back(std::move(base));
        self.children.push_back(std::move(other));
    }
}

bool LayerNode::hitsChild(size_t index) const
{
    // The mask view shows no pixels of its own, so only the base can be hit.
    return m_order != Order::Mask || index == 0;
}

void LayerNode::paint(PaintContext &context, const Placed &self) const
{
    // A mask with fewer than two placed children has nothing to cut with, so the base is drawn as
    // it is.
    if (m_order != Order::Mask || self.children.size() < 2) {
        Node::paint(context, self);
        return;
    }
    // Alpha mask: the base keeps its pixels where the mask view has alpha.
    Layer content = renderLayer(context, self.children[0], paintBounds(self.children[0]));
    if (content.image.isNull())
        return;
    // Rendered over the base's bounds rather than the mask's own, because DestinationIn changes
    // only the pixels that the drawn image covers.
    Layer mask = renderLayer(context, self.children[1], paintBounds(self.children[0]));
    QPainter combine(&content.image);
    combine.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // No mask pixels means zero alpha everywhere, so the whole content is cleared.
    if (mask.image.isNull())
        combine.fillRect(content.image.rect(), Qt::transparent);
    else
        combine.drawImage(mask.origin - content.origin, mask.image);
    combine.end();
    drawLayer(context.painter, content);
}

void OffsetNode::place(Placed &self) const
{
    // The node's own frame moves too, so its tag and hit area follow the pixels.
    self.frame.translate(m_offset);
    // The child is placed in the shifted frame, so painting needs no extra translation.
    if (child())
        self.children.push_back(placeNode(*child(), self.frame, self.proposal));
}

void RotationNode::place(Placed &self) const
{
    Node::place(self);
}

std::optional<QTransform> RotationNode::transform(const Placed &self) const
{
    const QPointF c = self.frame.center();
    QTransform t;
    // QTransform applies the last call to a point first: the centre moves to the origin, the
    // rotation happens there, then the point moves back. The centre therefore stays put.
    t.translate(c.x(), c.y());
    t.rotate(m_degrees);
    t.translate(-c.x(), -c.y());
    return t;
}

void ClipNode::place(Placed &self) const
{
    Node::place(self);
}

void OpacityNode::place(Placed &self) const
{
    Node::place(self);
}

void OpacityNode::paint(PaintContext &context, const Placed &self) const
{
    // While an animation runs the value moves from the one shown before the change.
    const double opacity = context.animation ? context.animation->opacityOf(*this, m_opacity) : m_opacity;
    if (opacity <= 0 || self.children.empty())
        return;
    if (opacity >= 1) {
        Node::paint(context, self);
        return;
    }
    // A single leaf blends the same either way; skip the layer.
    const Placed &child = self.children.front();
    if (child.children.empty()) {
        context.painter.save();
        // setOpacity replaces the painter's value, so it is multiplied in: 0.5 from outside and
        // 0.4 here give 0.2.
        context.painter.setOpacity(context.painter.opacity() * opacity);
        paintPlaced(context, child);
        context.painter.restore();
        return;
    }
    // Fading overlapping children one by one would let them show through each other; two opaque
    // ones at 0.5 would add up to 0.75 where they overlap.
    drawLayer(context.painter, renderLayer(context, child, paintBounds(child)), opacity);
}

void ShadowNode::place(Placed &self) const
{
    Node::place(self);
}

void ShadowNode::paint(PaintContext &context, const Placed &self) const
{
    if (self.children.empty())
        return;
    const Placed &child = self.children.front();
    const QRectF bounds = paintBounds(child);
    const double spread = 1.5 * m_radius + 1; // 3 sigma at sigma = radius / 2
    QPainter &painter = context.painter;
    // The root of the determinant is the mean scale, and it holds under rotation too: a scale of 2
    // on both axes has determinant 4 and gives 2.
    const double deviceScale = std::sqrt(std::abs(painter.transform().determinant()));
    // Sigma is in device pixels because the blur works on the layer's pixels. Radius 8 at scale 2
    // gives sigma 8, while spread stays in points at 13.
    const double sigma = m_radius / 2 * deviceScale;
    // Render the silhouette shifted by the offset, with room for the blur,
    // and the blur's reach beyond the visible part so no edge shows in it.
    painter.save();
    painter.translate(m_offset);
    Layer layer = renderLayer(context, child, bounds.adjusted(-spread, -spread, spread, spread), int(std::ceil(3 * sigma)) + 3);
    painter.restore();
    if (!layer.image.isNull()) {
        QPainter tint(&layer.image);
        // SourceIn keeps the silhouette's alpha and replaces its colour. The fill is opaque
        // because the shadow colour's own alpha is applied once, in drawLayer; at 0.5, using it
        // here as well would leave 0.25.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(layer.image.rect(), QColor(m_color.red(), m_color.green(), m_color.blue()));
        tint.end();
        layer.image = ShadowCache::instance().blurred(layer.image, sigma);
        drawLayer(painter, layer, m_color.alphaF());
    }
    // Drawn last and without the offset, so the subtree covers its own shadow.
    paintPlaced(context, child);
}

} // namespace kit
