#pragma once

#include "kit/ImageProvider.h"
#include "kit/Node.h"

#include <QColor>
#include <QImage>

namespace kit {

// An image from the environment's provider (or given directly), filling or
// fitting the proposed size; a placeholder colour while there is none.
class ImageNode : public Node {
public:
    ImageNode(QString source, QImage image, ContentMode mode, QColor placeholder)
        : m_source(std::move(source)), m_image(std::move(image)), m_mode(mode), m_placeholder(placeholder)
    {
    }
    QString kindName() const override { return QStringLiteral("Image"); }
    NodePtr clone() const override { return copyNode(*this); }
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override { return self.frame.contains(point); }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    QString m_source;
    QImage m_image;
    ContentMode m_mode;
    QColor m_placeholder;
};

} // namespace kit
