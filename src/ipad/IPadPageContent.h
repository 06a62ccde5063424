#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/Subpage.h"

#include <functional>

// The sections of the iPad product page, from the top of the screen, to be
// placed in a vertical scroll view. For now a plain titled screen of the
// screen's height; the sections come later and call openGallery and
// openSubpage when tapped.
struct IPadPageContent {
    PageData data;
    PageMetrics metrics;
    std::function<void(int)> openGallery;
    std::function<void(Subpage)> openSubpage;

    kit::View view() const;
};
