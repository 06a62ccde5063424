#include "catalog/Offer.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool Offer::decodeFields(JsonObjectReader &in, Offer &out)
{
    return in.optional(QLatin1StringView("type"), out.type)
        && in.optional(QLatin1StringView("price"), out.price)
        && in.optional(QLatin1StringView("priceFormatted"), out.priceFormatted);
}

size_t qHash(const Offer &o, size_t seed) noexcept
{
    return RecordHash::all(seed, o.type, o.price, o.priceFormatted);
}
