#pragma once

#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

#include <QString>

// The app's description folded to three lines with a more-label.
struct DescriptionSection {
    QString description;
    StoreStrings strings{true};
    // The page's content width; the text takes it less both margins.
    double width = 0;

    kit::View view(const PageScope &s) const;
};
