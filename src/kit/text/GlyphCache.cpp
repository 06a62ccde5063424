#include "kit/text/GlyphCache.h"

#include "kit/ReadWriteLock.h"
#include "kit/text/FontCache.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace kit {
namespace {

struct Key {
    int weight; // -1 for symbols
    double size;
    double scale;
    quint32 glyph;
    int phase;
    friend bool operator==(const Key &a, const Key &b)
    {
        return a.weight == b.weight && a.size == b.size && a.scale == b.scale && a.glyph == b.glyph && a.phase == b.phase;
    }
};

struct KeyHash {
    size_t operator()(const Key &k) const { return qHashMulti(0, k.weight, k.size, k.scale, k.glyph, k.phase); }
};

// Room around the outline's bounds: antialiasing and the phase shift reach past them.
constexpr int kMargin = 3;

// Memory for the images masks are drawn in, one per thread and reused glyph
// after glyph: a fresh image for each glyph cost more in allocation and first
// touch than drawing the glyph. Each image is still made of exactly the
// glyph's size over this memory, so it clips as a glyph's own image would.
uchar *scratch(size_t bytes)
{
    thread_local std::vector<uchar> memory;
    if (memory.size() < bytes)
        memory.resize(std::max(bytes, memory.size() * 2));
    std::memset(memory.data(), 0, bytes); // transparent
    return memory.data();
}

// Fills `mask` (empty when the glyph has no ink). Needs no lock: the fonts are
// the calling thread's own.
void render(GlyphMask &mask, const Font &font, double scale, quint32 glyph, int phase, GlyphSource source)
{
    const QRawFont raw = source == GlyphSource::Symbols ? FontCache::symbols(font.size) : FontCache::text(font);
    const QRectF bounds = raw.boundingRect(glyph);
    if (bounds.isEmpty())
        return;
    const QRectF device(bounds.topLeft() * scale, bounds.size() * scale);
    const int ox = kMargin - int(std::floor(device.left()));
    const int oy = kMargin - int(std::floor(device.top()));
    const int width = int(std::ceil(device.width())) + 2 * kMargin + 1;
    const int height = int(std::ceil(device.height())) + 2 * kMargin + 1;
    const qsizetype stride = qsizetype(width) * 4;
    uchar *bits = scratch(size_t(stride) * size_t(height));
    {
        QImage image(bits, width, height, stride, QImage::Format_ARGB32_Premultiplied);
        // The same raster path as a page's text: same transform, same phase.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setTransform(QTransform(scale, 0, 0, scale, ox + phase * 0.25, oy));
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(0, 0)});
        painter.setPen(QPen(QColor(Qt::white), 0));
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    const auto line = [&](int y) { return reinterpret_cast<const quint32 *>(bits + y * stride); };
    // Trim to the ink; on a transparent image the alpha is the coverage.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const quint32 *row = line(y);
        int first = 0;
        while (first < width && !(row[first] >> 24))
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (!(row[last] >> 24))
            --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0)
        return;
    mask.left = x0 - ox;
    mask.top = y0 - oy;
    mask.width = x1 - x0 + 1;
    mask.height = y1 - y0 + 1;
    mask.coverage.resize(size_t(mask.width) * size_t(mask.height));
    mask.ink.resize(size_t(mask.height));
    for (int y = 0; y < mask.height; ++y) {
        const quint32 *row = line(y0 + y) + x0;
        quint8 *coverage = mask.coverage.data() + size_t(y) * size_t(mask.width);
        int first = mask.width, end = 0;
        for (int x = 0; x < mask.width; ++x) {
            const quint8 c = quint8(row[x] >> 24);
            coverage[x] = c;
            if (c) {
                first = std::min(first, x);
                end = x + 1;
            }
        }
        mask.ink[size_t(y)] = {quint16(std::min(first, end)), quint16(end)};
    }
}

// Generations of every cache's contents: a thread's memo belongs to one
// generation and is dropped when the cache it describes has moved on.
std::atomic<quint64> lastGeneration{0};

// Direct-mapped memo in front of the map, one per thread: a page repeats a few
// hundred keys, and hashing doubles for every glyph showed in profiles; a
// memo of its own keeps painters on several threads off shared cache lines.
struct Memo {
    static constexpr int kSlotBits = 11;
    struct Slot {
        Key key{};
        const GlyphMask *mask = nullptr;
    };
    quint64 generation = 0;
    std::array<Slot, size_t(1) << kSlotBits> slots{};

    static size_t slotOf(const Key &k)
    {
        // Every field into one word, then the high bits of a multiplicative hash.
        const quint64 word = quint64(k.glyph) ^ (quint64(k.phase) << 20) ^ (quint64(k.weight) << 24)
                             ^ (quint64(k.size * 16) << 32) ^ (quint64(k.scale * 16) << 48);
        return size_t((word * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }
    // Up to date with a cache of `current` contents.
    void follow(quint64 current)
    {
        if (generation != current) {
            slots.fill(Slot{});
            generation = current;
        }
    }
};

Memo &threadMemo()
{
    thread_local Memo memo;
    return memo;
}

} // namespace

struct GlyphCache::Private {
    // Readers for glyph runs, the writer for inserts and emptying.
    mutable ReadWriteLock lock;
    std::unordered_map<Key, std::unique_ptr<GlyphMask>, KeyHash> masks;
    std::atomic<qint64> bytes{0};
    quint64 generation = ++lastGeneration; // changes under the write lock only

    void forget()
    {
        masks.clear();
        bytes.store(0, std::memory_order_relaxed);
        generation = ++lastGeneration;
    }
};

GlyphCache::GlyphCache() : d(std::make_unique<Private>()) {}
GlyphCache::~GlyphCache() = default;

GlyphCache &GlyphCache::instance()
{
    static GlyphCache cache;
    return cache;
}

GlyphCache::Lock::Lock(GlyphCache &cache) : m_cache(cache)
{
    m_cache.d->lock.lock_shared();
}
GlyphCache::Lock::~Lock()
{
    m_cache.d->lock.unlock_shared();
}

const GlyphMask &GlyphCache::mask(Lock &, const Font &font, double scale, quint32 glyph, int phase, GlyphSource source)
{
    const Key key{source == GlyphSource::Symbols ? -1 : int(font.weight), font.size, scale, glyph, phase};
    Memo &memo = threadMemo();
    for (;;) {
        memo.follow(d->generation);
        Memo::Slot &slot = memo.slots[Memo::slotOf(key)];
        if (slot.mask && slot.key == key)
            return *slot.mask;
        auto it = d->masks.find(key);
        if (it != d->masks.end()) {
            slot = {key, it->second.get()};
            return *it->second;
        }
        // Rendered outside the lock, so other painters go on meanwhile; then
        // looked up again under the read lock (another painter may have put
        // the same glyph in first, or emptied the cache).
        d->lock.unlock_shared();
        auto mask = std::make_unique<GlyphMask>();
        render(*mask, font, scale, glyph, phase, source);
        {
            std::lock_guard writing(d->lock);
            if (!d->masks.contains(key)) {
                const qint64 cost = qint64(mask->coverage.size()) + kEntryCharge;
                if (d->bytes + cost > kByteBound)
                    d->forget();
                d->bytes += cost;
                d->masks.emplace(key, std::move(mask));
            }
        }
        d->lock.lock_shared();
    }
}

void GlyphCache::charge(const Lock &, qint64 bytes)
{
    d->bytes += bytes;
}

qint64 GlyphCache::bytes() const
{
    return d->bytes;
}

int GlyphCache::entries() const
{
    std::shared_lock lock(d->lock);
    return int(d->masks.size());
}

void GlyphCache::clear()
{
    std::lock_guard lock(d->lock);
    d->forget();
}

} // namespace kit
