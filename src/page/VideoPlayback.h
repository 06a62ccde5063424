#pragma once

#include "kit/LivePicture.h"

#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class VideoBackend;

// One preview video decoded by Qt Multimedia into still frames that the
// page draws over the video's poster: every frame goes to a live picture,
// which repaints only the video's area, and the page itself is evaluated
// again only for the first frame (the picture appears). The pages keep it in their view
// state, so it lives exactly as long as its tile and stops when the tile
// leaves the page. The player itself is the video module's (VideoModule),
// loaded with Qt Multimedia when the first one is made.
class VideoPlayback : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        // Muted, looping without end, started at once: the strip's tiles.
        loopingMuted,
        // With sound, played once, started and paused by the gallery.
        player,
    };

    explicit VideoPlayback(Mode mode, QObject *parent = nullptr);
    ~VideoPlayback() override;

    // Whether this process has a working video backend (and the video module
    // loads); without one the pages show the posters alone. Checked once.
    static bool backendAvailable();
    // Whether backendAvailable() answers at once: its first check loads Qt
    // Multimedia and starts GStreamer, which holds the main thread for a
    // third of a second or more.
    static bool backendChecked();
    // Answers backendAvailable() from `check` instead, until called again
    // with an empty function, so the poster-only path can be exercised on a
    // machine that has a backend.
    static void setBackendCheck(std::function<bool()> check);

    // Starts the address from its beginning (after stopping the current
    // one); the frame stays hidden until the new video's first frame.
    void play(const QUrl &address);
    void pause();
    void resume();
    void stop();

    QUrl address() const { return m_address; }
    bool isPlaying() const;
    // The newest decoded frame; null until the first one arrived.
    QImage frame() const { return m_picture->frame(); }
    // The frames as the page shows them (kit::livePicture).
    const std::shared_ptr<kit::LivePicture> &picture() const { return m_picture; }

    // Players alive in the process; still renders and unusable addresses
    // must leave it unchanged.
    static int liveCount();

    // Called on the main thread when the first frame of a video arrived
    // (later ones reach the picture's hosts without it).
    std::function<void()> onFirstFrame;
    // Called on the main thread when playing starts or stops (a pause, the
    // end of the video, a failed load), so a play/pause control can follow.
    std::function<void()> onPlayingChanged;

private:
    void frameArrived(QImage image);

    std::unique_ptr<VideoBackend> m_backend; // null only when the module did not load
    QUrl m_address;
    std::shared_ptr<kit::LivePicture> m_picture = std::make_shared<kit::LivePicture>();
};

// The view state that holds a tile's playback, made on first need.
struct VideoSlot {
    std::unique_ptr<VideoPlayback> playback;
};
