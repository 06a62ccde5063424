#include "kit/paint/ImageNode.h"

#include "kit/paint/Painting.h"

#include <cmath>

namespace kit {

QSizeF ImageNode::sizeThatFits(const Proposal &proposal) const
{
    // Resizable: takes the proposal; the ideal is the image's own size in points.
    const QSizeF own = m_image.isNull() ? QSizeF() : QSizeF(m_image.size()) / m_image.devicePixelRatio();
    return {proposal.width.valueOr(own.width()), proposal.height.valueOr(own.height())};
}

void ImageNode::paint(PaintContext &context, const Placed &self) const
{
    QPainter &painter = context.painter;
    const QRectF frame = self.frame;
    if (frame.isEmpty())
        return;
    QImage picture = m_image;
    if (picture.isNull() && env->imageProvider && !m_source.isEmpty()) {
        const double scale = std::sqrt(std::abs(painter.transform().determinant()));
        picture = env->imageProvider->image(m_source, frame.size(), scale);
    }
    if (picture.isNull()) {
        painter.fillRect(frame, m_placeholder);
        return;
    }
    const QSizeF pixels = picture.size();
    QSizeF drawn =
        pixels.scaled(frame.size(), m_mode == ContentMode::Fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(frame.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    // A filled image is drawn whole, past its frame on the long side; the
    // pages clip it where it must not show.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

} // namespace kit
