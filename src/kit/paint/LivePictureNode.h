#pragma once

#include "kit/LivePicture.h"
#include "kit/Node.h"

namespace kit {

// Shows the newest frame of a live picture, filling or fitting its frame and
// never drawing beyond it (so a new frame repaints that frame alone);
// nothing while there is no frame yet.
class LivePictureNode : public Node {
public:
    LivePictureNode(std::shared_ptr<LivePicture> picture, ContentMode mode) : m_picture(std::move(picture)), m_mode(mode) {}
    QString kindName() const override { return QStringLiteral("LivePicture"); }
    NodePtr clone() const override { return copyNode(*this); }
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override { return self.frame.contains(point); }
    const std::shared_ptr<LivePicture> &picture() const { return m_picture; }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    std::shared_ptr<LivePicture> m_picture;
    ContentMode m_mode;
};

} // namespace kit
