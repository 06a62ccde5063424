#include "png/ParallelPngEncoder.h"

#include "png/Adler32.h"
#include "png/WorkerPool.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// The window a deflate stream may reach back into: the dictionary each group
// is primed with.
constexpr size_t kWindow = 32 * 1024;

// Plain stretches of a page (rows equal to the row above) filter to rows of
// zeros. The default strategy hashes every byte of them, which made about
// three fifths of a phone page's deflate time; run-length matching codes them
// just as small in a third of the time. A run of blank rows at least this
// long is deflated that way, anything shorter is not worth a block of its own.
constexpr size_t kBlankRunBytes = 16 * 1024;
constexpr int kBlankRunRows = 4;

// The default effort: zlib's level 6 searching 32 earlier strings for a match
// instead of 128. On the demo pages that is a fifth less deflate time for
// files 0.1-1.3 % larger than with the full search, still 0.5-5 % smaller
// than Qt's writer makes them.
struct Tune {
    int good, lazy, nice, chain;
};
constexpr Tune kDefaultTune{8, 16, 128, 32};

// zlib header for a 32 KiB window; the level field only informs.
std::array<unsigned char, 2> zlibHeader(int level)
{
    const int flevel = level == -1 ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    const unsigned cmf = 0x78;
    unsigned flg = unsigned(flevel) << 6;
    flg += 31 - (cmf * 256 + flg) % 31;
    return {static_cast<unsigned char>(cmf), static_cast<unsigned char>(flg)};
}

// Bytes left as the allocator gives them: a page is only touched where it is
// written, and every fresh page costs a fault on its first touch (most of a
// group's output bound is never written).
class Bytes {
public:
    uchar *data() { return bytes.get(); }
    const uchar *data() const { return bytes.get(); }
    size_t size() const { return count; }
    // At least `size` bytes; the first `keep` stay as they were.
    void reserve(size_t size, size_t keep = 0)
    {
        if (size <= count)
            return;
        std::unique_ptr<uchar[]> grown(new uchar[size]);
        if (keep > 0)
            std::memcpy(grown.get(), bytes.get(), keep);
        bytes = std::move(grown);
        count = size;
    }

private:
    std::unique_ptr<uchar[]> bytes;
    size_t count = 0;
};

// Buffers of one group of rows, reused group after group.
struct Slot {
    int group = -1; // -1: free
    int rows = 0;   // rows of the group
    // The row above, then the group's rows, each behind a byte for its filter
    // type: rows are filtered in place from the bottom up (a row's filter
    // reads only it and the row above), so the group's filtered bytes are
    // all of the buffer after the first row.
    Bytes samples;
    std::vector<uchar> blank; // per row: filtered to zeros
    Bytes compressed;
    size_t compressedSize = 0;
    uLong adler = 1;
    bool filteredReady = false;
    bool compressedReady = false;
    bool written = false;
    bool primedNext = false; // the group below took its dictionary from here
};

// A worker's own compressor and scratch rows.
struct Worker {
    z_stream zs{};
    bool ready = false;
    std::vector<uchar> scratch;
    std::vector<int> blankRun; // per row of the group: blank rows from there on
};

} // namespace

struct ParallelPngEncoder::Private {
    int width = 0;
    int height = 0;
    PngRows::Channels channels = PngRows::Channels::rgb;
    int bpp = 3;
    size_t rowBytes = 0;
    int groupRows = 1;
    int groups = 0;
    int level = -1;
    PngChunkWriter writer{nullptr};

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> ring;
    std::vector<Worker> workers;
    bool failed = false;
    int nextToWrite = 0;
    uLong adler = 1;

    // Caller's side: the group being filled.
    int rowsIn = 0;
    Slot *filling = nullptr;
    std::vector<uchar> rowAbove; // last row of the group before `filling`

    ~Private()
    {
        for (Worker &w : workers) {
            if (w.ready)
                deflateEnd(&w.zs);
        }
    }

    int rowsOf(int group) const { return std::min(groupRows, height - group * groupRows); }
    // Bytes of a row with its filter byte in front.
    size_t stride() const { return rowBytes + 1; }
    // A slot's filtered rows: all of its samples after the row above.
    const uchar *filtered(const Slot &slot) const { return slot.samples.data() + stride(); }
    size_t filteredSize(const Slot &slot) const { return size_t(slot.rows) * stride(); }
    Slot &slotOf(int group) { return ring[size_t(group) % ring.size()]; }

    // A slot is reused once its output is written and the group below has
    // taken its dictionary (or there is no group below).
    void releaseIfDone(Slot &slot)
    {
        if (slot.written && (slot.primedNext || slot.group == groups - 1)) {
            slot.group = -1;
            changed.notify_all();
        }
    }

    Slot *acquire(int group)
    {
        Slot &slot = slotOf(group);
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return slot.group == -1 || failed; });
        if (failed)
            return nullptr;
        slot.group = group;
        slot.rows = rowsOf(group);
        slot.filteredReady = slot.compressedReady = slot.written = slot.primedNext = false;
        slot.compressedSize = 0;
        slot.adler = 1;
        return &slot;
    }

    void compress(int group, int workerIndex);
    bool deflateGroup(Worker &w, Slot &slot, const Slot *above, bool last);
    bool longBlankRun(int rows) const;
    void writeReady();
};

ParallelPngEncoder::ParallelPngEncoder(int width, int height, PngChunkWriter::Sink sink, Options options)
    : d(std::make_shared<Private>())
{
    d->width = width;
    d->height = height;
    d->channels = options.channels;
    d->bpp = PngRows::bytesPerPixel(options.channels);
    d->level = options.level;
    d->writer = PngChunkWriter(std::move(sink));
    // A row (with its filter byte) must fit a chunk and a zlib length.
    constexpr int kMaxWidth = (0x7fffffff - 1) / 4 / 2;
    if (width <= 0 || height <= 0 || width > kMaxWidth) {
        d->failed = true;
        return;
    }
    d->rowBytes = size_t(width) * size_t(d->bpp);
    // By default about kGroupBytes of filtered rows per group.
    const size_t filteredRow = d->stride();
    d->groupRows = options.groupRows > 0 ? options.groupRows
                                         : int(std::max<size_t>(1, (size_t(kGroupBytes) + filteredRow - 1) / filteredRow));
    // zlib counts a call's input in 32 bits: no group beyond 1 GiB.
    d->groupRows = int(std::min<size_t>(size_t(d->groupRows), std::max<size_t>(1, (size_t(1) << 30) / filteredRow)));
    d->groups = int((int64_t(height) + d->groupRows - 1) / d->groupRows);
    d->rowAbove.assign(d->rowBytes, 0);

    if (options.threads > 0)
        ownPool = std::make_unique<WorkerPool>(options.threads);
    pool = ownPool ? ownPool.get() : &WorkerPool::shared();
    d->workers.resize(size_t(std::max(1, pool->size())));
    // Enough groups in flight for every worker to have one while the caller
    // fills the next ones, bounded so memory does not grow with the picture.
    d->ring.resize(size_t(std::min(d->groups, 2 * int(d->workers.size()) + 2)));

    const uint8_t colorType = options.channels == PngRows::Channels::rgba ? 6 : 2;
    if (!d->writer.signature() || !d->writer.header(uint32_t(width), uint32_t(height), colorType))
        d->failed = true;
}

ParallelPngEncoder::~ParallelPngEncoder()
{
    {
        // Queued groups skip their work; nothing more reaches the sink.
        std::lock_guard lock(d->mutex);
        d->failed = true;
    }
    // An own pool runs what is queued and joins here; on the shared pool the
    // last group to end lets the state go, so the caller does not wait for
    // threads it does not own.
    ownPool.reset();
}

bool ParallelPngEncoder::addRows(const QImage &band)
{
    {
        std::lock_guard lock(d->mutex);
        if (d->failed)
            return false;
    }
    if (!PngRows::acceptsFormat(band.format()) || band.width() != d->width || band.height() > d->height - d->rowsIn) {
        std::lock_guard lock(d->mutex);
        d->failed = true;
        return false;
    }
    // Translucent premultiplied pixels are straightened the way Qt does it
    // (its rounding differs from qUnpremultiply's); opaque ones need nothing.
    const QImage rows = d->channels == PngRows::Channels::rgba && band.format() == QImage::Format_ARGB32_Premultiplied
                            ? band.convertToFormat(QImage::Format_ARGB32)
                            : band;
    for (int y = 0; y < rows.height(); ++y) {
        const int group = d->rowsIn / d->groupRows;
        if (!d->filling) {
            d->filling = d->acquire(group);
            if (!d->filling)
                return false;
            d->filling->samples.reserve((size_t(d->filling->rows) + 1) * d->stride());
            std::memcpy(d->filling->samples.data() + 1, d->rowAbove.data(), d->rowBytes);
        }
        Slot &slot = *d->filling;
        const int row = d->rowsIn - group * d->groupRows;
        uchar *samples = slot.samples.data() + size_t(row + 1) * d->stride() + 1;
        PngRows::convert(rows.constScanLine(y), rows.format(), d->width, d->channels, samples);
        ++d->rowsIn;
        if (row + 1 == slot.rows) {
            std::memcpy(d->rowAbove.data(), samples, d->rowBytes);
            d->filling = nullptr;
            pool->post([p = d, group](int worker) { p->compress(group, worker); });
        }
    }
    return true;
}

void ParallelPngEncoder::Private::compress(int group, int workerIndex)
{
    Slot &slot = slotOf(group);
    Worker &w = workers[size_t(workerIndex)];
    bool skip;
    {
        std::lock_guard lock(mutex);
        skip = failed;
    }
    // 1. Filter, each row against the one above it, from the bottom up.
    const size_t filteredRow = stride();
    if (!skip) {
        slot.blank.resize(size_t(slot.rows));
        w.scratch.resize(4 * rowBytes);
        for (int r = slot.rows - 1; r >= 0; --r) {
            uchar *filtered = slot.samples.data() + size_t(r + 1) * filteredRow;
            slot.blank[size_t(r)] =
                PngRows::filterAdaptive(filtered - filteredRow + 1, filtered + 1, rowBytes, bpp, w.scratch.data(), filtered)
                    .blank;
        }
        slot.adler = Adler32::update(1, filtered(slot), filteredSize(slot));
    }
    // 2. Wait for the group above to be filtered: its tail is the dictionary.
    // Groups start in order, so the one above is already running or done.
    const Slot *above = nullptr;
    {
        std::unique_lock lock(mutex);
        slot.filteredReady = true;
        changed.notify_all();
        if (group > 0) {
            const Slot &prior = slotOf(group - 1);
            changed.wait(lock, [&] { return prior.filteredReady; });
            above = &prior;
        }
        skip = failed;
    }
    // 3. Deflate; the slot above is held until `primedNext` is set.
    const bool ok = skip || deflateGroup(w, slot, above, group == groups - 1);
    std::lock_guard lock(mutex);
    if (group > 0) {
        Slot &prior = slotOf(group - 1);
        prior.primedNext = true;
        releaseIfDone(prior);
    }
    if (!ok)
        failed = true;
    slot.compressedReady = true;
    writeReady();
    changed.notify_all();
}

bool ParallelPngEncoder::Private::longBlankRun(int rows) const
{
    return rows >= kBlankRunRows && size_t(rows) * stride() >= kBlankRunBytes;
}

bool ParallelPngEncoder::Private::deflateGroup(Worker &w, Slot &slot, const Slot *above, bool last)
{
    if (!w.ready) {
        // Raw deflate: the zlib header and trailer are written around the
        // groups by the encoder.
        if (deflateInit2(&w.zs, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        w.ready = true;
    } else if (deflateReset(&w.zs) != Z_OK || deflateParams(&w.zs, level, Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    if (level == Z_DEFAULT_COMPRESSION
        && deflateTune(&w.zs, kDefaultTune.good, kDefaultTune.lazy, kDefaultTune.nice, kDefaultTune.chain) != Z_OK)
        return false;
    if (above) {
        const size_t size = std::min(kWindow, filteredSize(*above));
        if (deflateSetDictionary(&w.zs, filtered(*above) + filteredSize(*above) - size, uInt(size)) != Z_OK)
            return false;
    }
    // A sync flush ends on a byte border with an empty stored block (5 bytes
    // beyond the bound); a few hundred bytes more for the blocks that end
    // where the strategy changes.
    slot.compressed.reserve(deflateBound(&w.zs, uLong(filteredSize(slot))) + 16 + 512);
    w.zs.next_out = slot.compressed.data();
    w.zs.avail_out = uInt(slot.compressed.size());
    // Deflates the next `size` bytes with `flush`, growing the output as it
    // needs. Z_BLOCK and the ends leave nothing pending.
    const auto run = [&](const uchar *data, size_t size, int flush) {
        w.zs.next_in = const_cast<uchar *>(data);
        w.zs.avail_in = uInt(size);
        for (;;) {
            const int status = deflate(&w.zs, flush);
            if (status == Z_STREAM_END)
                return flush == Z_FINISH;
            if (status != Z_OK && status != Z_BUF_ERROR)
                return false;
            if (w.zs.avail_out != 0)
                return flush != Z_FINISH && w.zs.avail_in == 0;
            // Beyond the bound after all: grow and go on.
            const size_t used = slot.compressed.size();
            slot.compressed.reserve(used * 2, used);
            w.zs.next_out = slot.compressed.data() + used;
            w.zs.avail_out = uInt(slot.compressed.size() - used);
        }
    };

    w.blankRun.resize(size_t(slot.rows) + 1);
    w.blankRun[size_t(slot.rows)] = 0;
    for (int r = slot.rows - 1; r >= 0; --r)
        w.blankRun[size_t(r)] = slot.blank[size_t(r)] ? w.blankRun[size_t(r) + 1] + 1 : 0;

    const size_t filteredRow = stride();
    const int endFlush = last ? Z_FINISH : Z_SYNC_FLUSH;
    int strategy = Z_DEFAULT_STRATEGY;
    int row = 0;
    while (row < slot.rows) {
        // A long blank run, or the rows up to the next one.
        const bool blankRun = longBlankRun(w.blankRun[size_t(row)]);
        int rows = blankRun ? w.blankRun[size_t(row)] : 0;
        while (!blankRun && row + rows < slot.rows && !longBlankRun(w.blankRun[size_t(row + rows)]))
            rows += std::max(1, w.blankRun[size_t(row + rows)]);
        const int wanted = blankRun ? Z_RLE : Z_DEFAULT_STRATEGY;
        if (wanted != strategy) {
            // End the block so far, then change: the change itself then has
            // nothing left to flush.
            if (!run(nullptr, 0, Z_BLOCK) || deflateParams(&w.zs, level, wanted) != Z_OK)
                return false;
            strategy = wanted;
        }
        const bool end = row + rows == slot.rows;
        if (!run(filtered(slot) + size_t(row) * filteredRow, size_t(rows) * filteredRow, end ? endFlush : Z_NO_FLUSH))
            return false;
        row += rows;
    }
    slot.compressedSize = slot.compressed.size() - w.zs.avail_out;
    return true;
}

// With the mutex held: writes every finished group that is next in order.
void ParallelPngEncoder::Private::writeReady()
{
    while (nextToWrite < groups) {
        Slot &slot = slotOf(nextToWrite);
        if (slot.group != nextToWrite || !slot.compressedReady)
            return;
        if (!failed) {
            const bool first = nextToWrite == 0;
            const bool last = nextToWrite == groups - 1;
            adler = adler32_combine(adler, slot.adler, z_off_t(filteredSize(slot)));
            const auto header = zlibHeader(level);
            const unsigned char trailer[] = {uchar(adler >> 24), uchar(adler >> 16), uchar(adler >> 8), uchar(adler)};
            if (!writer.chunk("IDAT", {{header.data(), first ? header.size() : 0},
                                       {slot.compressed.data(), slot.compressedSize},
                                       {trailer, last ? sizeof trailer : 0}}))
                failed = true;
        }
        slot.written = true;
        ++nextToWrite;
        releaseIfDone(slot);
    }
}

bool ParallelPngEncoder::finish()
{
    std::unique_lock lock(d->mutex);
    if (d->failed || d->rowsIn != d->height) {
        d->failed = true;
        return false;
    }
    d->changed.wait(lock, [this] { return d->nextToWrite == d->groups || d->failed; });
    if (d->failed || !d->writer.end()) {
        d->failed = true;
        return false;
    }
    d->failed = true; // spent: nothing more goes in
    return true;
}
