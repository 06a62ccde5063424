#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"
#include "page/Subpage.h"

#include <QString>
#include <functional>

// A store sub-page pushed over the product page: a full screen with its own
// top bar and back button. For now a plain titled screen; the sections of
// each sub-page come later. The back button and the Escape key call onBack.
struct SubpageView {
    Subpage page;
    PageData data;
    PageMetrics metrics;
    std::function<void()> onBack;

    kit::View view() const;

    // The sub-page's title in the store's language.
    static QString title(Subpage page, const PageData &data);
};
