/*
 * Computes what callers ask of a fetched product: its variants, the media of one variant, its
 * icon, a short reference and its locales. Walks over the platforms go through platformsInOrder,
 * so the first icon found and the first of several equal locales come out the same on each call.
 * Lookups that find nothing return an empty optional or an empty list.
 */
#include "catalog/Product.h"

#include <QSet>
#include <algorithm>

namespace {

// Ordering by Unicode code points (QString's own order is by UTF-16 units,
// which differs for characters beyond the basic plane).
bool codePointLess(const QString &a, const QString &b)
{
    // Whole code points are compared, not surrogate halves: U+1F600 is stored as D83D DE00 and
    // would sort before U+FF01 by units, but 0x1F600 is greater than 0xFF01, so here it comes
    // after.
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

// The platforms in ascending order of their keys, by code points.
QList<const PlatformAttributes *> platformsInOrder(const AppAttributes &attributes)
{
    QStringList keys = attributes.platformAttributes.keys();
    std::stable_sort(keys.begin(), keys.end(), codePointLess);
    // The pointers lead into the map inside attributes, so they hold while that map is neither
    // changed nor destroyed. The keys were read from the same map, hence the lookup below cannot
    // miss.
    QList<const PlatformAttributes *> platforms;
    for (const QString &key : keys)
        platforms.append(&*attributes.platformAttributes.constFind(key));
    return platforms;
}

// The language part of a tag: the first non-empty piece between "-"; a tag
// without one is its own language part.
QString languagePart(const QString &tag)
{
    // "zh-Hant-TW" gives "zh" and "-en" gives "en"; "-" has no piece left and comes back
    // unchanged.
    const QStringList pieces = tag.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? tag : pieces.first();
}

const QString defaultVariantID = QStringLiteral("default/default");

} // namespace

QList<Variant> Product::variants() const
{
    QList<Variant> list;
    // The set answers whether a variant was met on an earlier platform, while the list keeps the
    // order in which variants were found.
    QSet<Variant> seen;
    for (const PlatformAttributes *platform : platformsInOrder(attributes)) {
        const auto &custom = platform->customAttributes;
        if (!custom)
            continue;
        for (auto outer = custom->constBegin(); outer != custom->constEnd(); ++outer) {
            for (auto inner = outer->constBegin(); inner != outer->constEnd(); ++inner) {
                Variant variant{outer.key(), inner.key()};
                if (!seen.contains(variant)) {
                    seen.insert(variant);
                    list.append(std::move(variant));
                }
            }
        }
    }
    // The standard page sorts as the empty text, i.e. first.
    auto sortKey = [](const Variant &v) {
        // Without the blank key, an identifier such as "compact/a" would sort ahead of
        // "default/default".
        const QString id = v.id();
        return id == defaultVariantID ? QString() : id;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const Variant &a, const Variant &b) { return codePointLess(sortKey(a), sortKey(b)); });
    return list;
}

std::optional<MediaSet> Product::media(const QString &platform, const QString &variantID) const
{
    // "a/b/c" is outer "a", inner "b/c"; leading slashes are skipped.
    qsizetype start = 0;
    // For "//a/b/c" start ends at 2 and the slash is found at 3, which gives outer "a" and inner
    // "b/c".
    while (start < variantID.size() && variantID.at(start) == QLatin1Char('/'))
        ++start;
    const qsizetype slash = variantID.indexOf(QLatin1Char('/'), start);
    if (slash < 0)
        return std::nullopt;
    const QString outer = variantID.mid(start, slash - start);
    const QString inner = variantID.mid(slash + 1);
    // "a/" ends here, as its inner part is empty; text without a slash after the leading ones has
    // already returned above.
    if (outer.isEmpty() || inner.isEmpty())
        return std::nullopt;

    const auto platformIt = attributes.platformAttributes.constFind(platform);
    if (platformIt == attributes.platformAttributes.constEnd() || !platformIt->customAttributes)
        return std::nullopt;
    const auto outerIt = platformIt->customAttributes->constFind(outer);
    if (outerIt == platformIt->customAttributes->constEnd())
        return std::nullopt;
    const auto innerIt = outerIt->constFind(inner);
    if (innerIt == outerIt->constEnd())
        return std::nullopt;
    return *innerIt;
}

std::optional<Artwork> Product::iconArtwork() const
{
    const auto ios = attributes.platformAttributes.constFind(QStringLiteral("ios"));
    // An "ios" entry without artwork does not end the search; the walk below then tries the
    // platforms in key order.
    if (ios != attributes.platformAttributes.constEnd() && ios->artwork)
        return ios->artwork;
    for (const PlatformAttributes *platform : platformsInOrder(attributes)) {
        const auto &artwork = platform->artwork;
        if (artwork)
            return artwork;
    }
    return std::nullopt;
}

AppRef Product::appRef() const
{
    AppRef ref;
    ref.id = id;
    ref.name = attributes.name;
    ref.developer = attributes.artistName;
    // iconURL keeps its default both when no platform has artwork and when urlFor yields no
    // address.
    if (const auto icon = iconArtwork()) {
        if (const auto url = icon->urlFor(128, QStringLiteral("png")))
            ref.iconURL = url->toString(QUrl::FullyEncoded);
    }
    const auto &platforms = attributes.platformAttributes;
    // "osx" alone gives true; "ios" and "osx" together give false. StoreAPI::fetchProduct applies
    // the same test when it decides whether to ask again for the Mac.
    ref.isMac = !platforms.contains(QStringLiteral("ios")) && platforms.contains(QStringLiteral("osx"));
    return ref;
}

QList<LocaleInfo> Product::supportedLocales() const
{
    QList<LocaleInfo> list;
    QSet<QString> tags;
    for (const PlatformAttributes *platform : platformsInOrder(attributes)) {
        const auto &locales = platform->supportedLocales;
        if (!locales)
            continue;
        for (const LocaleInfo &locale : *locales) {
            if (tags.contains(locale.tag))
                continue;
            tags.insert(locale.tag);
            list.append(locale);
        }
    }
    return list;
}

bool Product::hasLocalization(const QString &languageTag) const
{
    const QList<LocaleInfo> locales = supportedLocales();
    for (const LocaleInfo &locale : locales) {
        if (locale.tag == languageTag)
            return true;
    }
    // With no exact match, "en-GB" is still satisfied by a locale "en-US", because both reduce to
    // "en"; "EN" is not.
    const QString language = languagePart(languageTag);
    return std::any_of(locales.begin(), locales.end(),
                       [&](const LocaleInfo &locale) { return languagePart(locale.tag) == language; });
}
