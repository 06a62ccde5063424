/*
 * Decodes a locale whose name and tag must both be present, and hashes it over the same two
 * fields.
 */
#include "catalog/LocaleInfo.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool LocaleInfo::decodeFields(JsonObjectReader &in, LocaleInfo &out)
{
    return in.required(QLatin1StringView("name"), out.name) && in.required(QLatin1StringView("tag"), out.tag);
}

size_t qHash(const LocaleInfo &l, size_t seed) noexcept
{
    return RecordHash::all(seed, l.name, l.tag);
}
