/*
 * Decodes the privacy labels as a tree: types hold purposes and categories, and purposes hold
 * categories of their own. Each level reads its keys and leaves its lists to the decoder of the
 * element type, and the hashes descend through the same levels.
 */
#include "catalog/PrivacyInfo.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool PrivacyInfo::Category::decodeFields(JsonObjectReader &in, Category &out)
{
    return in.optional(QLatin1StringView("dataCategory"), out.dataCategory)
           && in.optional(QLatin1StringView("identifier"), out.identifier)
           && in.optional(QLatin1StringView("dataTypes"), out.dataTypes);
}

bool PrivacyInfo::Purpose::decodeFields(JsonObjectReader &in, Purpose &out)
{
    return in.optional(QLatin1StringView("purpose"), out.purpose) && in.optional(QLatin1StringView("identifier"), out.identifier)
           && in.optional(QLatin1StringView("dataCategories"), out.dataCategories);
}

bool PrivacyInfo::PrivacyType::decodeFields(JsonObjectReader &in, PrivacyType &out)
{
    // The categories can sit directly under the type or inside its purposes; both keys are
    // optional, so either, both or neither may be filled.
    return in.optional(QLatin1StringView("privacyType"), out.privacyType)
           && in.optional(QLatin1StringView("identifier"), out.identifier)
           && in.optional(QLatin1StringView("description"), out.description)
           && in.optional(QLatin1StringView("dataCategories"), out.dataCategories)
           && in.optional(QLatin1StringView("purposes"), out.purposes);
}

bool PrivacyInfo::decodeFields(JsonObjectReader &in, PrivacyInfo &out)
{
    // A wrong type deep inside fails the whole record, with a path such as
    // "privacyTypes[0].purposes[1].identifier".
    return in.optional(QLatin1StringView("privacyTypes"), out.privacyTypes);
}

size_t qHash(const PrivacyInfo::Category &c, size_t seed) noexcept
{
    return RecordHash::all(seed, c.dataCategory, c.identifier, c.dataTypes);
}

size_t qHash(const PrivacyInfo::Purpose &p, size_t seed) noexcept
{
    return RecordHash::all(seed, p.purpose, p.identifier, p.dataCategories);
}

size_t qHash(const PrivacyInfo::PrivacyType &t, size_t seed) noexcept
{
    // A field added to the record joins the defaulted comparison by itself but must be listed here
    // by hand, or records that differ only there share a hash.
    return RecordHash::all(seed, t.privacyType, t.identifier, t.description, t.dataCategories, t.purposes);
}
