#pragma once

#include "catalog/AppAttributes.h"
#include "catalog/InAppPurchase.h"
#include "catalog/RelatedItem.h"
#include "catalog/Result.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class JsonObjectReader;

// The envelope of every catalog answer for one app or a batch of apps.
struct CatalogResponse {
    // One named relationship ("genres", "developer-other-apps", "developer").
    struct Relationship {
        std::optional<QList<RelatedItem>> data;

        static bool decodeFields(JsonObjectReader &in, Relationship &out);
    };

    // One named view ("top-in-app-purchasables").
    struct InAppView {
        std::optional<QList<InAppPurchase>> data;

        static bool decodeFields(JsonObjectReader &in, InAppView &out);
    };

    // One app resource.
    struct Item {
        QString id;
        // Address path with a query; its "l" item names the answered language.
        std::optional<QString> href;
        AppAttributes attributes;
        std::optional<QMap<QString, Relationship>> relationships;
        std::optional<QMap<QString, InAppView>> views;

        static bool decodeFields(JsonObjectReader &in, Item &out);
    };

    QList<Item> data;

    // Decodes one whole answer; any failure fails it as a whole.
    static Result<CatalogResponse, DecodeError> decode(const QByteArray &json);
    static bool decodeFields(JsonObjectReader &in, CatalogResponse &out);
};
