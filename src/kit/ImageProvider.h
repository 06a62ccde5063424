#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace kit {

enum class ContentMode { Fit, Fill };

// Supplies images synchronously while a page is laid out and drawn. The image
// cache implements it; an image not (yet) available is a null QImage and the
// node shows its placeholder colour.
class ImageProvider
{
public:
    virtual ~ImageProvider() = default;
    // `pointSize` is the size the image is drawn at; `scale` the device pixels per point.
    virtual QImage image(const QString &source, QSizeF pointSize, double scale) const = 0;
};

} // namespace kit
