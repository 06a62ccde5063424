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

    static std::optional<QRectF> rect(Axis axis, const QRectF &viewport, double contentLength, double offset);
};

} // namespace kit
