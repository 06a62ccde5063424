/*
 * A plain value of two strings that can be compared, hashed and filled from a JSON object.
 */
#pragma once

#include <QString>

class JsonObjectReader;

// One locale that an app supports.
struct LocaleInfo {
    QString name;
    QString tag;

    bool operator==(const LocaleInfo &) const = default;
    static bool decodeFields(JsonObjectReader &in, LocaleInfo &out);
};

size_t qHash(const LocaleInfo &locale, size_t seed = 0) noexcept;
