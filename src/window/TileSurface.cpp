#include "window/TileSurface.h"

#include "page/RemoteImage.h"

#include <QPaintEvent>
#include <QPainter>

TileSurface::TileSurface(std::function<kit::View()> build, QWidget *parent) : kit::KitWidget(std::move(build), parent)
{
    // Whatever makes the host ask for a repaint makes the picture stale.
    for (std::function<void()> *hook : {&host().onInvalidate, &host().onRepaint}) {
        std::function<void()> widgetUpdate = *hook;
        *hook = [this, widgetUpdate] {
            m_stale = true;
            if (widgetUpdate)
                widgetUpdate();
        };
    }
    host().onRepaintArea = [this](const QRectF &area) {
        const QRect pixels = toWidget(area);
        m_staleAreas += pixels;
        update(pixels);
    };
}

void TileSurface::setScale(double scale)
{
    if (scale == zoom())
        return;
    m_stale = true;
    setZoom(scale);
    followDisplayScale();
}

void TileSurface::followDisplayScale()
{
    // The page's images are decoded for the pixels the tile shows them at;
    // the page is evaluated again only when that asks for other pictures.
    kit::Environment &env = host().environment();
    const double shown = zoom() * devicePixelRatioF();
    const bool otherPictures = env.displayScale <= 0 || RemoteImage::reduction(env.displayScale) != RemoteImage::reduction(shown);
    env.displayScale = shown;
    if (otherPictures)
        host().invalidate();
}

void TileSurface::drawPage(const QRect &area)
{
    const double scale = zoom();
    QPainter page(&m_picture);
    page.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    page.setClipRect(area);
    page.setCompositionMode(QPainter::CompositionMode_Source);
    page.fillRect(area, Qt::transparent);
    page.setCompositionMode(QPainter::CompositionMode_SourceOver);
    page.scale(scale, scale);
    host().paint(page, QRectF(QPointF(area.topLeft()) / scale, QSizeF(area.size()) / scale));
}

void TileSurface::paintEvent(QPaintEvent *event)
{
    followDisplayScale();
    // A running animation is drawn straight to the screen, frame by frame,
    // by the page widget itself (which also keeps its frame timer going).
    if (host().isAnimating()) {
        kit::KitWidget::paintEvent(event);
        m_stale = true;
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_stale || m_picture.size() != pixels) {
        relayout();
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        drawPage(rect());
        m_stale = false;
        // The layout may just have started an animation: its frames come
        // from the page widget's own painting, from the next paint on.
        if (host().isAnimating())
            update();
    } else {
        for (const QRect &area : m_staleAreas)
            drawPage(area);
    }
    m_staleAreas = QRegion();
    QPainter painter(this);
    painter.drawImage(QRectF(event->rect()), m_picture,
                      QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}
