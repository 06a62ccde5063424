#pragma once

#include "iphone/PageLayout.h"
#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/PageScope.h"
#include "page/Subpage.h"

#include <functional>

// The scrolling content of the product page on the iPhone and on the Duo
// (folded and unfolded): banner, hero, info strip, What's New, screenshots,
// description, developer, ratings, privacy, accessibility, information,
// family sharing and the developer's other apps. Each section is its own
// type; this one puts them in order with the space above each.
//
// Reads the in-device text size, the colour scheme and the open-address
// action from the environment; keeps the set of opened information rows as
// its one state. The two actions are absent in still renders: then nothing
// reacts to taps.
struct PageContent {
    PageData data;
    PageMetrics metrics;
    std::function<void(int)> openGallery;
    std::function<void(Subpage)> openSubpage;

    kit::View body() const;

private:
    kit::View section(const PageScope &s, PageLayout::Section which) const;
    // What a title opening `page` does on a tap; nothing on a still page.
    std::function<void()> opener(Subpage page) const;
    QString text(const QString &german, const QString &english) const { return data.strings().text(german, english); }
};
