#include "catalog/DisplayOrder.h"

#include "catalog/AppLanguage.h"

#include <QLocale>
#include <algorithm>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace DisplayOrder {

namespace {

// Sorts `items` by a name worked out once per item: the same order as
// comparing the names afresh every time, without the repeated locale lookups.
template <typename T, typename NameOf> void stableSortByName(QList<T> &items, NameOf nameOf)
{
    const QCollator order = collator();
    QList<std::pair<QString, T>> keyed;
    keyed.reserve(items.size());
    for (T &item : items)
        keyed.append({nameOf(item), std::move(item)});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto &a, const auto &b) { return order.compare(a.first, b.first) < 0; });
    items.clear();
    for (auto &entry : keyed)
        items.append(std::move(entry.second));
}

} // namespace

QCollator collator()
{
    QCollator order{QLocale(AppLanguage::locale())};
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    return order;
}

QString storefrontName(const Storefront &storefront)
{
    const QByteArray code = storefront.id.toUpper().toUtf8();
    const icu::Locale region("", code.constData());
    icu::UnicodeString name;
    region.getDisplayCountry(icu::Locale(AppLanguage::locale().toUtf8().constData()), name);
    const QString result = QString::fromUtf16(reinterpret_cast<const char16_t *>(name.getBuffer()), name.length());
    // ICU hands back the code itself when its data has no name for it.
    if (result.isEmpty() || result == QString::fromUtf8(code))
        return storefront.attributes.name;
    return result;
}

void sortStorefronts(QList<Storefront> &storefronts)
{
    stableSortByName(storefronts, [](const Storefront &s) { return storefrontName(s); });
}

void sortApps(QList<AppRef> &apps)
{
    stableSortByName(apps, [](const AppRef &a) { return a.name; });
}

} // namespace DisplayOrder
