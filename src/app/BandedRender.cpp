#include "app/BandedRender.h"

#include "app/PngStream.h"
#include "kit/Host.h"
#include "kit/Render.h"

#include <QImage>
#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace BandedRender {

namespace {

// One encoder thread for the whole picture: it keeps the compressor's tables
// warm in its own core's caches (a thread per band measured a sixth slower).
// It holds one band at a time: handing over a band waits until the band
// before it is encoded.
class EncoderThread
{
public:
    explicit EncoderThread(PngStream &stream) : stream_(stream)
    {
        try {
            thread_ = std::thread([this] { work(); });
        } catch (const std::system_error &) {
            // No thread to be had: bands are encoded as they are handed over.
        }
    }
    ~EncoderThread() { finish(); }

    // Waits until the previous band is encoded, then queues `band`.
    bool hand(const QImage &band)
    {
        if (!thread_.joinable())
            return ok_ = ok_ && stream_.addRows(band);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        pending_ = band;
        changed_.notify_all();
        return ok_;
    }
    // Waits for the last band; false when any band failed.
    bool finish()
    {
        if (thread_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                done_ = true;
                changed_.notify_all();
            }
            thread_.join();
        }
        return ok_;
    }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return pending_ || done_; });
            if (!pending_)
                return;
            const QImage band = *pending_;
            lock.unlock();
            const bool added = ok_ && stream_.addRows(band);
            lock.lock();
            ok_ = added;
            pending_.reset();
            changed_.notify_all();
        }
    }

    PngStream &stream_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<QImage> pending_; // handed over, not yet encoded
    bool done_ = false;
    bool ok_ = true;
};

} // namespace

std::optional<Picture> renderPng(kit::Host &host, double scale, QColor background, int bandRows)
{
    const QSize size = kit::pictureSize(host, scale);
    const int rows = std::clamp(bandRows, 1, kit::kBandHeight);
    std::array<QImage, 2> bands;
    for (QImage &band : bands) {
        band = QImage(size.width(), std::min(rows, size.height()), QImage::Format_ARGB32_Premultiplied);
        if (band.isNull())
            return std::nullopt;
    }
    PngStream stream(size.width(), size.height());
    {
        EncoderThread encoder(stream);
        bool ok = true;
        for (int top = 0, index = 0; top < size.height() && ok; top += rows, ++index) {
            // Views on the buffer's memory, one for the painter and one for
            // the encoder: neither shares the other's image data, so neither
            // copies. `hand` returns once the band before this one is
            // encoded, so the buffer painted next is free.
            QImage &buffer = bands[size_t(index % 2)];
            const int height = std::min(rows, size.height() - top);
            uchar *bits = buffer.bits(); // the buffer's only owner: no copy
            QImage band(bits, size.width(), height, buffer.bytesPerLine(), buffer.format());
            kit::paintBand(host, band, top, scale, background);
            ok = encoder.hand(QImage(static_cast<const uchar *>(bits), size.width(), height, buffer.bytesPerLine(),
                                     buffer.format()));
        }
        if (!encoder.finish() || !ok)
            return std::nullopt;
    }
    std::optional<QByteArray> png = stream.finish();
    if (!png)
        return std::nullopt;
    return Picture{std::move(*png), size};
}

} // namespace BandedRender
