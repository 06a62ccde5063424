/*
 * Wraps a device image as a view node that accepts the size it is offered and paints its raster
 * stretched over the resulting frame.
 */
#include "frames/DeviceImageView.h"

#include "kit/paint/Painting.h"

#include <cmath>

QSizeF DeviceImageNode::sizeThatFits(const kit::Proposal &proposal) const
{
    // Resizable like any image; finite answers even when asked for the maximum.
    auto length = [](const kit::ProposedLength &p, double own) {
        const double v = p.valueOr(own);
        // An infinite proposal falls back to the image's own length, so no infinite size reaches
        // the layout.
        return std::isfinite(v) ? v : own;
    };
    return {length(proposal.width, m_image.size.width()), length(proposal.height, m_image.size.height())};
}

void DeviceImageNode::paint(kit::PaintContext &context, const kit::Placed &self) const
{
    if (self.frame.isEmpty() || m_image.image.isNull())
        return;
    QPainter &painter = context.painter;
    // Saving and restoring keeps the smoothing hint from leaking into whatever the shared painter
    // draws next.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(self.frame, m_image.image);
    painter.restore();
}

kit::View deviceImage(const DeviceImage &image)
{
    return kit::View(std::make_shared<DeviceImageNode>(image));
}
