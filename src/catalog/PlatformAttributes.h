#pragma once

#include "catalog/Artwork.h"
#include "catalog/LocaleInfo.h"
#include "catalog/MediaSet.h"
#include "catalog/Offer.h"
#include "catalog/TextBlock.h"
#include "catalog/VersionInfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class JsonObjectReader;

// The attributes of an app on one platform ("ios", "osx", ...). Every key is
// optional; key names are matched exactly as the store spells them.
struct PlatformAttributes {
    std::optional<QString> subtitle;
    std::optional<Artwork> artwork;
    std::optional<QList<LocaleInfo>> supportedLocales;
    // Outer key, then inner key: "default"/"default" is the standard page.
    std::optional<QMap<QString, QMap<QString, MediaSet>>> customAttributes;
    std::optional<TextBlock> description;
    std::optional<QString> promotionalText;
    std::optional<QList<VersionInfo>> versionHistory;
    std::optional<QList<Offer>> offers;
    std::optional<QString> copyright;
    std::optional<QList<QString>> languageList;
    std::optional<QString> seller;
    std::optional<QString> privacyPolicyUrl;
    std::optional<QString> supportURLForLanguage;
    std::optional<QMap<QString, qint64>> installSizeByDeviceInBytes;
    std::optional<QString> minimumOSVersion;
    std::optional<bool> hasInAppPurchases;
    std::optional<QString> websiteUrl;
    std::optional<TextBlock> editorialNotes;
    std::optional<EditorialBadge> editorialBadgeInfo;

    static bool decodeFields(JsonObjectReader &in, PlatformAttributes &out);
};
