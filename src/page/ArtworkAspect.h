#pragma once

#include <QtGlobal>
#include <optional>

// The shape an artwork is laid out with. An artwork's pixel size comes from
// the store, and a size like 1 x 10^12 would make a tile a hair wide or a
// page kilometres tall; layout therefore clamps the ratio to what a real
// screenshot, poster, banner or icon can have. The image address still asks
// for the artwork's own size.
namespace ArtworkAspect {

// From 1:10 (a wide banner) to 10:1 (a tall one); real artworks stay far
// inside, the widest being banners near 4:1.
inline constexpr double kMinHeightPerWidth = 0.1;
inline constexpr double kMaxHeightPerWidth = 10;

// Height per unit of width, clamped to the range above; nothing when a side
// is 0 or less.
std::optional<double> heightPerWidth(qint64 width, qint64 height);

} // namespace ArtworkAspect
