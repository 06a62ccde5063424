#pragma once

#include "devices/DeviceImage.h"
#include "kit/Node.h"
#include "kit/View.h"

// A device image (mask, hull piece, button) stretched to whatever frame it
// gets, without keeping its aspect ratio: hull edges stretch along their
// length and masks cover the whole screen. Its ideal size is the image's size
// in points, never its raster's pixel count.
class DeviceImageNode : public kit::Node {
public:
    explicit DeviceImageNode(DeviceImage image) : m_image(std::move(image)) {}
    QString kindName() const override { return QStringLiteral("DeviceImage"); }
    kit::NodePtr clone() const override { return kit::copyNode(*this); }
    void paint(kit::PaintContext &context, const kit::Placed &self) const override;

protected:
    QSizeF sizeThatFits(const kit::Proposal &proposal) const override;

private:
    DeviceImage m_image;
};

// The view of a stretched device image.
kit::View deviceImage(const DeviceImage &image);
