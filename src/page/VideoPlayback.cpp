#include "page/VideoPlayback.h"

#include "page/VideoModule.h"

#include <QDateTime>

namespace {

// Redraws for new frames at most this often: the page is re-evaluated for
// every one, and a preview tile needs no more than a film's rate.
constexpr qint64 minimumFrameIntervalMs = 40;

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
        m_backend->wantsFrame = [this] { return wantsFrame(); };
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
    onFrame = nullptr;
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

bool VideoPlayback::backendAvailable()
{
    if (backendCheck())
        return backendCheck()();
    static const bool available = VideoModule::available();
    return available;
}

void VideoPlayback::play(const QUrl &address)
{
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
    m_frame = QImage();
    m_lastFrameMs = -1;
}

bool VideoPlayback::isPlaying() const
{
    return m_backend && m_backend->isPlaying();
}

bool VideoPlayback::wantsFrame()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool first = m_frame.isNull();
    if (!first && m_lastFrameMs >= 0 && now - m_lastFrameMs < minimumFrameIntervalMs)
        return false;
    m_offeredFrameMs = now;
    return true;
}

void VideoPlayback::frameArrived(QImage image)
{
    m_frame = std::move(image);
    m_lastFrameMs = m_offeredFrameMs;
    if (onFrame)
        onFrame();
}
