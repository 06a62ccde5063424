/*
 * Connects a player from the video module to the picture a page draws. Frames flow from the
 * backend through frameArrived() into the live picture, whose empty state marks that no frame of
 * the current video has come yet. Without a backend the playback calls do nothing.
 */
#include "page/VideoPlayback.h"

#include "page/VideoModule.h"

namespace {

int liveInstances = 0;

std::function<bool()> &backendCheck()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

VideoPlayback::VideoPlayback(Mode mode, QObject *parent)
    : QObject(parent), m_backend(VideoModule::create(mode == Mode::loopingMuted))
{
    if (m_backend) {
        // The backend calls back into this object, so it must not outlive it; the destructor
        // resets it explicitly.
        m_backend->onFrame = [this](QImage image) { frameArrived(std::move(image)); };
        m_backend->onPlayingChanged = [this] {
            if (onPlayingChanged)
                onPlayingChanged();
        };
    }
    ++liveInstances;
}

VideoPlayback::~VideoPlayback()
{
    // The callbacks reach into the page's state, which is going with us.
    onFirstFrame = nullptr;
    onPlayingChanged = nullptr;
    stop();
    // Before the frame and address it writes to.
    m_backend.reset();
    --liveInstances;
}

int VideoPlayback::liveCount()
{
    return liveInstances;
}

void VideoPlayback::setBackendCheck(std::function<bool()> check)
{
    backendCheck() = std::move(check);
}

namespace {
bool checked = false; // main thread
} // namespace

bool VideoPlayback::backendAvailable()
{
    // A replaced check is asked on each call and leaves the cached answer alone. Once it is
    // removed, the real check runs if it has not run before.
    if (backendCheck())
        return backendCheck()();
    static const bool available = VideoModule::available();
    checked = true;
    return available;
}

bool VideoPlayback::backendChecked()
{
    return checked || backendCheck();
}

void VideoPlayback::play(const QUrl &address)
{
    // Stopping first empties the picture, which lets frameArrived() recognise the new video's
    // first frame.
    stop();
    m_address = address;
    if (m_backend)
        m_backend->play(address);
}

void VideoPlayback::pause()
{
    if (m_backend)
        m_backend->pause();
}

void VideoPlayback::resume()
{
    if (m_backend)
        m_backend->resume();
}

void VideoPlayback::stop()
{
    if (!m_backend)
        return;
    m_backend->stop();
    // Hidden again until the next video's first frame is ready.
    m_picture->setFrame(QImage());
}

bool VideoPlayback::isPlaying() const
{
    return m_backend && m_backend->isPlaying();
}

void VideoPlayback::frameArrived(QImage image)
{
    // Read before the picture is replaced. Looping and resuming do not empty it, so onFirstFrame
    // runs once per play().
    const bool first = m_picture->frame().isNull();
    m_picture->setFrame(std::move(image));
    if (first && onFirstFrame)
        onFirstFrame();
}
