/*
 * Measures and draws the current frame of a changing picture. Both steps ask the picture for its
 * frame anew, so a frame arriving between them changes the pixels but not the placed size. A
 * missing picture or frame measures as empty and paints nothing.
 */
#include "kit/paint/LivePictureNode.h"

#include "kit/paint/Painting.h"

namespace kit {

QSizeF LivePictureNode::sizeThatFits(const Proposal &proposal) const
{
    // Resizable, like an image; the ideal is the current frame's size.
    const QImage frame = m_picture ? m_picture->frame() : QImage();
    // A frame of 800 by 600 pixels at ratio 2 is 400 by 300 points.
    const QSizeF own = frame.isNull() ? QSizeF() : QSizeF(frame.size()) / frame.devicePixelRatio();
    return {proposal.width.valueOr(own.width()), proposal.height.valueOr(own.height())};
}

void LivePictureNode::paint(PaintContext &context, const Placed &self) const
{
    const QRectF frame = self.frame;
    const QImage picture = m_picture ? m_picture->frame() : QImage();
    if (frame.isEmpty() || picture.isNull())
        return;
    const QSizeF drawn =
        QSizeF(picture.size())
            .scaled(frame.size(), m_mode == ContentMode::Fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // Centred on the frame. A 400 by 200 picture in a 100 by 100 frame becomes 200 by 100 when
    // filling, with 50 clipped on each side, and 100 by 50 otherwise.
    const QRectF target(frame.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    QPainter &painter = context.painter;
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

View livePicture(std::shared_ptr<LivePicture> picture, ContentMode mode)
{
    return View(std::make_shared<LivePictureNode>(std::move(picture), mode));
}

} // namespace kit
