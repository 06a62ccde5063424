/*
 * Fills the attributes of one platform from a JSON object, key by key, in a single chain that
 * stops at the first failure. The type of each field selects the reader for its value, so nested
 * lists, maps and records are decoded by the same call.
 */
#include "catalog/PlatformAttributes.h"

#include "catalog/JsonReader.h"

bool PlatformAttributes::decodeFields(JsonObjectReader &in, PlatformAttributes &out)
{
    // Optional covers only the key itself: a supportedLocales entry without its tag still fails
    // everything, with the path "supportedLocales[0].tag" if it is the first entry. Fields read
    // before a failure stay filled, so the record is usable only when this returns true.
    return in.optional(QLatin1StringView("subtitle"), out.subtitle) && in.optional(QLatin1StringView("artwork"), out.artwork)
           && in.optional(QLatin1StringView("supportedLocales"), out.supportedLocales)
           && in.optional(QLatin1StringView("customAttributes"), out.customAttributes)
           && in.optional(QLatin1StringView("description"), out.description)
           && in.optional(QLatin1StringView("promotionalText"), out.promotionalText)
           && in.optional(QLatin1StringView("versionHistory"), out.versionHistory)
           && in.optional(QLatin1StringView("offers"), out.offers) && in.optional(QLatin1StringView("copyright"), out.copyright)
           && in.optional(QLatin1StringView("languageList"), out.languageList)
           && in.optional(QLatin1StringView("seller"), out.seller)
           && in.optional(QLatin1StringView("privacyPolicyUrl"), out.privacyPolicyUrl)
           && in.optional(QLatin1StringView("supportURLForLanguage"), out.supportURLForLanguage)
           && in.optional(QLatin1StringView("installSizeByDeviceInBytes"), out.installSizeByDeviceInBytes)
           && in.optional(QLatin1StringView("minimumOSVersion"), out.minimumOSVersion)
           && in.optional(QLatin1StringView("hasInAppPurchases"), out.hasInAppPurchases)
           && in.optional(QLatin1StringView("websiteUrl"), out.websiteUrl)
           && in.optional(QLatin1StringView("editorialNotes"), out.editorialNotes)
           && in.optional(QLatin1StringView("editorialBadgeInfo"), out.editorialBadgeInfo);
}
