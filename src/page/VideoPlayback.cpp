#include "page/VideoPlayback.h"

#include <QAudioOutput>
#include <QDateTime>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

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

VideoPlayback::VideoPlayback(Mode mode, QObject *parent) : QObject(parent), m_mode(mode)
{
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(this);
    m_player->setVideoSink(m_sink);
    if (m_mode == Mode::loopingMuted) {
        // No audio output at all: the strip's videos are silent.
        m_player->setLoops(QMediaPlayer::Infinite);
    } else {
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
    }
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoPlayback::frameArrived);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] {
        if (onPlayingChanged)
            onPlayingChanged();
    });
    ++liveInstances;
}

VideoPlayback::~VideoPlayback()
{
    // The callbacks reach into the page's state, which is going with us.
    onFrame = nullptr;
    onPlayingChanged = nullptr;
    stop();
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
    static const bool available = [] {
        // Asked first, because it only reads the backend's list of decoders:
        // the GStreamer backend of Qt 6.4 crashes while making a player when
        // the base plugins (decodebin, videoconvert, ...) are missing, and
        // without them it lists no format it could decode either.
        if (QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty())
            return false;
        QMediaPlayer probe;
        return probe.isAvailable();
    }();
    return available;
}

void VideoPlayback::play(const QUrl &address)
{
    stop();
    m_address = address;
    m_player->setSource(address);
    m_player->play();
}

void VideoPlayback::pause()
{
    m_player->pause();
}

void VideoPlayback::resume()
{
    if (!m_player->source().isEmpty())
        m_player->play();
}

void VideoPlayback::stop()
{
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
    // Hidden again until the next video's first frame is ready.
    m_frame = QImage();
    m_lastFrameMs = -1;
}

bool VideoPlayback::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

void VideoPlayback::frameArrived(const QVideoFrame &frame)
{
    if (!frame.isValid() || m_player->source().isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool first = m_frame.isNull();
    if (!first && m_lastFrameMs >= 0 && now - m_lastFrameMs < minimumFrameIntervalMs)
        return;
    QImage image = frame.toImage();
    if (image.isNull())
        return;
    m_frame = std::move(image);
    m_lastFrameMs = now;
    if (onFrame)
        onFrame();
}
