/*
 * Maps between character indices of a laid-out text and points in its frame. `selectableText`
 * measures every line once into caret stops, and the hit tests, word lookup and highlight
 * rectangles work from those stops without the text engine. Indices count UTF-16 units of the
 * laid-out text, not of the original runs, whose letters may have been upper-cased.
 */
#include "kit/text/TextSelection.h"

#include "kit/layout/FrameLayout.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// One flag per index, plus one for the end of the text. For a letter followed by a surrogate pair
// the size is 3 and the flags at 0, 1 and 3 are set; 2 lies inside the pair. The finder returns -1
// after the last boundary, which ends the loop.
std::vector<bool> clusterStarts(const QString &text)
{
    std::vector<bool> starts(size_t(text.size()) + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = 0; p >= 0; p = finder.toNextBoundary())
        starts[size_t(p)] = true;
    return starts;
}

// Takes the last stop at or before `index`, so an index inside a cluster gets the cluster's left
// edge, and one before the line gets the line's first stop.
double xOf(const SelectableLine &line, int index)
{
    double x = line.stops.empty() ? 0 : line.stops.front().x;
    for (const CaretStop &s : line.stops) {
        if (s.index > index)
            break;
        x = s.x;
    }
    return x;
}

// The line at height `y`; above the text the first, below it the last.
const SelectableLine *lineAt(const SelectableText &text, double y)
{
    // Needs at least one line, since the fallback is `back()`; both callers return early on an
    // empty text.
    for (const SelectableLine &l : text.lines) {
        if (y < l.bottom)
            return &l;
    }
    return &text.lines.back();
}

} // namespace

SelectableText selectableText(const TextEngine &engine, const std::vector<TextRun> &runs, const TextParams &params,
                              const TextLayoutResult &layout, double width)
{
    SelectableText result;
    result.text = layout.text;
    result.width = width;
    const std::vector<bool> starts = clusterStarts(layout.text);
    const double frac = fraction(params.alignment);
    const double kerning = params.kerning * layout.scale;
    std::vector<double> units;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine &line = layout.lines[i];
        SelectableLine out;
        // Clamping keeps 0 <= start <= end <= text size, so the lookups in `starts` below stay in
        // range.
        out.start = std::clamp(line.start, 0, int(layout.text.size()));
        out.end = std::clamp(line.end, out.start, int(layout.text.size()));
        out.top = line.top;
        // A line reaches down to the top of the next, so extra line spacing belongs to the line
        // above it and leaves no gap in hit testing or highlights.
        out.bottom = i + 1 < layout.lines.size() ? layout.lines[i + 1].top : std::max(layout.size.height(), line.top);
        const double x0 = alignOffset(width, line.width, frac);
        out.stops.push_back({out.start, x0});
        // Pieces cover [start, end) in order; a trailing "…" piece comes after.
        int index = out.start;
        for (const TextPiece &piece : line.pieces) {
            if (index >= out.end)
                break;
            // Units at or past the line's end get no stop, which keeps the caret from landing
            // behind the "…".
            const int count = std::min(int(piece.text.size()), out.end - index);
            std::optional<Font> own;
            if (size_t(piece.run) < runs.size())
                own = runs[size_t(piece.run)].font;
            const Font font = own.value_or(params.font).scaled(layout.scale);
            units.assign(size_t(piece.text.size()), 0.0);
            engine.unitAdvances(piece.text, font, kerning, units.data());
            // Starting again from the piece's own position keeps rounding errors from adding up
            // across pieces.
            double x = x0 + piece.x;
            for (int k = 0; k < count; ++k) {
                x += units[size_t(k)];
                const int at = index + k + 1;
                // Every unit's advance counts, but only cluster boundaries and the line's end
                // become stops. With x at 0, advances 8, 6, 6 and a pair in the last two units,
                // the stops are at 0, 8 and 20, with none at 14.
                if (starts[size_t(at)] || at == out.end)
                    out.stops.push_back({at, x});
            }
            index += count;
        }
        result.lines.push_back(std::move(out));
    }
    return result;
}

int textIndexAt(const SelectableText &text, QPointF point)
{
    if (text.lines.empty())
        return 0;
    if (point.y() < text.lines.front().top)
        return text.lines.front().start;
    if (point.y() >= text.lines.back().bottom)
        return text.lines.back().end;
    const SelectableLine *line = lineAt(text, point.y());
    const std::vector<CaretStop> &stops = line->stops;
    // The border between two stops is their midpoint. With stops at 0, 8 and 20 the borders are 4
    // and 14, so x = 5 gives the second stop.
    for (size_t k = 0; k + 1 < stops.size(); ++k) {
        if (point.x() < (stops[k].x + stops[k + 1].x) / 2)
            return stops[k].index;
    }
    return stops.empty() ? line->start : stops.back().index;
}

std::pair<int, int> wordAt(const SelectableText &text, QPointF point)
{
    if (text.lines.empty())
        return {0, 0};
    const SelectableLine &line = *lineAt(text, point.y());
    const std::vector<CaretStop> &stops = line.stops;
    if (stops.size() < 2)
        return {line.start, line.start};
    // The cluster under the point; beside the line, the nearest one.
    size_t k = 0;
    // The bound k + 2 stops at the last cluster's left edge, because the final stop has no
    // character to its right.
    while (k + 2 < stops.size() && point.x() >= stops[k + 1].x)
        ++k;
    const int at = stops[k].index;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.text);
    finder.setPosition(at);
    const qsizetype start = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
    // The search for the start may have moved the finder, so it is set back before looking for the
    // end.
    finder.setPosition(at);
    const qsizetype end = finder.toNextBoundary();
    return {int(std::max<qsizetype>(start, 0)), int(end < 0 ? text.text.size() : end)};
}

std::vector<QRectF> selectionRects(const SelectableText &text, int from, int to)
{
    std::vector<QRectF> rects;
    if (to < from)
        std::swap(from, to);
    if (from == to)
        return rects;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const SelectableLine &line = text.lines[i];
        // The two tests differ on purpose: a selection starting at a line's end still touches it,
        // one ending at a line's start does not. In "ab", line feed, "cd", the range 2 to 3 holds
        // just the line feed and marks the first line from after "b" to the right edge.
        if (from > line.end || to <= line.start)
            continue;
        const bool last = i + 1 == text.lines.size();
        const double left = from < line.start ? 0 : xOf(line, from);
        const double right =
            to > line.end && !last ? std::max(text.width, xOf(line, line.end)) : xOf(line, std::min(to, line.end));
        if (right > left)
            rects.push_back(QRectF(left, line.top, right - left, line.bottom - line.top));
    }
    return rects;
}

QColor selectionColor(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? QColor(10, 132, 255, 96) : QColor(0, 122, 255, 64);
}

} // namespace kit
