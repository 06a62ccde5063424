#pragma once

#include "kit/Host.h"
#include "kit/input/Accessibility.h"

#include <QTimer>
#include <QWidget>

namespace kit {

// Shows a host's page in a widget at a zoom factor (points to logical pixels);
// the device pixel ratio is Qt's. Routes mouse, wheel and keys to the host and
// repaints while an animation runs.
class KitWidget : public QWidget {
    Q_OBJECT
public:
    explicit KitWidget(std::function<View()> build, QWidget *parent = nullptr);
    Host &host() { return m_host; }
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The page's accessibility elements at the widget's current size, frames
    // in widget coordinates; kept until the page or its size changes.
    const std::vector<AccessibleElement> &accessibleElements();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    // Lays the page out at the widget's size and zoom and takes its cursor.
    void relayout();
    // An area of the page (root points) in widget pixels, whole pixels around it.
    QRect toWidget(const QRectF &rootArea) const;

private:
    QPointF toRoot(QPointF widgetPoint) const { return widgetPoint / m_zoom; }
    void applyCursor();

    Host m_host;
    double m_zoom = 1;
    QTimer m_frameTimer;  // animation frames
    QTimer m_settleTimer; // paged scrollers snap once the wheel rests
    std::optional<QPointF> m_pressedAt;
    bool m_dragging = false;
    std::optional<std::vector<AccessibleElement>> m_accessible;
    QSizeF m_accessibleFor; // widget size and zoom the elements were made for
    double m_accessibleZoom = 1;
};

} // namespace kit
