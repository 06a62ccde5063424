#pragma once

#include "kit/Proposal.h"

#include <QRectF>
#include <optional>

namespace kit {

// The thumb a scroller shows over its content, as overlay scrollers draw it:
// a slim rounded bar along the trailing edge (vertical) or the bottom edge
// (horizontal), as long as the visible share of the content, never shorter
// than `minimumLength`, travelling with the offset. None when nothing scrolls.
struct ScrollIndicator {
    static constexpr double thickness = 5;
    static constexpr double inset = 3; // from the edge and from both ends of the track
    static constexpr double minimumLength = 36;

    // Where a press takes hold of the thumb: the thumb's length, across the
    // edge's last `grabWidth` points, since a 5-point bar is hard to hit.
    static constexpr double grabWidth = 14;

    static std::optional<QRectF> rect(Axis axis, const QRectF &viewport, double contentLength, double offset);
    static std::optional<QRectF> grabArea(Axis axis, const QRectF &viewport, double contentLength, double offset);
    // How far the content scrolls while the thumb is dragged by one point;
    // none when nothing scrolls.
    static std::optional<double> offsetPerPoint(double viewportLength, double contentLength);
};

} // namespace kit
