#pragma once

#include "catalog/RelatedItem.h"
#include "kit/View.h"
#include "page/StoreStrings.h"

#include <optional>

// One row of the developer's other apps: icon, name and subtitle, and the
// price or get capsule (one line: shrunk to half size, then cut), with a
// separator under every row but a column's last.
struct OtherAppRow {
    RelatedItem app;
    StoreStrings strings{true};
    bool last = false;

    kit::View view() const;

    static constexpr double height = 84;
    // Where the separator starts: under the text, past icon and gap.
    static constexpr double separatorInset = 76;

    // The "ios" platform data, else the first platform listed, else none.
    static std::optional<RelatedItem::Attributes::Platform> platform(const RelatedItem &app);
    // The first buy offer's formatted price when it costs something, else
    // "Laden" / "Get".
    static QString priceLabel(const RelatedItem &app, const StoreStrings &strings);
};
