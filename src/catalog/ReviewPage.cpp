/*
 * Decodes a page from JSON bytes, insisting on data but accepting an answer that has no next link.
 */
#include "catalog/ReviewPage.h"

#include "catalog/JsonReader.h"

Result<ReviewPage, DecodeError> ReviewPage::decode(const QByteArray &json)
{
    return decodeJsonDocument<ReviewPage>(json);
}

bool ReviewPage::decodeFields(JsonObjectReader &in, ReviewPage &out)
{
    return in.optional(QLatin1StringView("next"), out.next)
        && in.required(QLatin1StringView("data"), out.data);
}
