// The video player, built as a shared module of its own and carried inside
// the program (VideoModule): Qt Multimedia with its audio and codec libraries
// is loaded when the first page with a playable video is shown in the
// window, not at every start of the program (never by a still render).

#include "page/YuvImage.h"
#include "page/video/MediaBackendPlugin.h"
#include "page/video/VideoBackend.h"

#include <QAudioOutput>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// A decoded frame as an image, converted on the processor: QVideoFrame's own
// conversion goes through the graphics stack on a display platform (X11),
// where it blocks the main thread so long that the decoder gives up with a
// stream error after the first frame. Uncommon formats still take it.
QImage frameImage(QVideoFrame frame)
{
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    QImage image;
    if (frame.map(QVideoFrame::ReadOnly)) {
        YuvImage::Planes planes;
        planes.size = frame.size();
        planes.y = frame.bits(0);
        planes.yStride = frame.bytesPerLine(0);
        planes.uvStride = frame.planeCount() > 1 ? frame.bytesPerLine(1) : 0;
        planes.fullRange = frame.surfaceFormat().colorRange() == QVideoFrameFormat::ColorRange_Full;
        planes.bt709 = frame.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
        bool yuv = true;
        switch (format) {
        case QVideoFrameFormat::Format_YUV420P:
            planes.u = frame.bits(1);
            planes.v = frame.bits(2);
            break;
        case QVideoFrameFormat::Format_YV12:
            planes.v = frame.bits(1);
            planes.u = frame.bits(2);
            break;
        case QVideoFrameFormat::Format_NV12:
            planes.u = frame.bits(1);
            planes.v = frame.bits(1) + 1;
            planes.uvStep = 2;
            break;
        case QVideoFrameFormat::Format_NV21:
            planes.v = frame.bits(1);
            planes.u = frame.bits(1) + 1;
            planes.uvStep = 2;
            break;
        default:
            yuv = false;
        }
        if (yuv) {
            image = YuvImage::toImage(planes);
        } else if (const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(format);
                   rgb != QImage::Format_Invalid) {
            image = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), rgb).copy();
        }
        frame.unmap();
    }
    return image.isNull() ? frame.toImage() : image;
}

// The frames go through a video sink instead of a native video surface
// because the pages are painted (into widgets and into images) by the kit,
// not composed from platform views.
class MultimediaBackend final : public QObject, public VideoBackend {
public:
    explicit MultimediaBackend(bool loopingMuted)
    {
        m_player = new QMediaPlayer(this);
        m_sink = new QVideoSink(this);
        m_player->setVideoSink(m_sink);
        if (loopingMuted) {
            // No audio output at all: the strip's videos are silent.
            m_player->setLoops(QMediaPlayer::Infinite);
        } else {
            m_player->setAudioOutput(new QAudioOutput(this));
        }
        QObject::connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            if (!frame.isValid() || m_player->source().isEmpty() || (wantsFrame && !wantsFrame()))
                return;
            QImage image = frameImage(frame);
            if (!image.isNull() && onFrame)
                onFrame(std::move(image));
        });
        QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] {
            if (onPlayingChanged)
                onPlayingChanged();
        });
    }

    void play(const QUrl &address) override
    {
        m_player->setSource(address);
        m_player->play();
    }
    void pause() override { m_player->pause(); }
    void resume() override
    {
        if (!m_player->source().isEmpty())
            m_player->play();
    }
    void stop() override
    {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    bool isPlaying() const override { return m_player->playbackState() == QMediaPlayer::PlayingState; }

private:
    QMediaPlayer *m_player = nullptr;
    QVideoSink *m_sink = nullptr;
};

} // namespace

// The module's only exported names (everything else is hidden).
extern "C" __attribute__((visibility("default"))) bool vitrolan_video_available()
{
    static_assert(std::is_same_v<decltype(&vitrolan_video_available), VideoAvailableFunction>);
    // Without a backend plugin Qt Multimedia ends the process on first use.
    if (!MediaBackendPlugin::present())
        return false;
    // Asked next, because it only reads the backend's list of decoders: the
    // GStreamer backend of Qt 6.4 crashes while making a player when the base
    // plugins (decodebin, videoconvert, ...) are missing, and without them it
    // lists no format it could decode either.
    if (QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty())
        return false;
    QMediaPlayer probe;
    return probe.isAvailable();
}

extern "C" __attribute__((visibility("default"))) VideoBackend *vitrolan_video_create(bool loopingMuted)
{
    static_assert(std::is_same_v<decltype(&vitrolan_video_create), VideoCreateFunction>);
    return new MultimediaBackend(loopingMuted);
}
