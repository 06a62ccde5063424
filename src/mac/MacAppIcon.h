#pragma once

#include "catalog/Artwork.h"
#include "kit/View.h"

#include <optional>

// The app icon of the Mac page. A Mac app's icon is drawn as delivered, from
// its PNG rendition, without mask or outline, so it shows its own shape and
// transparency; any other icon is the rounded iOS icon.
struct MacAppIcon {
    std::optional<Artwork> artwork;
    double size = 114;
    bool isMac = false;

    kit::View view() const;
};
