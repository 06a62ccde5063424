#include "kit/Render.h"

#include "kit/Host.h"

#include <QPainter>
#include <cmath>

namespace kit {

QImage renderHost(Host &host, double scale, QColor background)
{
    const QSizeF size = host.rootSize();
    const int width = std::max(1, int(std::ceil(size.width() * scale - 1e-6)));
    const int height = std::max(1, int(std::ceil(size.height() * scale - 1e-6)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(background);
    for (int top = 0; top < height; top += kBandHeight) {
        const int rows = std::min(kBandHeight, height - top);
        // A band shares the big image's memory; its painter sees small coordinates only.
        QImage band(image.scanLine(top), width, rows, image.bytesPerLine(), image.format());
        QPainter painter(&band);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(0, -top);
        painter.scale(scale, scale);
        const QRectF visible(0, top / scale, width / scale, rows / scale);
        host.paint(painter, visible);
    }
    return image;
}

QImage renderView(const View &view, const Proposal &proposal, double scale, Environment env, QColor background)
{
    env.stillRendering = true;
    Host host([view] { return view; });
    host.setEnvironment(env);
    host.layout(proposal);
    return renderHost(host, scale, background);
}

} // namespace kit
