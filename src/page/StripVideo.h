#pragma once

#include "catalog/VideoPreview.h"
#include "kit/View.h"

#include <QUrl>
#include <optional>

// The preview video of a screenshot row: its poster, and over it a muted
// video that loops without end and shows once its first frame is there.
// Still renders, videos without a usable address and processes without a
// video backend show the poster alone. The moving picture takes no clicks,
// so a tap reaches the tile under it.
struct StripVideo {
    VideoPreview video;
    double pointWidth = 0;

    kit::View view() const;

    // The address a player may open: an http or https address with a host.
    // Catalog text of any other kind (file:, data:, a bare path) plays nothing.
    static std::optional<QUrl> playableAddress(const VideoPreview &video);
};
