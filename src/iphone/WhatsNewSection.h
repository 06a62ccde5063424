#pragma once

#include "catalog/VersionInfo.h"
#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

#include <functional>

// What's New: the title (opening the version history), the version with
// its relative date and the release notes folded to three lines.
struct WhatsNewSection {
    VersionInfo version;
    StoreStrings strings{true};
    // The page's content width; the notes take it less both margins.
    double width = 0;
    std::function<void()> openHistory;

    kit::View view(const PageScope &s) const;
};
