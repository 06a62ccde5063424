/*
 * Reads the single key of each record as optional, and hashes TextBlock over the one field its
 * operator== compares; EditorialBadge has no hash here.
 */
#include "catalog/TextBlock.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool TextBlock::decodeFields(JsonObjectReader &in, TextBlock &out)
{
    return in.optional(QLatin1StringView("standard"), out.standard);
}

size_t qHash(const TextBlock &t, size_t seed) noexcept
{
    return RecordHash::all(seed, t.standard);
}

bool EditorialBadge::decodeFields(JsonObjectReader &in, EditorialBadge &out)
{
    return in.optional(QLatin1StringView("nameForDisplay"), out.nameForDisplay);
}
