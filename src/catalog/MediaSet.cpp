/*
 * Reads three optional media maps from a JSON object and hashes them together. A missing or null
 * map leaves its field empty, while a malformed entry inside one fails the whole record.
 */
#include "catalog/MediaSet.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool MediaSet::decodeFields(JsonObjectReader &in, MediaSet &out)
{
    return in.optional(QLatin1StringView("customScreenshotsByType"), out.customScreenshotsByType)
           && in.optional(QLatin1StringView("customVideoPreviewsByType"), out.customVideoPreviewsByType)
           && in.optional(QLatin1StringView("customCreativeArtworks"), out.customCreativeArtworks);
}

size_t qHash(const MediaSet &m, size_t seed) noexcept
{
    return RecordHash::all(seed, m.customScreenshotsByType, m.customVideoPreviewsByType, m.customCreativeArtworks);
}
