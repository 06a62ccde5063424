#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

struct DeviceConfiguration;

// The arithmetic of the device stage: how large every device may be drawn so
// that the whole grid of tiles fits the canvas, where each tile stands, and
// whether the grid scrolls. Pure functions over plain numbers; the stage
// widget only places what these give.
namespace StageLayout {

inline constexpr double spacing = 48; // between columns and between rows
inline constexpr double padding = 32; // around the grid
inline constexpr double lowestFit = 0.05;
inline constexpr double highestFit = 1;
// How far the shown scale may exceed the fit scale before the stage scrolls.
inline constexpr double scrollMargin = 0.001;
inline constexpr double deviceGap = 10; // device to caption or badge
inline constexpr double captionGap = 4; // caption to badge

// Reserved below every row of devices, and the narrowest column: a comparison
// shows a caption of up to three lines above its badge.
struct Reserve {
    double captionHeight;
    double minimumColumn;
};
// The fixed room: 40 below a device, 78 in a comparison.
Reserve reserve(bool comparison);
// The room the parts below a device need in the window's fonts (the gap, in
// a comparison a caption of `captionLines` height and its gap, the badge),
// never less than the fixed room: the fixed numbers assume narrower fonts.
Reserve reserve(bool comparison, double captionLines, double badgeHeight);

// The size a configuration's device takes on the stage: the portrait outer
// size (with or without the hull), width and height exchanged in landscape
// except on a Mac.
QSizeF measure(const DeviceConfiguration &config, bool bezel);

// The largest width and largest height among the measured sizes. One point
// stands in for a missing or empty measure, so no later division is by zero.
QSizeF largest(const QList<QSizeF> &sizes);

struct Fit {
    double scale = lowestFit;
    int columns = 1;
    bool operator==(const Fit &) const = default;
};

// The largest scale (between 0.05 and 1) at which `count` tiles of at most
// `tile` points fit `canvas`, trying one row, two rows, … and keeping the
// earliest best; with the number of columns that gave it.
Fit fit(int count, QSizeF tile, QSizeF canvas, const Reserve &reserve);

// Where the tiles stand at a scale: the column width, every tile's box
// (device area h × scale plus the reserved caption height) and the padded
// grid's size. Boxes are relative to the padded grid's top-left corner.
struct Grid {
    double columnWidth = 0;
    double rowHeight = 0; // the device area alone: h × scale
    QSizeF size;          // padding included
    QList<QRectF> tiles;  // one per item, row by row
};
Grid grid(int count, int columns, QSizeF tile, double scale, const Reserve &reserve);

// The frame of a device of `measured` points within its tile box: scaled,
// centred across the column and standing on the bottom of the device area,
// so every device of a row stands on one line.
QRectF deviceFrame(const QRectF &tileBox, QSizeF measured, double rowHeight, double scale);

// Whether the stage scrolls: the shown scale lies above the fit scale, or the
// grid does not fit the canvas at all (a canvas too small for any layout
// still lets the user reach every tile).
bool scrolls(double shownScale, double fitScale, QSizeF gridSize, QSizeF canvas);

// Where the padded grid stands inside the stage: centred in the canvas, and
// in a scrolling stage inside content of at least the canvas's size.
struct Placement {
    QSizeF content;
    QPointF gridOrigin;
};
Placement place(QSizeF gridSize, QSizeF canvas, bool scrolling);

} // namespace StageLayout
