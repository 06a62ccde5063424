#pragma once

#include "catalog/Artwork.h"
#include "kit/View.h"

#include <optional>

// An app icon as the store draws it on iOS: the artwork filled into a
// size × size square with continuous corners and a hairline outline.
struct AppIconView {
    std::optional<Artwork> artwork;
    double size = 64;

    kit::View view() const;

    static double cornerRadius(double size) { return 0.2237 * size; }
};
