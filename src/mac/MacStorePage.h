#pragma once

#include "catalog/Product.h"
#include "devices/MediaChoice.h"
#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"

#include <QRectF>
#include <QSizeF>

// The product page of the Mac family as the store's Mac window shows it:
// the store sidebar on the left and, beside it, the page area in which the
// content scrolls under the top bar, sub-pages slide in and the media
// gallery opens. Sub-pages and the gallery cover the page area only; the
// sidebar stays beside them.
//
// With fullLength it is the still page for renders: the sidebar as tall as
// the content, the content 62 points from the top, no scroll view, top bar
// or overlay, and no review request.
//
// The scroll offset, the open gallery index and the open sub-page are view
// state of the page's place in the tree.
struct MacStorePage {
    Product product;
    MediaChoice choice;
    bool fullLength = false;

    kit::View view() const;

    PageData data() const;
    // The Mac page never counts a banner, whatever the media hold.
    PageMetrics metrics() const;

    static constexpr double sidebarWidth = 220;
    static constexpr double contentTop = 62;
    static constexpr double compactThreshold = 150;

    // Strictly past the threshold: an offset of exactly 150 keeps the full bar.
    static bool isCompact(double offset) { return offset > compactThreshold; }
    // The page area of a screen: right of the sidebar, the full height.
    static QRectF pageArea(QSizeF screen);

private:
    kit::View stillPage() const;
    kit::View window() const;
};
