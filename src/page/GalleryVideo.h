#pragma once

#include "catalog/VideoPreview.h"
#include "kit/View.h"

#include <QString>
#include <functional>

// The video page of the full-screen gallery: the poster, and over it the
// video with its player control, which plays while its page is the current
// one and pauses otherwise. Without a usable address or a video backend the
// poster shows alone.
//
// The player's floating controls are a single round play/pause button at
// the bottom centre. Like a player's floating controls it stays out of the
// picture while the video plays and the pointer is elsewhere; paused, or
// with the pointer over the video, it shows. Space pauses and plays the
// video of the current page as the button does. The decoded picture, once
// the first frame arrived, is tagged "gallery.video.frame".
struct GalleryVideo {
    VideoPreview video;
    double pointWidth = 0;
    bool active = false;

    kit::View view() const;

    // "pause.fill" while the video plays, "play.fill" otherwise.
    static QString controlSymbol(bool playing);
    static bool controlShown(bool playing, bool hovered);
    // The button alone, at the bottom centre of the space it is given. The
    // circle is tagged "gallery.video.control", its glyph
    // "gallery.video.pause" or "gallery.video.play".
    static kit::View control(bool playing, std::function<void()> toggle);

    static constexpr double controlSize = 44;
    static constexpr double controlSymbolSize = 20;
    static constexpr double controlBottomInset = 16;
};
