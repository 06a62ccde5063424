#pragma once

#include "catalog/PrivacyInfo.h"
#include "ipad/PadScope.h"
#include "kit/View.h"

namespace kit {
class TextEngine;
}

// App privacy: the introduction naming the seller (a tap opens the privacy
// policy), one card per privacy type in the column grid, and a footer. The
// title opens the privacy page.
struct PadPrivacySection {
    kit::View view(const PadScope &s) const;

    // A privacy card listing its categories `columns` to a row; `rows` is what
    // the tallest card of the grid needs.
    static kit::View privacyCard(const PadScope &s, const PrivacyInfo::PrivacyType &type, int rows, int columns);
    // The most categories (up to three) of `type` that stand side by side without a name cut.
    static int categoryColumns(const PadScope &s, const PrivacyInfo::PrivacyType &type, const kit::TextEngine &engine);
};
