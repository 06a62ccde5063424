#include "app/BandedRender.h"

#include "app/PngStream.h"
#include "kit/Host.h"
#include "kit/Render.h"

#include <QImage>
#include <algorithm>

namespace BandedRender {

std::optional<Picture> renderPng(kit::Host &host, double scale, QColor background, int bandRows)
{
    const QSize size = kit::pictureSize(host, scale);
    const int rows = std::clamp(bandRows, 1, kit::kBandHeight);
    QImage buffer(size.width(), std::min(rows, size.height()), QImage::Format_ARGB32_Premultiplied);
    if (buffer.isNull())
        return std::nullopt;
    PngStream stream(size.width(), size.height());
    for (int top = 0; top < size.height(); top += rows) {
        // A view on the buffer's memory (the last band may be shorter): the
        // buffer is its only owner, so painting copies nothing.
        const int height = std::min(rows, size.height() - top);
        QImage band(buffer.bits(), size.width(), height, buffer.bytesPerLine(), buffer.format());
        kit::paintBand(host, band, top, scale, background);
        // Read before it returns: the buffer is free for the next band.
        if (!stream.addRows(band))
            return std::nullopt;
    }
    std::optional<QByteArray> png = stream.finish();
    if (!png)
        return std::nullopt;
    return Picture{std::move(*png), size};
}

} // namespace BandedRender
