#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/Subpage.h"

#include <QString>
#include <functional>

// The shell every store sub-page opens in: the page's background, the page
// in a vertical scroll view (under a large title on wide layouts), and on top
// the bar with the round back button (see SubpageBar). The opening product
// page passes its own data and metrics, so the sub-page shows the same
// product, store language and device. The back button and the Escape key
// call onBack; the opener animates the slide in and out.
//
// The shell keeps no state; the reviews and developer pages own their loads,
// so each opening starts them afresh and closing ends them.
struct SubpageView {
    Subpage page;
    PageData data;
    PageMetrics metrics;
    std::function<void()> onBack;

    kit::View view() const;

    // The sub-page's title in the store's language; the developer page is
    // titled with the artist name (empty when the catalog has none).
    static QString title(Subpage page, const PageData &data);
    // The page the shell shows for `page`.
    static kit::View pageView(Subpage page, const PageData &data, const PageMetrics &metrics);
};
