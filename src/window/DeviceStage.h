#pragma once

#include "kit/Environment.h"
#include "window/StageLayout.h"
#include "window/ZoomGesture.h"

#include <QHash>
#include <QScrollArea>
#include <optional>

class AppModel;
class DeviceTile;

// The canvas's working surface: the canvas items as a grid of live device
// tiles at the largest scale that fits (or the user's zoom), scrolling when
// the grid is larger than the canvas. Ctrl + wheel and a touchpad pinch
// zoom it. Records every new fit scale in the model.
//
// Tiles are child widgets keyed by the item's id, so a page keeps its scroll
// position and open sub-page while its item stays; Qt paints only the tiles
// inside the visible part.
class DeviceStage : public QScrollArea {
    Q_OBJECT
public:
    explicit DeviceStage(AppModel &model, QWidget *parent = nullptr);

    // The window's own look, which pages follow under the appearance "system".
    void setWindowScheme(kit::ColorScheme scheme);

    // Rebuilds the tiles from the model and lays them out again.
    void refresh();

    // What the last layout found (tests and the benchmark read it).
    StageLayout::Fit fit() const { return m_fit; }
    double shownScale() const { return m_shownScale; }
    bool isScrolling() const { return m_scrolling; }
    QList<DeviceTile *> tiles() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void relayout();
    void keepNeighboursReachable();
    bool zoomEvent(QEvent *event);
    QSizeF canvas() const;

    AppModel &m_model;
    QWidget *m_content;
    QHash<QString, DeviceTile *> m_tiles;
    QStringList m_order;
    QList<QSizeF> m_measured;
    kit::ColorScheme m_windowScheme = kit::ColorScheme::Light;
    StageLayout::Fit m_fit;
    std::optional<double> m_recordedFit;
    double m_shownScale = 1;
    bool m_scrolling = false;
    PinchTracker m_pinch;
    double m_pinchMagnification = 1;
};
