#pragma once

#include "catalog/Product.h"
#include "devices/MediaChoice.h"
#include "kit/Animation.h"
#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/Subpage.h"

#include <functional>

// The store's product page for one device screen: picks the page kind
// (Mac, iPad, iPhone and Duo) and draws what surrounds its sections: the
// scroll view with its measured offset, status bar with top buttons or
// compact bar, the iPad's buy bar, the fade under the status bar, the tab
// bar, and the sub-page and gallery overlays the sections open.
//
// With fullLength it is the still page the renderer draws as one picture:
// screen width, natural height, no scroll view, tab bar, fade or overlay.
//
// The colour scheme and the in-device text size come from the environment.
// The offset, the open gallery index and the open sub-page are view state of
// the page's place in the tree.
struct ProductPageView {
    Product product;
    MediaChoice choice;
    bool fullLength = false;

    ProductPageView(Product product, MediaChoice choice, bool fullLength);

    // Rebuilt wherever needed; both are a few look-ups.
    PageData data() const;
    PageMetrics metrics() const;
    // The banner the page shows, if any.
    std::optional<Artwork> banner() const;

    kit::View body() const;
    // The page's sections: the iPad page on the iPad, else the iPhone page.
    kit::View content(std::function<void(int)> openGallery, std::function<void(Subpage)> openSubpage) const;
    // The chrome at the top of the screen (not for the Mac family).
    kit::View chrome(bool scrolled) const;

private:
    kit::View stillPage() const;
    kit::View scrollingPage() const;
};
