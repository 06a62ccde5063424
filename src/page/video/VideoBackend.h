#pragma once

#include <QImage>
#include <QUrl>

#include <functional>

// A video player as VideoPlayback uses it: the interface of the video module
// (VideoBackendModule.cpp), which holds Qt Multimedia. Main thread only.
class VideoBackend {
public:
    virtual ~VideoBackend() = default;

    // Starts the address from its beginning.
    virtual void play(const QUrl &address) = 0;
    virtual void pause() = 0;
    // Plays on, when an address is set.
    virtual void resume() = 0;
    // Stops and forgets the address.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // Asked for every decoded frame while an address is set: whether it is
    // wanted (turning a frame into an image costs).
    std::function<bool()> wantsFrame;
    // A wanted frame as an image (never null).
    std::function<void(QImage)> onFrame;
    // Playing started or stopped.
    std::function<void()> onPlayingChanged;
};

// The module's functions, looked up once it is loaded.
// Whether this process has a working video backend.
using VideoAvailableFunction = bool (*)();
// A new player: muted and looping without end, or with sound and played once.
using VideoCreateFunction = VideoBackend *(*)(bool loopingMuted);
inline constexpr char videoAvailableSymbol[] = "vitrolan_video_available";
inline constexpr char videoCreateSymbol[] = "vitrolan_video_create";
