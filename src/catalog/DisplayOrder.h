#pragma once

#include "catalog/AppRef.h"
#include "catalog/Storefront.h"

#include <QCollator>
#include <QList>
#include <QString>

// The order in which store lists are shown: names compared like file names in
// a file browser (case ignored, digit runs by value) in the interface
// language's locale, equal names in the order the store gave them.
namespace DisplayOrder {

// Numeric, case-insensitive collator for AppLanguage::locale().
QCollator collator();

// The region name of the storefront's code in the interface language
// ("Deutschland" / "Germany"); the store's own name when the locale data has
// none for the code.
QString storefrontName(const Storefront &storefront);

// Stable sorts by storefrontName() and by AppRef::name.
void sortStorefronts(QList<Storefront> &storefronts);
void sortApps(QList<AppRef> &apps);

} // namespace DisplayOrder
