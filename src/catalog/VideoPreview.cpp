/*
 * Decodes a preview from JSON and hashes the same two fields that equality compares.
 */
#include "catalog/VideoPreview.h"

#include "catalog/JsonReader.h"
#include "catalog/RecordHash.h"

bool VideoPreview::decodeFields(JsonObjectReader &in, VideoPreview &out)
{
    // When the frame fails to decode, && stops and video is not read.
    return in.required(QLatin1StringView("previewFrame"), out.previewFrame) && in.optional(QLatin1StringView("video"), out.video);
}

size_t qHash(const VideoPreview &p, size_t seed) noexcept
{
    return RecordHash::all(seed, p.previewFrame, p.video);
}
