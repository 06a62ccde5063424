#pragma once

#include "kit/Node.h"

#include <QPointF>
#include <vector>

namespace kit {

// A mouse drag that moves a horizontal scroller: a mouse with only a vertical
// wheel has no other way to move a row sideways but Shift. The content
// follows the pointer along the row (the drag's vertical part is dropped),
// and a paged or view-aligned row comes to rest on its nearest page or item
// when the drag ends. Vertical scrollers are left to the wheel, as desktops
// do. Points are in root coordinates.
class ScrollDrag {
public:
    // Takes the drag when a horizontal scroller is among the hits (topmost
    // first; the innermost one takes it); answers whether one did.
    bool begin(const std::vector<const Placed *> &hits);
    // Takes the drag when `point` is on the thumb of a scroller that shows
    // its indicator, of either axis: the content then moves as far as the
    // thumb is dragged times the content's length over the track's, as a
    // desktop scroll bar moves. The point and the pointer's travel reach the
    // scroller through every turn above it, as hit testing maps them, so a
    // turned thumb is taken where it is drawn and follows the pointer.
    bool beginOnThumb(const Placed &root, const std::vector<const Placed *> &hits, QPointF point);
    bool isDragging() const { return m_scroller != 0; }
    // Shows the content moved by `translation` since the drag began, as far
    // as the content reaches.
    void move(const Placed &root, QPointF translation);
    // The last move; then the scroller settles and the drag is over.
    void end(const Placed &root, QPointF translation);

private:
    quint64 m_scroller = 0; // identity of the dragged scroll view
    double m_startOffset = 0;
    // Offset per point of pointer travel along the axis: -1 for content
    // dragged by hand, the scroll bar's ratio for a thumb.
    double m_perPoint = -1;
    // The travel along the scroller's axis per point of the pointer's root
    // travel across and down: (1, 0) for content dragged by hand; for a
    // thumb, the scroller's axis as its turns show it on screen.
    QPointF m_travelPerPoint{1, 0};
};

} // namespace kit
