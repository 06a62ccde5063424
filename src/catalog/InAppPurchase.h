/*
 * Holds one purchase as the catalog delivers it; only the id is certain, so check the attributes
 * and then each field inside them before reading.
 */
#pragma once

#include "catalog/Offer.h"

#include <QList>
#include <QString>
#include <optional>

class JsonObjectReader;

// One in-app purchase; identified by its id.
struct InAppPurchase {
    struct Attributes {
        std::optional<QString> name;
        std::optional<bool> isSubscription;
        std::optional<QList<Offer>> offers;

        static bool decodeFields(JsonObjectReader &in, Attributes &out);
    };

    QString id;
    std::optional<Attributes> attributes;

    static bool decodeFields(JsonObjectReader &in, InAppPurchase &out);
};
