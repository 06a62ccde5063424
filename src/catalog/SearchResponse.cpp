/*
 * Decodes the answer of a lookup or search from JSON. The results list must be present, but its
 * entries may lack fields, so code that reads them has to test what it needs, as StoreAPI::appRefs
 * does.
 */
#include "catalog/SearchResponse.h"

#include "catalog/JsonReader.h"

bool SearchResponse::Item::decodeFields(JsonObjectReader &in, Item &out)
{
    // No field is required, so an entry of another kind, such as an artist without a trackId,
    // still decodes.
    return in.optional(QLatin1StringView("wrapperType"), out.wrapperType)
           && in.optional(QLatin1StringView("trackId"), out.trackId) && in.optional(QLatin1StringView("trackName"), out.trackName)
           && in.optional(QLatin1StringView("artistName"), out.artistName)
           && in.optional(QLatin1StringView("artistId"), out.artistId)
           && in.optional(QLatin1StringView("artworkUrl100"), out.artworkUrl100)
           && in.optional(QLatin1StringView("kind"), out.kind);
}

Result<SearchResponse, DecodeError> SearchResponse::decode(const QByteArray &json)
{
    return decodeJsonDocument<SearchResponse>(json);
}

bool SearchResponse::decodeFields(JsonObjectReader &in, SearchResponse &out)
{
    return in.required(QLatin1StringView("results"), out.results);
}
