#pragma once

#include "catalog/Artwork.h"
#include "kit/View.h"
#include "page/PageMetrics.h"

#include <optional>

// The top of the phone page: the banner artwork on its background colour
// with the gap below it, or, without a banner, plain space down to the hero.
struct HeaderSection {
    std::optional<Artwork> banner;
    PageMetrics metrics;

    kit::View view() const;
};
