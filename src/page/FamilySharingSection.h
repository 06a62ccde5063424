#pragma once

#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

// Supports: family sharing, its notice depending on whether the app sells
// in-app purchases, beside the family symbol in the family-sharing gradient.
struct FamilySharingSection {
    bool hasInAppPurchases = false;
    StoreStrings strings{true};

    kit::View view(const PageScope &s) const;

    // The sentence beside the symbol: about shareable purchases when the app
    // sells any, else about the six family members. Every device's page
    // shows the same one.
    static QString notice(const StoreStrings &strings, bool hasInAppPurchases);

    // The family symbol in the family-sharing gradient, in a symbolWidth × symbolHeight box.
    static kit::View symbol(const kit::Font &font, kit::ColorScheme scheme);

    // The family symbol's box, so the texts beside it line up whatever its size.
    static constexpr double symbolWidth = 46;
    static constexpr double symbolHeight = 40;
};
