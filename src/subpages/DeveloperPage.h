#pragma once

#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"

// The sub-page titled with the developer's name: every app of the developer
// in sections per device family, loaded when the page comes on screen (see
// DeveloperAppsLoader). While loading a spinner, after a failure one line.
struct DeveloperPage {
    PageData data;
    PageMetrics metrics;

    kit::View view() const;

    static constexpr double headingTop = 14;
    static constexpr double headingBottom = 4;
    static constexpr double spinnerPadding = 30;
};
