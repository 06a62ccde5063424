#pragma once

#include "catalog/VideoPreview.h"
#include "kit/View.h"

// The video page of the full-screen gallery: the poster, and over it the
// video, which plays while its page is the current one and pauses otherwise.
// Without a usable address or a video backend the poster shows alone.
struct GalleryVideo {
    VideoPreview video;
    double pointWidth = 0;
    bool active = false;

    kit::View view() const;
};
