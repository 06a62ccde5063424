#include "window/TileSurface.h"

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
}

void TileSurface::setScale(double scale)
{
    if (scale == zoom())
        return;
    m_stale = true;
    setZoom(scale);
}

void TileSurface::paintEvent(QPaintEvent *event)
{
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
        const double scale = zoom();
        m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter page(&m_picture);
        page.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        page.scale(scale, scale);
        host().paint(page, QRectF(QPointF(0, 0), QSizeF(width() / scale, height() / scale)));
        page.end();
        m_stale = false;
        // The layout may just have started an animation: its frames come
        // from the page widget's own painting, from the next paint on.
        if (host().isAnimating())
            update();
    }
    QPainter painter(this);
    painter.drawImage(QRectF(event->rect()), m_picture,
                      QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}
