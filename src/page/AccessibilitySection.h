#pragma once

#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

// Accessibility: the notice that the developer has declared nothing yet.
struct AccessibilitySection {
    StoreStrings strings{true};

    kit::View view(const PageScope &s) const;

    // The notice's sentence, ending in the blank before its link; every
    // device's page shows the same one.
    static QString notice(const StoreStrings &strings);
};
