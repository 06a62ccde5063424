#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace kit {

enum class ContentMode { Fit, Fill };

// Supplies images synchronously while a page is laid out and drawn, and
// hears which ones the page asked for. An image not (yet) available is a null
// QImage and the node shows its placeholder colour. Handed down through the
// environment, so each render (or tile) has its own.
class ImageProvider {
public:
    virtual ~ImageProvider() = default;
    // `pointSize` is the size the image is drawn at; `scale` the device pixels per point.
    virtual QImage image(const QString &source, QSizeF pointSize, double scale) const = 0;
    // A view evaluated under this provider asked for `source`: a still
    // renderer's provider gathers the addresses to load between its passes.
    // May be called from any thread that evaluates a page.
    virtual void request(const QString &source) const {}
};

} // namespace kit
