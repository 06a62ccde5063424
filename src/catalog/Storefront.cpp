/*
 * Decodes the storefront list from JSON, with each record reading its own keys, and hashes the
 * records. Each qHash covers the same fields as its struct's defaulted operator==, so equal values
 * hash alike; it must not take in anything that comparison ignores.
 */
#include "catalog/Storefront.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool Storefront::Attributes::decodeFields(JsonObjectReader &in, Attributes &out)
{
    // The chain stops at the first read that returns false: the keys after it are not read, and
    // `out` may stay partly filled.
    return in.required(QLatin1StringView("name"), out.name)
           && in.required(QLatin1StringView("defaultLanguageTag"), out.defaultLanguageTag)
           && in.required(QLatin1StringView("supportedLanguageTags"), out.supportedLanguageTags);
}

bool Storefront::decodeFields(JsonObjectReader &in, Storefront &out)
{
    return in.required(QLatin1StringView("id"), out.id) && in.required(QLatin1StringView("attributes"), out.attributes);
}

size_t qHash(const Storefront::Attributes &a, size_t seed) noexcept
{
    return RecordHash::all(seed, a.name, a.defaultLanguageTag, a.supportedLanguageTags);
}

size_t qHash(const Storefront &s, size_t seed) noexcept
{
    return RecordHash::all(seed, s.id, s.attributes);
}

Result<StorefrontResponse, DecodeError> StorefrontResponse::decode(const QByteArray &json)
{
    return decodeJsonDocument<StorefrontResponse>(json);
}

bool StorefrontResponse::decodeFields(JsonObjectReader &in, StorefrontResponse &out)
{
    return in.required(QLatin1StringView("data"), out.data);
}
