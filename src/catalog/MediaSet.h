#pragma once

#include "catalog/Artwork.h"
#include "catalog/VideoPreview.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class JsonObjectReader;

// The uploaded media of one product-page variant on one platform, keyed by
// the store's media keys ("iphone_d74", "ipad_11", "mac", ...).
struct MediaSet {
    std::optional<QMap<QString, QList<Artwork>>> customScreenshotsByType;
    std::optional<QMap<QString, QList<VideoPreview>>> customVideoPreviewsByType;
    std::optional<QMap<QString, Artwork>> customCreativeArtworks;

    bool operator==(const MediaSet &) const = default;
    static bool decodeFields(JsonObjectReader &in, MediaSet &out);
};

size_t qHash(const MediaSet &media, size_t seed = 0) noexcept;
