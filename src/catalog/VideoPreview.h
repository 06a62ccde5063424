/*
 * Declares a value type that JSON decoding fills and hashed containers can use as a key.
 */
#pragma once

#include "catalog/Artwork.h"

#include <QString>
#include <optional>

class JsonObjectReader;

// One preview video with its poster frame.
struct VideoPreview {
    Artwork previewFrame;
    std::optional<QString> video;

    // Equal previews must hash equal, so qHash may use only fields compared here.
    bool operator==(const VideoPreview &) const = default;
    static bool decodeFields(JsonObjectReader &in, VideoPreview &out);
};

size_t qHash(const VideoPreview &preview, size_t seed = 0) noexcept;
