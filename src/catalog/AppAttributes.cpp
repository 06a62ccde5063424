/*
 * Fills the app's attribute structs from JSON objects, one key per field. Each `decodeFields`
 * joins its reads with `&&`, so they run in the written order and the first one that fails ends
 * the chain with false. Fields read before that point may already be set, so `out` is complete
 * only when the result is true.
 */
#include "catalog/AppAttributes.h"

#include "catalog/JsonReader.h"

bool UserRating::decodeFields(JsonObjectReader &in, UserRating &out)
{
    return in.optional(QLatin1StringView("value"), out.value) && in.optional(QLatin1StringView("ratingCount"), out.ratingCount)
           && in.optional(QLatin1StringView("ratingCountList"), out.ratingCountList);
}

bool AgeRating::decodeFields(JsonObjectReader &in, AgeRating &out)
{
    return in.optional(QLatin1StringView("name"), out.name);
}

bool ChartPosition::decodeFields(JsonObjectReader &in, ChartPosition &out)
{
    return in.optional(QLatin1StringView("position"), out.position) && in.optional(QLatin1StringView("genreName"), out.genreName);
}

bool DeviceRequirement::decodeFields(JsonObjectReader &in, DeviceRequirement &out)
{
    return in.optional(QLatin1StringView("deviceFamily"), out.deviceFamily)
           && in.optional(QLatin1StringView("requirementString"), out.requirementString);
}

bool SellerInfo::decodeFields(JsonObjectReader &in, SellerInfo &out)
{
    // A new field needs its own link in this chain; otherwise its key is not read and the field
    // keeps the value it came in with.
    return in.optional(QLatin1StringView("name"), out.name) && in.optional(QLatin1StringView("address"), out.address)
           && in.optional(QLatin1StringView("email"), out.email) && in.optional(QLatin1StringView("phoneNumber"), out.phoneNumber)
           && in.optional(QLatin1StringView("isTrader"), out.isTrader)
           && in.optional(QLatin1StringView("dunsNumber"), out.dunsNumber);
}

bool AppAttributes::decodeFields(JsonObjectReader &in, AppAttributes &out)
{
    // Only `name` and `platformAttributes` are read as required. If reading `name` fails, no other
    // key is tried. If `platformAttributes` fails, the fields from `name` to `userRating` may
    // already be filled, while those from `ageRating` on are untouched.
    return in.required(QLatin1StringView("name"), out.name) && in.optional(QLatin1StringView("artistName"), out.artistName)
           && in.optional(QLatin1StringView("deviceFamilies"), out.deviceFamilies)
           && in.optional(QLatin1StringView("genreDisplayName"), out.genreDisplayName)
           && in.optional(QLatin1StringView("url"), out.url) && in.optional(QLatin1StringView("userRating"), out.userRating)
           && in.required(QLatin1StringView("platformAttributes"), out.platformAttributes)
           && in.optional(QLatin1StringView("ageRating"), out.ageRating) && in.optional(QLatin1StringView("privacy"), out.privacy)
           && in.optional(QLatin1StringView("privacyDetails"), out.privacyDetails)
           && in.optional(QLatin1StringView("chartPositions"), out.chartPositions)
           && in.optional(QLatin1StringView("familyShareEnabledDate"), out.familyShareEnabledDate)
           && in.optional(QLatin1StringView("sellerInfo"), out.sellerInfo)
           && in.optional(QLatin1StringView("requirementsByDeviceFamily"), out.requirementsByDeviceFamily);
}
