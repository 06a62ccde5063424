#pragma once

#include "app/CanvasItem.h"
#include "kit/Environment.h"
#include "page/IOSTextSize.h"

#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QWidget>
#include <memory>

class DeliveryBadge;
class QLabel;
class QProgressBar;
class TileSurface;

// One tile of the device stage: the live device (a view-kit host drawing the
// device around the product page, at the stage's scale, so clicks, wheel and
// keys reach the page in its own points), the caption in a comparison and the
// delivery badge. Keeps its page's view state (scroll offset, open sub-page)
// while the same item stays on the stage.
class DeviceTile : public QWidget {
    Q_OBJECT
public:
    // What the tile draws; a change is drawn at the next paint.
    struct Spec {
        CanvasItem item;
        bool bezel = true;
        kit::ColorScheme scheme = kit::ColorScheme::Light;
        IOSTextSize textSize;
        bool comparison = false;
    };
    // Where it stands: its box in the parent (the device area and the room
    // below it), the measured device size, the scale, the height of the row's
    // device area (the devices of a row stand on its bottom).
    struct Geometry {
        QRectF box;
        QSizeF measured;
        double scale = 1;
        double rowHeight = 0;
    };

    explicit DeviceTile(QWidget *parent = nullptr);
    // The height of the longest caption (three lines) in a tile drawn with `font`.
    static double captionLinesHeight(const QFont &font);
    // A new item or look: the page is evaluated again, its view state kept.
    void setSpec(const Spec &spec);
    // A new place or scale. The widget reaches beyond the box by the room
    // the device's drop shadow needs, so the shadow fades out into the
    // stage instead of ending at the box's edges.
    void setLayout(const Geometry &geometry);
    const Spec &spec() const { return *m_spec; }
    // The parts that take clicks (the device, the caption, the badge), in
    // the parent's coordinates: a neighbour's shadow room must not cover them.
    QRegion solidParts() const;

    TileSurface *device() const { return m_device; }
    DeliveryBadge *badge() const { return m_badge; }
    QLabel *caption() const { return m_caption; }

Q_SIGNALS:
    void badgePressed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    std::shared_ptr<Spec> m_spec;
    Geometry m_geometry;
    QRect m_deviceArea; // the device's frame, widget coordinates
    TileSurface *m_device;
    QProgressBar *m_waiting;
    QLabel *m_caption;
    DeliveryBadge *m_badge;
};
