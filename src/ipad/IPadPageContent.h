#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/Subpage.h"

#include <functional>

// The content column of the iPad product page, from the top of the screen:
// banner header, hero, info row, What's New, preview strip, devices,
// description, ratings, privacy, accessibility, information, family sharing
// and the developer's other apps, then a clear block. The page shell puts it
// in its scroll view (or draws it full length) and owns everything around.
//
// Reads the in-device text size, the colour scheme and the open-address
// action from the environment; keeps the set of opened information items as
// its one state. Both actions are absent in full-length renders: then
// nothing opens and no pointing hand shows.
struct IPadPageContent {
    PageData data;
    PageMetrics metrics;
    std::function<void(int)> openGallery;
    std::function<void(Subpage)> openSubpage;

    kit::View view() const;
};
