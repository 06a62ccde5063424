#pragma once

#include "catalog/Artwork.h"
#include "catalog/VideoPreview.h"
#include "devices/DeviceConfiguration.h"
#include "devices/MediaPick.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The screenshot set chosen for one device configuration: which platform's
// media were used, which chain entry delivered, what it delivered, every
// entry tried and the explanatory notes. A plain value made anew at every
// resolution; the caller owns it.
struct MediaChoice {
    // One chain entry tried, and whether it delivered.
    struct Step {
        MediaPick pick;
        bool found = false;

        friend bool operator==(const Step &, const Step &) = default;
    };

    // How the set was delivered: by the chain's first entry, by a later one,
    // or not at all.
    enum class Status { native, fallback, missing };

    DeviceConfiguration config;
    // "ios" or "osx"; absent when the app offers neither usable platform.
    std::optional<QString> platformKey;
    // The chain entry that delivered; absent when none did.
    std::optional<MediaPick> pick;
    QList<Artwork> screenshots;
    QList<VideoPreview> videos;
    QList<Step> steps;
    // Already looked up in the string table, in the order appended.
    QStringList notes;

    // Computed from pick and steps, never stored.
    Status status() const;
};

size_t qHash(const MediaChoice::Step &step, size_t seed = 0) noexcept;
