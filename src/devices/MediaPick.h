#pragma once

#include "catalog/Artwork.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// One entry of a media chain: a store media key to try, optionally with the
// exact screenshot size (width, height in pixels) that key must deliver.
struct MediaPick {
    QString key;
    // Absent: any size is accepted.
    std::optional<std::array<int, 2>> pixels;

    // The key's display label, followed by " (W×H)" when a size is required,
    // e.g. "iPhone Duo (1398×2034)". Follows the interface language.
    QString label() const;

    // The artworks this pick accepts, in their order: all of them without a
    // required size, else those whose sides equal the required ones in either
    // orientation (no scaling, no tolerance).
    QList<Artwork> filter(const QList<Artwork> &artworks) const;

    friend bool operator==(const MediaPick &, const MediaPick &) = default;
};

size_t qHash(const MediaPick &pick, size_t seed = 0) noexcept;
