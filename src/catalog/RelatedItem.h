#pragma once

#include "catalog/Artwork.h"
#include "catalog/Offer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class JsonObjectReader;

// A related resource of an app: a category, the developer, or another app of
// the developer's.
struct RelatedItem {
    struct Attributes {
        // The store's artworks for a category.
        struct EditorialArtwork {
            std::optional<Artwork> contentIconTrimmedMonochrome;

            static bool decodeFields(JsonObjectReader &in, EditorialArtwork &out);
        };

        // What the program reads of a related app's platform attributes.
        struct Platform {
            std::optional<Artwork> artwork;
            std::optional<QString> subtitle;
            std::optional<QList<Offer>> offers;

            static bool decodeFields(JsonObjectReader &in, Platform &out);
        };

        std::optional<QString> name;
        std::optional<QString> artistName;
        std::optional<EditorialArtwork> editorialArtwork;
        std::optional<QMap<QString, Platform>> platformAttributes;

        static bool decodeFields(JsonObjectReader &in, Attributes &out);
    };

    QString id;
    std::optional<QString> type;
    std::optional<Attributes> attributes;

    static bool decodeFields(JsonObjectReader &in, RelatedItem &out);
};
