/*
 * Declares a tree of value records for privacy labels, each able to decode itself from a JSON
 * object. The nested records compare and hash by content, lists included, while the outer record
 * offers decoding only.
 */
#pragma once

#include <QList>
#include <QString>
#include <optional>

class JsonObjectReader;

// The privacy labels of an app. The three nested records are equatable and
// hashable over all their fields: the privacy views identify rows by value.
struct PrivacyInfo {
    // Defined first because both records below hold lists of it by value.
    struct Category {
        std::optional<QString> dataCategory;
        std::optional<QString> identifier;
        std::optional<QList<QString>> dataTypes;

        // Compares member by member: lists must match in order, and an absent list differs from an
        // empty one.
        bool operator==(const Category &) const = default;
        static bool decodeFields(JsonObjectReader &in, Category &out);
    };

    struct Purpose {
        std::optional<QString> purpose;
        std::optional<QString> identifier;
        std::optional<QList<Category>> dataCategories;

        bool operator==(const Purpose &) const = default;
        static bool decodeFields(JsonObjectReader &in, Purpose &out);
    };

    struct PrivacyType {
        std::optional<QString> privacyType;
        std::optional<QString> identifier; // e.g. "DATA_LINKED_TO_YOU"
        std::optional<QString> description;
        std::optional<QList<Category>> dataCategories;
        std::optional<QList<Purpose>> purposes;

        bool operator==(const PrivacyType &) const = default;
        static bool decodeFields(JsonObjectReader &in, PrivacyType &out);
    };

    // Empty when the key is missing or null, which stays distinct from a list without elements.
    std::optional<QList<PrivacyType>> privacyTypes;

    static bool decodeFields(JsonObjectReader &in, PrivacyInfo &out);
};

// These are free functions beside the outer record, so Qt's hash containers find them by argument
// type.
size_t qHash(const PrivacyInfo::Category &category, size_t seed = 0) noexcept;
size_t qHash(const PrivacyInfo::Purpose &purpose, size_t seed = 0) noexcept;
size_t qHash(const PrivacyInfo::PrivacyType &type, size_t seed = 0) noexcept;
