/*
 * Turns the optional fields of one product into plain answers for a page, with a fallback or an
 * empty result wherever the catalog is silent. Answers that depend on the device's platform go
 * through platform(), so a choice without a platform key leads them to their fallbacks. Others,
 * such as the genre icon, the families and the developer's other apps, read the product directly
 * and are the same for every choice. Nothing is changed after construction, so the methods can be
 * called in any order.
 */
#include "page/PageData.h"

#include "catalog/AppLanguage.h"
#include "devices/AppleDeviceLibrary.h"
#include "page/ByteCountFormat.h"

#include <algorithm>

namespace {

const QString standardVariant = QStringLiteral("default/default");

} // namespace

PageData::PageData(Product product, MediaChoice choice, StoreStrings strings)
    : m_product(std::move(product)), m_choice(std::move(choice)), m_strings(strings)
{
}

// The strings are picked from m_product, not from the parameter, which has already been moved from
// by then. This relies on m_product being declared before m_strings in the class, because members
// are initialised in declaration order.
PageData::PageData(Product product, MediaChoice choice)
    : m_product(std::move(product)), m_choice(std::move(choice)), m_strings(StoreStrings::forProduct(m_product))
{
}

const PlatformAttributes *PageData::platform() const
{
    if (!m_choice.platformKey)
        return nullptr;
    const auto &platforms = m_product.attributes.platformAttributes;
    // The lookup goes through a const reference and constFind, so the map is not detached and the
    // address returned is that of the element held in m_product.
    const auto it = platforms.constFind(*m_choice.platformKey);
    return it == platforms.constEnd() ? nullptr : &*it;
}

std::optional<VersionInfo> PageData::latestVersion() const
{
    const PlatformAttributes *attributes = platform();
    // The checks run from the outside in: pointer, optional, then emptiness, since first() must
    // not be called on an empty list.
    if (!attributes || !attributes->versionHistory || attributes->versionHistory->isEmpty())
        return std::nullopt;
    // Nothing is sorted here: the first entry counts as the latest, so the history has to arrive
    // newest first.
    return attributes->versionHistory->first();
}

std::optional<Artwork> PageData::banner() const
{
    if (!m_choice.platformKey)
        return std::nullopt;
    // The platform comes from the choice but the variant is fixed, so changing the variant of the
    // choice leaves the banner as it is.
    const std::optional<MediaSet> media = m_product.media(*m_choice.platformKey, standardVariant);
    if (!media || !media->customCreativeArtworks)
        return std::nullopt;
    const auto it = media->customCreativeArtworks->constFind(QStringLiteral("ppUber"));
    if (it == media->customCreativeArtworks->constEnd())
        return std::nullopt;
    return *it;
}

QString PageData::buttonTitle() const
{
    const QString free = m_strings.text(QStringLiteral("Laden"), QStringLiteral("Get"));
    const PlatformAttributes *attributes = platform();
    if (!attributes || !attributes->offers)
        return free;
    // Offers of another type, or with no type, are skipped. With a "buy" offer at price 0 followed
    // by one at 4.99, the loop ends at the first and gives the free caption. A price above 0
    // without formatted text also gives the free caption, since no price is formatted here.
    for (const Offer &offer : *attributes->offers) {
        if (!offer.type || *offer.type != QLatin1String("buy"))
            continue;
        // Only the first "buy" offer counts, priced or not.
        if (offer.price && *offer.price > 0 && offer.priceFormatted)
            return *offer.priceFormatted;
        return free;
    }
    return free;
}

std::optional<Artwork> PageData::genreIcon() const
{
    const auto it = m_product.relationships.constFind(QStringLiteral("genres"));
    if (it == m_product.relationships.constEnd() || !it->data || it->data->isEmpty())
        return std::nullopt;
    // Only the first genre is asked. If it has no artwork the result is empty, even when a later
    // genre has some.
    const RelatedItem &genre = it->data->first();
    if (!genre.attributes || !genre.attributes->editorialArtwork)
        return std::nullopt;
    return genre.attributes->editorialArtwork->contentIconTrimmedMonochrome;
}

QStringList PageData::languages() const
{
    const PlatformAttributes *attributes = platform();
    if (!attributes || !attributes->languageList)
        return {};
    return *attributes->languageList;
}

std::optional<QString> PageData::sizeText() const
{
    return sizeText(AppleDeviceLibrary::shared());
}

std::optional<QString> PageData::sizeText(AppleDeviceLibrary &library) const
{
    const PlatformAttributes *attributes = platform();
    if (!attributes || !attributes->installSizeByDeviceInBytes)
        return std::nullopt;
    // The model in the choice is turned into an identifier by the library. If it has none, or the
    // size map doesn't list it, installBytes() falls back to the largest size.
    const std::optional<qint64> bytes =
        installBytes(*attributes->installSizeByDeviceInBytes, library.device(m_choice.config.model).modelIdentifier);
    if (!bytes)
        return std::nullopt;
    // The byte count follows the program's own language (the stand-in for
    // the system locale), not the store's.
    return formatByteCount(*bytes, AppLanguage::isGerman() ? ByteCountLanguage::german : ByteCountLanguage::english);
}

std::optional<qint64> PageData::installBytes(const QMap<QString, qint64> &sizes, const std::optional<QString> &modelIdentifier)
{
    // max_element returns the end iterator for an empty map, which must not be dereferenced, so
    // this case leaves first.
    if (sizes.isEmpty())
        return std::nullopt;
    if (modelIdentifier) {
        const auto it = sizes.constFind(*modelIdentifier);
        if (it != sizes.constEnd())
            return *it;
    }
    // Iterating a QMap yields its values, so sizes are compared and not identifiers. With A at 100
    // and B at 250, a device A gets 100, while an unlisted device C or no identifier gets 250.
    return *std::max_element(sizes.cbegin(), sizes.cend());
}

QList<PageData::Family> PageData::families() const
{
    struct Entry {
        const char *catalog;
        const char *name;
        const char *symbol;
    };
    static constexpr Entry table[] = {
        {"iphone", "iPhone", "iphone"},  {"ipad", "iPad", "ipad"},
        {"mac", "Mac", "macbook"},       {"watch", "Apple Watch", "applewatch"},
        {"tvos", "Apple TV", "appletv"}, {"realityDevice", "Apple Vision Pro", "visionpro"},
    };
    QList<Family> result;
    if (!m_product.attributes.deviceFamilies)
        return result;
    // The result keeps the product's order and its repeats. An entry must match the table exactly,
    // including case; one that matches nothing is dropped, so the result can be shorter than the
    // list.
    for (const QString &entry : *m_product.attributes.deviceFamilies) {
        for (const Entry &known : table) {
            if (entry == QLatin1String(known.catalog)) {
                result.append({QString::fromLatin1(known.name), QString::fromLatin1(known.symbol)});
                break;
            }
        }
    }
    return result;
}

std::optional<QString> PageData::description() const
{
    const PlatformAttributes *attributes = platform();
    if (!attributes)
        return std::nullopt;
    // Absent and empty texts are both left out, so the line break appears only between two real
    // texts and never at the start or end.
    QStringList parts;
    if (attributes->promotionalText && !attributes->promotionalText->isEmpty())
        parts.append(*attributes->promotionalText);
    if (attributes->description && attributes->description->standard && !attributes->description->standard->isEmpty())
        parts.append(*attributes->description->standard);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1Char('\n'));
}

QString PageData::seller() const
{
    // Only an absent seller falls back to the artist name; a seller that is present but empty is
    // returned as it is.
    if (const PlatformAttributes *attributes = platform(); attributes && attributes->seller)
        return *attributes->seller;
    return m_product.attributes.artistName.value_or(QString());
}

bool PageData::hasInAppPurchases() const
{
    // Only a flag that is present and true settles the question. A false or absent flag still
    // leaves the answer to the product's own purchase list.
    if (const PlatformAttributes *attributes = platform();
        attributes && attributes->hasInAppPurchases && *attributes->hasInAppPurchases)
        return true;
    return !m_product.inAppPurchases.isEmpty();
}

QList<RelatedItem> PageData::otherApps() const
{
    const auto it = m_product.relationships.constFind(QStringLiteral("developer-other-apps"));
    if (it == m_product.relationships.constEnd() || !it->data)
        return {};
    return *it->data;
}
