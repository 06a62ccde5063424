#pragma once

#include "catalog/PlatformAttributes.h"
#include "catalog/PrivacyInfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class JsonObjectReader;

// The rating summary.
struct UserRating {
    std::optional<double> value; // 0 to 5
    std::optional<qint64> ratingCount;
    // One star first, five stars last; bars are drawn only for five entries.
    std::optional<QList<qint64>> ratingCountList;

    static bool decodeFields(JsonObjectReader &in, UserRating &out);
};

struct AgeRating {
    std::optional<QString> name;

    static bool decodeFields(JsonObjectReader &in, AgeRating &out);
};

struct ChartPosition {
    std::optional<qint64> position;
    std::optional<QString> genreName;

    static bool decodeFields(JsonObjectReader &in, ChartPosition &out);
};

struct DeviceRequirement {
    std::optional<QString> deviceFamily;
    std::optional<QString> requirementString;

    static bool decodeFields(JsonObjectReader &in, DeviceRequirement &out);
};

// The seller's contact data for the information section.
struct SellerInfo {
    std::optional<QString> name;
    std::optional<QString> address;
    std::optional<QString> email;
    std::optional<QString> phoneNumber;
    std::optional<bool> isTrader;
    std::optional<QString> dunsNumber;

    static bool decodeFields(JsonObjectReader &in, SellerInfo &out);
};

// The attributes of one app common to all platforms.
struct AppAttributes {
    QString name;
    std::optional<QString> artistName;
    std::optional<QList<QString>> deviceFamilies;
    std::optional<QString> genreDisplayName;
    std::optional<QString> url;
    std::optional<UserRating> userRating;
    // Per platform key ("ios", "osx", ...); may be empty.
    QMap<QString, PlatformAttributes> platformAttributes;
    std::optional<AgeRating> ageRating;
    std::optional<PrivacyInfo> privacy;
    std::optional<PrivacyInfo> privacyDetails;
    std::optional<QMap<QString, ChartPosition>> chartPositions;
    // Only its presence is read: it shows the family-sharing section.
    std::optional<QString> familyShareEnabledDate;
    std::optional<SellerInfo> sellerInfo;
    std::optional<QMap<QString, DeviceRequirement>> requirementsByDeviceFamily;

    static bool decodeFields(JsonObjectReader &in, AppAttributes &out);
};
