#include "app/BandedRender.h"

#include "app/PngStream.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "png/WorkerPool.h"

#include <QImage>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace BandedRender {
namespace {

// One buffer of the ring: band b is painted into buffer b % ring size, once
// the band before it in that buffer has gone to the encoder.
struct Buffer
{
    QImage image;         // made by the first painter that uses it (its pages are touched there)
    int paintedBand = -1; // the band it holds, once painted
    bool failed = false;  // the buffer could not be allocated
};

} // namespace

int defaultPainters()
{
    return int(std::max(2u, std::thread::hardware_concurrency() / 4));
}

std::optional<Picture> renderPng(kit::Host &host, double scale, QColor background, Options options)
{
    const QSize size = kit::pictureSize(host, scale);
    const int rows = std::clamp(options.bandRows, 1, kit::kBandHeight);
    const int bands = (size.height() + rows - 1) / rows;
    const int painters = std::clamp(options.painters > 0 ? options.painters : defaultPainters(), 1, bands);
    // A band in hand for each painter and the one the encoder takes: handing
    // a band over is quick next to painting one, so painters seldom wait,
    // and every buffer more costs its first touch of a few MB.
    const int ringSize = std::min(bands, painters + 1);
    const int bufferRows = std::min(rows, size.height());

    PngStream stream(size.width(), size.height(), options.encoderThreads);
    std::vector<Buffer> ring(size_t(ringSize), Buffer{});
    std::mutex mutex;
    std::condition_variable painted;
    std::atomic<bool> abandoned = false;

    const auto paint = [&](int band) {
        Buffer &buffer = ring[size_t(band % ringSize)];
        bool ok = !abandoned;
        if (ok && buffer.image.isNull()) {
            buffer.image = QImage(size.width(), bufferRows, QImage::Format_ARGB32_Premultiplied);
            ok = !buffer.image.isNull();
        }
        if (ok) {
            // A view on the buffer's memory (the last band may be shorter):
            // the buffer is its only owner, so painting copies nothing.
            const int top = band * rows;
            QImage view(buffer.image.bits(), size.width(), std::min(rows, size.height() - top),
                        buffer.image.bytesPerLine(), buffer.image.format());
            kit::paintBand(host, view, top, scale, background);
        }
        std::lock_guard lock(mutex);
        buffer.paintedBand = band;
        buffer.failed = !ok;
        painted.notify_all();
    };

    // Last: its destructor finishes the queued bands (skipping their work once
    // abandoned) while everything above lives.
    WorkerPool pool(painters);
    int posted = 0;
    for (int band = 0; band < bands; ++band) {
        while (posted < bands && posted < band + ringSize) {
            const int next = posted++;
            pool.post([&paint, next](int) { paint(next); });
        }
        Buffer &buffer = ring[size_t(band % ringSize)];
        {
            std::unique_lock lock(mutex);
            painted.wait(lock, [&] { return buffer.paintedBand == band; });
        }
        const int height = std::min(rows, size.height() - band * rows);
        // Read before it returns: the buffer is free for its next band.
        if (buffer.failed
            || !stream.addRows(QImage(buffer.image.constBits(), size.width(), height, buffer.image.bytesPerLine(),
                                      buffer.image.format()))) {
            abandoned = true;
            return std::nullopt;
        }
    }
    std::optional<QByteArray> png = stream.finish();
    if (!png)
        return std::nullopt;
    return Picture{std::move(*png), size};
}

} // namespace BandedRender
