/*
 * Fills a related resource from JSON, going down from the item to its attributes and from there to
 * artwork and platforms. The reads are chained with &&, so the first one to return false ends the
 * chain and its false is passed to the caller, with the fields read earlier already filled.
 */
#include "catalog/RelatedItem.h"

#include "catalog/JsonReader.h"

bool RelatedItem::Attributes::EditorialArtwork::decodeFields(JsonObjectReader &in, EditorialArtwork &out)
{
    return in.optional(QLatin1StringView("contentIconTrimmedMonochrome"), out.contentIconTrimmedMonochrome);
}

bool RelatedItem::Attributes::Platform::decodeFields(JsonObjectReader &in, Platform &out)
{
    return in.optional(QLatin1StringView("artwork"), out.artwork) && in.optional(QLatin1StringView("subtitle"), out.subtitle)
           && in.optional(QLatin1StringView("offers"), out.offers);
}

bool RelatedItem::Attributes::decodeFields(JsonObjectReader &in, Attributes &out)
{
    return in.optional(QLatin1StringView("name"), out.name) && in.optional(QLatin1StringView("artistName"), out.artistName)
           && in.optional(QLatin1StringView("editorialArtwork"), out.editorialArtwork)
           && in.optional(QLatin1StringView("platformAttributes"), out.platformAttributes);
}

bool RelatedItem::decodeFields(JsonObjectReader &in, RelatedItem &out)
{
    // The id is the one field a related item cannot do without.
    return in.required(QLatin1StringView("id"), out.id) && in.optional(QLatin1StringView("type"), out.type)
           && in.optional(QLatin1StringView("attributes"), out.attributes);
}
