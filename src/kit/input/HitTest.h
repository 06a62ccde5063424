#pragma once

#include "kit/Node.h"

#include <optional>
#include <vector>

namespace kit {

// The placed nodes under a point, from the topmost hit node up to the root.
// Children are tried topmost first (reverse drawing order, z-index); shapes are
// hit by their area, text, images and colours by their frames, gaps only inside
// a content shape; a subtree that disallows hit testing is skipped.
std::vector<const Placed *> hitChain(const Placed &root, QPointF point);

// A point given in root coordinates, in the coordinates `target`'s frame is
// given in: through the inverse transform (offset, rotation, scroll) of every
// node from the root down to the target itself, as hit testing maps it. None
// when `target` is not in the tree below `root`.
std::optional<QPointF> pointIn(const Placed &root, const Placed &target, QPointF point);

} // namespace kit
