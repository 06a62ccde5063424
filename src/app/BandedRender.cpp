#include "app/BandedRender.h"

#include "app/BandImage.h"
#include "app/PngStream.h"
#include "kit/Host.h"
#include "kit/Render.h"

#include <QImage>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace BandedRender {
namespace {

// One buffer of the ring: band b is painted into buffer b % ring size, once
// the band before it in that buffer has gone to the encoder.
struct Buffer {
    QImage image;         // made by the first painter that uses it (its pages are touched there)
    int paintedBand = -1; // the band it holds, once painted
    bool failed = false;  // the buffer could not be allocated
};

// What the painters and the calling thread share. Painter tasks hold it too:
// a task the pool starts only after the render has returned finds it alive,
// sees that nothing is left to claim and ends without touching the host.
//
// A painter task paints the bands it can claim, waiting a little for the
// encoder to free a buffer when the ring is full, and ends when it has waited
// that long: it stays on its pool thread (whose fonts and glyph state are warm)
// while bands keep coming, yet never holds the thread idle for long, so what
// the calling thread paints always gets the pool threads the raster engine
// hands its large fills to (and waits for).
struct Shared {
    // Longer than the encoder takes for a band on a busy machine.
    static constexpr std::chrono::milliseconds kIdleWait{50};

    kit::Host *host = nullptr; // read only while the render runs (see `stopped`)
    double scale = 1;
    QColor background;
    int width = 0;
    int height = 0;
    int rows = 0; // per band; the last band takes what is left

    std::mutex mutex;
    std::condition_variable painted; // a band is painted
    std::condition_variable freed;   // a buffer is free again, or the render stopped
    std::vector<Buffer> ring;
    int claimed = 0;      // bands claimed so far, in order
    int taken = 0;        // bands handed to the encoder, in order
    int painting = 0;     // bands being painted right now
    int tasks = 0;        // painter tasks started and not ended
    bool stopped = false; // the render is over or abandoned: claim nothing more

    int bands() const { return (height + rows - 1) / rows; }
    int rowsOf(int band) const { return std::min(rows, height - band * rows); }
    int ringSize() const { return int(ring.size()); }

    // Under the lock: bands that may be claimed now (their buffers are free).
    int claimable() const { return stopped ? 0 : std::max(0, std::min(bands(), taken + ringSize()) - claimed); }
    std::optional<int> claim()
    {
        if (claimable() == 0)
            return std::nullopt;
        ++painting;
        return claimed++;
    }

    // Paints a claimed band outside the lock and publishes it under `lock`.
    void paint(int band, std::unique_lock<std::mutex> &lock)
    {
        lock.unlock();
        Buffer &buffer = ring[size_t(band % ringSize())];
        bool ok = true;
        if (buffer.image.isNull()) {
            buffer.image = BandImage::allocate(width, std::min(rows, height));
            ok = !buffer.image.isNull();
        }
        if (ok) {
            // A view on the buffer's memory (the last band may be shorter):
            // the buffer is its only owner, so painting copies nothing.
            QImage view(buffer.image.bits(), width, rowsOf(band), buffer.image.bytesPerLine(), buffer.image.format());
            kit::paintBand(*host, view, band * rows, scale, background);
        }
        lock.lock();
        buffer.paintedBand = band;
        buffer.failed = !ok;
        --painting;
        painted.notify_all();
    }

    // A painter task's work.
    void paintClaimable()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            freed.wait_for(lock, kIdleWait, [&] { return claimable() > 0 || stopped || claimed == bands(); });
            const std::optional<int> band = claim();
            if (!band)
                break;
            paint(*band, lock);
        }
        --tasks;
    }
};

} // namespace

int defaultPainters()
{
    return int(std::max(2u, std::thread::hardware_concurrency() / 4));
}

std::optional<Picture> renderPng(kit::Host &host, double scale, QColor background, Options options)
{
    const QSize size = kit::pictureSize(host, scale);
    auto shared = std::make_shared<Shared>();
    Shared &s = *shared;
    s.host = &host;
    s.scale = scale;
    s.background = background;
    s.width = size.width();
    s.height = size.height();
    s.rows = std::clamp(options.bandRows, 1, kit::kBandHeight);
    const int bands = s.bands();

    // Painters run on Qt's global pool: from a thread of its own, the raster
    // engine blends a large fill's spans there in pieces and waits for every
    // piece, which on a busy machine costs more than the blending; from a
    // pool thread it blends them in place (the same pixels either way). One
    // pool thread stays free for the pieces of what the calling thread paints.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int wanted = options.painters > 0 ? options.painters : defaultPainters();
    const int painters = std::clamp(std::min(wanted, pool->maxThreadCount() - 1), 0, bands);
    // A band in hand for each painter and the one the encoder takes: handing
    // a band over is quick next to painting one, so painters seldom wait,
    // and every buffer more costs its first touch of a few MB.
    s.ring.resize(size_t(std::clamp(painters + 1, 1, std::max(bands, 1))));

    PngStream stream(size.width(), size.height(), options.encoderThreads);
    // Under the lock: tasks to start so that each claimable band has a
    // painter, up to `painters` at once.
    const auto tasksWanted = [&s, painters] {
        const int more = std::max(0, std::min(painters, s.claimable()) - s.tasks);
        s.tasks += more;
        return more;
    };
    const auto startTasks = [&pool, &shared](int count) {
        for (int i = 0; i < count; ++i)
            pool->start([shared] { shared->paintClaimable(); });
    };
    // Ends the painters' work (they may be mid-band) before the host, the
    // stream and the caller's picture go.
    const auto stop = [&s] {
        std::unique_lock lock(s.mutex);
        s.stopped = true;
        s.freed.notify_all();
        s.painted.wait(lock, [&] { return s.painting == 0; });
    };
    for (int band = 0; band < bands; ++band) {
        Buffer &buffer = s.ring[size_t(band % s.ringSize())];
        {
            std::unique_lock lock(s.mutex);
            // No painter has come for this band yet (the first band, or the
            // pool is busy): this thread paints it instead of waiting.
            const std::optional<int> own = s.claimed == band ? s.claim() : std::nullopt;
            const int more = tasksWanted();
            lock.unlock();
            startTasks(more);
            lock.lock();
            if (own)
                s.paint(*own, lock);
            s.painted.wait(lock, [&] { return buffer.paintedBand == band; });
        }
        // Read before it returns: the buffer is free for its next band.
        if (buffer.failed
            || !stream.addRows(QImage(buffer.image.constBits(), size.width(), s.rowsOf(band), buffer.image.bytesPerLine(),
                                      buffer.image.format()))) {
            stop();
            return std::nullopt;
        }
        std::lock_guard lock(s.mutex);
        s.taken = band + 1;
        s.freed.notify_all();
    }
    stop();
    std::optional<QByteArray> png = stream.finish();
    if (!png)
        return std::nullopt;
    return Picture{std::move(*png), size};
}

} // namespace BandedRender
