/*
 * Turns device configurations into stage geometry in steps: sizes are measured, the largest of
 * them becomes the tile size, fit() finds a scale and column count, and grid() turns those into
 * boxes. A device is then set in its box, and the grid in the canvas. Nothing is kept between
 * calls, so fit() and grid() must be given the same tile and Reserve, or the boxes no longer match
 * the scale that was found.
 */
#include "window/StageLayout.h"

#include "devices/DeviceConfiguration.h"
#include "devices/DeviceMetrics.h"
#include "devices/DeviceOrientation.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace StageLayout {
namespace {

// Zero, negative, infinite and NaN lengths all become 1, so the result can be divided by.
double usable(double length)
{
    return std::isfinite(length) && length > 0 ? length : 1;
}

} // namespace

Reserve reserve(bool comparison)
{
    return comparison ? Reserve{78, 140} : Reserve{40, 0};
}

Reserve reserve(bool comparison, double captionLines, double badgeHeight)
{
    // A comparison with a caption of 48 and a badge of 20 needs 10 + 48 + 4 + 20 = 82 and gets it
    // instead of 78; a single device with the same badge needs 30 and keeps 40.
    Reserve r = reserve(comparison);
    const double caption = comparison ? std::max(captionLines, 0.0) + captionGap : 0;
    const double needed = deviceGap + caption + std::max(badgeHeight, 0.0);
    if (std::isfinite(needed))
        r.captionHeight = std::max(r.captionHeight, std::ceil(needed));
    return r;
}

QSizeF measure(const DeviceConfiguration &config, bool bezel)
{
    const QSizeF portrait = DeviceMetrics::portraitCanvas(config, bezel);
    const bool turned = config.orientation != DeviceOrientation::portrait && config.model.family != DeviceFamily::mac;
    return turned ? portrait.transposed() : portrait;
}

QSizeF largest(const QList<QSizeF> &sizes)
{
    double w = 0;
    double h = 0;
    // Width and height are compared separately and may come from different devices: 400 × 800 and
    // 900 × 300 give 900 × 800.
    for (const QSizeF &s : sizes) {
        if (std::isfinite(s.width()))
            w = std::max(w, s.width());
        if (std::isfinite(s.height()))
            h = std::max(h, s.height());
    }
    return {usable(w), usable(h)};
}

Fit fit(int count, QSizeF tile, QSizeF canvas, const Reserve &r)
{
    const double w = usable(tile.width());
    const double h = usable(tile.height());
    const double availableWidth = canvas.width() - 2 * padding;
    const double availableHeight = canvas.height() - 2 * padding;
    const int n = std::max(count, 0);

    double best = 0;
    int bestColumns = std::max(n, 1);
    // With no items the one round has no columns and no width limit.
    const int lastRows = std::max(n, 1);
    for (int rows = 1; rows <= lastRows; ++rows) {
        // Rounded up, so the last row may be short: 5 items in 2 rows take 3 columns.
        const int columns = n == 0 ? 0 : (n + rows - 1) / rows;
        if (r.minimumColumn * columns + std::max(columns - 1, 0) * spacing > availableWidth)
            continue;
        const double widthScale =
            columns == 0 ? std::numeric_limits<double>::infinity() : (availableWidth - (columns - 1) * spacing) / (columns * w);
        // Captions and gaps keep their size at every scale, so they are taken off before dividing.
        // Two 400 × 800 tiles with captions of 40 in a 1064 × 964 canvas: one row gives min(952 /
        // 800, 860 / 800) = 1.075, two rows 772 / 1600 = 0.48, so one row wins and is clamped to
        // 1.
        const double heightScale = (availableHeight - (rows - 1) * spacing - rows * r.captionHeight) / (rows * h);
        const double candidate = std::min(widthScale, heightScale);
        if (std::isfinite(candidate) && candidate > best) {
            best = candidate;
            bestColumns = std::max(columns, 1);
        }
    }
    // No arrangement had a positive scale: everything goes in one row at the lowest scale, and
    // scrolls() notices the overflow by the grid's size.
    if (best <= 0)
        return {lowestFit, std::max(n, 1)};
    return {std::clamp(best, lowestFit, highestFit), bestColumns};
}

Grid grid(int count, int columns, QSizeF tile, double scale, const Reserve &r)
{
    const int n = std::max(count, 0);
    const int k = std::max(columns, 1);
    const int rows = (n + k - 1) / k;
    const int usedColumns = std::min(n, k);
    Grid g;
    g.columnWidth = std::max(usable(tile.width()) * scale, r.minimumColumn);
    g.rowHeight = usable(tile.height()) * scale;
    const double boxHeight = g.rowHeight + r.captionHeight;
    for (int i = 0; i < n; ++i) {
        const int row = i / k;
        const int column = i % k;
        g.tiles << QRectF(padding + column * (g.columnWidth + spacing), padding + row * (boxHeight + spacing), g.columnWidth,
                          boxHeight);
    }
    const double width = usedColumns * g.columnWidth + std::max(usedColumns - 1, 0) * spacing;
    const double height = rows * boxHeight + std::max(rows - 1, 0) * spacing;
    g.size = QSizeF(width + 2 * padding, height + 2 * padding);
    return g;
}

QRectF deviceFrame(const QRectF &tileBox, QSizeF measured, double rowHeight, double scale)
{
    // Only the device area counts for the height; the caption room below rowHeight stays free.
    const QSizeF scaled = measured * scale;
    return QRectF(tileBox.left() + (tileBox.width() - scaled.width()) / 2, tileBox.top() + rowHeight - scaled.height(),
                  scaled.width(), scaled.height());
}

bool scrolls(double shownScale, double fitScale, QSizeF gridSize, QSizeF canvas)
{
    return shownScale > fitScale + scrollMargin || gridSize.width() > canvas.width() + 0.5
           || gridSize.height() > canvas.height() + 0.5;
}

Placement place(QSizeF gridSize, QSizeF canvas, bool scrolling)
{
    // While scrolling, the content is never smaller than the grid, so the origin cannot turn
    // negative and cut off the first tiles.
    const QSizeF content = scrolling ? gridSize.expandedTo(canvas) : canvas;
    return {content, QPointF((content.width() - gridSize.width()) / 2, (content.height() - gridSize.height()) / 2)};
}

} // namespace StageLayout
