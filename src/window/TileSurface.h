#pragma once

#include "kitwidgets/KitWidget.h"

#include <QImage>

// A device tile's live page that keeps its last picture: the page is drawn
// again only when it changed (a new evaluation, a selection, an animation
// frame, a new size or scale). Repainting the stage for any other reason
// (the window exposed, the stage scrolled, another tile changed) copies the
// picture instead of drawing every page anew. A live picture's new frame (a
// playing video) draws that picture's area of the page again, nothing else.
class TileSurface : public kit::KitWidget {
    Q_OBJECT
public:
    explicit TileSurface(std::function<kit::View()> build, QWidget *parent = nullptr);

    // The tile's scale (points to logical pixels).
    void setScale(double scale);
    // Forgets the picture, so the next paint draws the page (the benchmark's
    // cold repaint).
    void discardPicture() { m_stale = true; }
    bool hasFreshPicture() const { return !m_stale; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawPage(const QRect &area);
    // Tells the page the device pixels per point it is shown at.
    void followDisplayScale();

    QImage m_picture;
    bool m_stale = true;
    QRegion m_staleAreas; // widget pixels to draw again when the rest is fresh
};
