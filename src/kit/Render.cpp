/*
 * Renders a host's laid-out tree to an image. renderView lays a view out in a temporary host, and
 * renderHost sizes the image and paints it band by band; layout must come first, since the size is
 * read from it.
 */
#include "kit/Render.h"

#include "kit/Host.h"

#include <QPainter>
#include <cmath>

namespace kit {

QSize pictureSize(const Host &host, double scale)
{
    const QSizeF size = host.rootSize();
    // The small subtraction absorbs rounding noise: 300.0000001 gives 300 pixels, while 300.5
    // gives 301. An empty layout still gets one pixel.
    return {std::max(1, int(std::ceil(size.width() * scale - 1e-6))), std::max(1, int(std::ceil(size.height() * scale - 1e-6)))};
}

void paintBand(Host &host, QImage &band, int top, double scale, QColor background)
{
    band.fill(background);
    QPainter painter(&band);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Translating before scaling keeps `top` in device pixels: at scale 2 and top 8192, y = 4096
    // lands on the band's row 0.
    painter.translate(0, -top);
    painter.scale(scale, scale);
    const QRectF visible(0, top / scale, band.width() / scale, band.height() / scale);
    host.paint(painter, visible);
}

QImage renderHost(Host &host, double scale, QColor background)
{
    const QSize size = pictureSize(host, scale);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    for (int top = 0; top < size.height(); top += kBandHeight) {
        // A height of 20000 gives bands of 8192, 8192 and 3616 rows.
        const int rows = std::min(kBandHeight, size.height() - top);
        // A band shares the big image's memory; its painter sees small coordinates only.
        QImage band(image.scanLine(top), size.width(), rows, image.bytesPerLine(), image.format());
        paintBand(host, band, top, scale, background);
    }
    return image;
}

void layoutStill(Host &host, const Proposal &proposal, Environment env)
{
    env.staticRendering = true;
    host.setEnvironment(env);
    host.layout(proposal);
}

QImage renderView(const View &view, const Proposal &proposal, double scale, Environment env, QColor background)
{
    Host host([view] { return view; });
    layoutStill(host, proposal, std::move(env));
    return renderHost(host, scale, background);
}

} // namespace kit
