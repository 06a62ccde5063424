#pragma once

#include "kit/View.h"
#include "mac/MacPalette.h"

// The frame of the Mac page's editorial and review cards: the content at the
// top leading corner of a width × 212 card, inset 22 at the sides and 18 at
// top and bottom, on a rounded card fill that is also the background of its
// clamped text. An unfolded text runs on below the card; it is not clipped.
namespace MacCard {

constexpr double height = 212;
constexpr double sideInset = 22;
constexpr double verticalInset = 18;
constexpr double radius = 12;
// Width of a card's clamped text.
inline double textWidth(double width)
{
    return width - 2 * sideInset;
}

kit::View framed(kit::View content, double width, const MacPalette &palette);

} // namespace MacCard
