#pragma once

#include "catalog/Result.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QList>
#include <QString>

class JsonObjectReader;

// One store country. Every key is required; identified by its id, the
// lower-case country code ("de", "us").
struct Storefront {
    struct Attributes {
        QString name;
        QString defaultLanguageTag;
        QList<QString> supportedLanguageTags; // in the store's order

        bool operator==(const Attributes &) const = default;
        static bool decodeFields(JsonObjectReader &in, Attributes &out);
    };

    QString id;
    Attributes attributes;

    bool operator==(const Storefront &) const = default;
    static bool decodeFields(JsonObjectReader &in, Storefront &out);
};

size_t qHash(const Storefront::Attributes &attributes, size_t seed = 0) noexcept;
size_t qHash(const Storefront &storefront, size_t seed = 0) noexcept;

// The answer of the storefront list, in the service's order.
struct StorefrontResponse {
    QList<Storefront> data;

    static Result<StorefrontResponse, DecodeError> decode(const QByteArray &json);
    static bool decodeFields(JsonObjectReader &in, StorefrontResponse &out);
};
