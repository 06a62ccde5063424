/*
 * Decodes a page of reviews from JSON; data must be present, while the next link may be missing.
 */
#include "catalog/ReviewFeed.h"

#include "catalog/JsonReader.h"

Result<ReviewFeed, DecodeError> ReviewFeed::decode(const QByteArray &json)
{
    return decodeJsonDocument<ReviewFeed>(json);
}

bool ReviewFeed::decodeFields(JsonObjectReader &in, ReviewFeed &out)
{
    return in.optional(QLatin1StringView("next"), out.next) && in.required(QLatin1StringView("data"), out.data);
}
