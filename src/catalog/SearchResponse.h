#pragma once

#include "catalog/Result.h"
#include "catalog/StoreError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class JsonObjectReader;

// The answer of the lookup and search service ("/lookup", "/search").
struct SearchResponse {
    // One entry; every field is optional.
    struct Item {
        std::optional<QString> wrapperType; // "software", "artist"
        std::optional<qint64> trackId;
        std::optional<QString> trackName;
        std::optional<QString> artistName;
        std::optional<qint64> artistId;
        std::optional<QString> artworkUrl100;
        std::optional<QString> kind; // "mac-software" for a Mac app

        static bool decodeFields(JsonObjectReader &in, Item &out);
    };

    QList<Item> results;

    static Result<SearchResponse, DecodeError> decode(const QByteArray &json);
    static bool decodeFields(JsonObjectReader &in, SearchResponse &out);
};
