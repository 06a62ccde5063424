#pragma once

#include "kit/Node.h"

#include <vector>

namespace kit {

// The placed nodes under a point, from the topmost hit node up to the root.
// Children are tried topmost first (reverse drawing order, z-index); shapes are
// hit by their area, text, images and colours by their frames, gaps only inside
// a content shape; a subtree that disallows hit testing is skipped.
std::vector<const Placed *> hitChain(const Placed &root, QPointF point);

} // namespace kit
