#pragma once

#include "catalog/Storefront.h"

#include <QList>
#include <QString>
#include <functional>

// The storefront picker's search: the storefronts whose country name (in the
// interface language), code or store name contains the trimmed search text,
// case ignored, in the list's own order.
namespace StorefrontFilter {

// Spaces of every kind and tabs are trimmed, line breaks are not.
QString trimmedQuery(const QString &query);

// `countryName` names a storefront's country in the interface language.
QList<Storefront> filtered(const QList<Storefront> &storefronts, const QString &query,
                           const std::function<QString(const Storefront &)> &countryName);
// With the interface language's country names.
QList<Storefront> filtered(const QList<Storefront> &storefronts, const QString &query);

} // namespace StorefrontFilter
