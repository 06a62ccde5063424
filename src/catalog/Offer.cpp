/*
 * Decodes a price offer, hashes it, and picks the price text to show from a list of offers.
 */
#include "catalog/Offer.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool Offer::decodeFields(JsonObjectReader &in, Offer &out)
{
    return in.optional(QLatin1StringView("type"), out.type) && in.optional(QLatin1StringView("price"), out.price)
           && in.optional(QLatin1StringView("priceFormatted"), out.priceFormatted);
}

std::optional<QString> Offer::paidPrice(const QList<Offer> &offers)
{
    for (const Offer &offer : offers) {
        // An offer without a type compares unequal to the text and is skipped too.
        if (offer.type != QLatin1String("buy"))
            continue;
        if (offer.price && *offer.price > 0)
            return offer.priceFormatted;
        // A first buy offer at 0 ends the search, even if a later one costs 4.99.
        return std::nullopt;
    }
    return std::nullopt;
}

size_t qHash(const Offer &o, size_t seed) noexcept
{
    return RecordHash::all(seed, o.type, o.price, o.priceFormatted);
}
