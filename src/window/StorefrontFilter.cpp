/*
 * Trims the search text and keeps each storefront with a match in one of three texts; both
 * overloads share one search and differ only in where the country name comes from.
 */
#include "window/StorefrontFilter.h"

#include "catalog/DisplayOrder.h"

namespace StorefrontFilter {
namespace {

// The space category also covers the no-break space.
bool isTrimmed(QChar c)
{
    // Line breaks stay: only blanks (of every width) and tabs go.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

// Blanks inside the text stay: "  New  Zealand " becomes "New  Zealand". A text of blanks alone
// becomes empty.
QString trimmedQuery(const QString &query)
{
    qsizetype begin = 0;
    qsizetype end = query.size();
    while (begin < end && isTrimmed(query.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(query.at(end - 1)))
        --end;
    return query.mid(begin, end - begin);
}

QList<Storefront> filtered(const QList<Storefront> &storefronts, const QString &query,
                           const std::function<QString(const Storefront &)> &countryName)
{
    const QString needle = trimmedQuery(query);
    // An empty search filters nothing and gives the whole list.
    if (needle.isEmpty())
        return storefronts;
    QList<Storefront> hits;
    for (const Storefront &s : storefronts) {
        for (const QString &haystack : {countryName(s), s.id, s.attributes.name}) {
            if (haystack.contains(needle, Qt::CaseInsensitive)) {
                hits << s;
                // One hit is enough; going on could list the same storefront up to three times.
                break;
            }
        }
    }
    return hits;
}

QList<Storefront> filtered(const QList<Storefront> &storefronts, const QString &query)
{
    return filtered(storefronts, query, DisplayOrder::storefrontName);
}

} // namespace StorefrontFilter
