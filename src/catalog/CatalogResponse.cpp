/*
 * Decodes a catalog answer from the outside in: the document, its list of items, then each item's
 * attributes, relationships and views, every level reading its own keys through a decodeFields.
 * Each chain stops at its first failure, which is passed up to decode.
 */
#include "catalog/CatalogResponse.h"

#include "catalog/JsonReader.h"

bool CatalogResponse::Relationship::decodeFields(JsonObjectReader &in, Relationship &out)
{
    return in.optional(QLatin1StringView("data"), out.data);
}

bool CatalogResponse::InAppView::decodeFields(JsonObjectReader &in, InAppView &out)
{
    return in.optional(QLatin1StringView("data"), out.data);
}

bool CatalogResponse::Item::decodeFields(JsonObjectReader &in, Item &out)
{
    // An item without id or attributes is refused, and the whole answer with it.
    return in.required(QLatin1StringView("id"), out.id) && in.optional(QLatin1StringView("href"), out.href)
           && in.required(QLatin1StringView("attributes"), out.attributes)
           && in.optional(QLatin1StringView("relationships"), out.relationships)
           && in.optional(QLatin1StringView("views"), out.views);
}

Result<CatalogResponse, DecodeError> CatalogResponse::decode(const QByteArray &json)
{
    return decodeJsonDocument<CatalogResponse>(json);
}

bool CatalogResponse::decodeFields(JsonObjectReader &in, CatalogResponse &out)
{
    return in.required(QLatin1StringView("data"), out.data);
}
