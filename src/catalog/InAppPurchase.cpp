/*
 * Reads a purchase from JSON, where a missing id fails the purchase, while the attributes and the
 * fields inside them may each be absent.
 */
#include "catalog/InAppPurchase.h"

#include "catalog/JsonReader.h"

bool InAppPurchase::Attributes::decodeFields(JsonObjectReader &in, Attributes &out)
{
    return in.optional(QLatin1StringView("name"), out.name)
           && in.optional(QLatin1StringView("isSubscription"), out.isSubscription)
           && in.optional(QLatin1StringView("offers"), out.offers);
}

bool InAppPurchase::decodeFields(JsonObjectReader &in, InAppPurchase &out)
{
    return in.required(QLatin1StringView("id"), out.id) && in.optional(QLatin1StringView("attributes"), out.attributes);
}
