#pragma once

#include "catalog/Product.h"

#include <QString>
#include <optional>

// What a sub-page's own load depends on: the app, the storefront and the
// language it asks in (the requested language, else the one the store
// answered in, else none). When the page's product changes to another key,
// the page's list is cleared and loads again from the start; an answer that
// was asked for under an old key is dropped.
struct LoadKey {
    QString app;
    QString storefront;
    std::optional<QString> language;

    static LoadKey of(const Product &product);
    // One text for the whole key (the pages' task key).
    QString text() const;

    bool operator==(const LoadKey &) const = default;
};
