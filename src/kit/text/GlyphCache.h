#pragma once

#include "kit/Font.h"

#include <QRgba64>
#include <QtGlobal>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace kit {

// Coverage of one glyph at one device scale and quarter-pixel phase, trimmed to
// its ink. `left`/`top` place the first pixel relative to the whole device
// pixel the glyph origin falls in (baseline row).
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<quint8> coverage; // width x height, rows packed
    // Per row, the columns [first, end) that hold ink: blending skips the rest.
    std::vector<std::pair<quint16, quint16>> ink;

    // The glyph already blended in one colour over one opaque background
    // (width x height; the background where there is no ink). Text mostly lies
    // on a plain background, so most rows copy these instead of blending.
    // A few per mask, made by the first painter that needs one: a painter
    // claims a free slot (state 0 -> 1), fills it and publishes it (-> 2).
    // A published sprite never changes while its mask lives, so painters on
    // other threads read it without a lock; when every slot is taken, later
    // colours blend pixel by pixel, which gives the same pixels.
    struct Sprite {
        QRgba64 colour;
        quint32 background = 0;
        std::vector<quint32> pixels;
    };
    static constexpr int kSprites = 4;
    mutable std::array<Sprite, kSprites> sprites;
    mutable std::array<std::atomic<int>, kSprites> spriteStates{};

    GlyphMask() = default;
    GlyphMask(const GlyphMask &) = delete;
    GlyphMask &operator=(const GlyphMask &) = delete;
};

// Which font a glyph index belongs to: the text font of the weight, or the
// icon font of symbols.
enum class GlyphSource { Text, Symbols };

// Pre-rasterised glyph masks of the text fonts, so painting a page blends
// cached coverage instead of asking the font engine for every glyph.
//
// Masks are rendered by Qt itself (one glyph drawn through the raster engine
// with the same transform and phase), so a cached glyph has exactly the
// coverage the uncached path would blend.
//
// Bound: 16 MB of coverage plus a fixed charge per entry. A page needs a few
// hundred masks (well under 1 MB); past the bound the cache is emptied whole
// rather than tracking recency, which costs one re-render of the glyphs in use.
//
// Several painters read it at once (bands of one page on several threads):
// readers share a read lock for a glyph run and find most masks in a memo of
// their own thread without touching shared memory; a missing mask is rendered
// outside any lock and inserted under the write lock, the only time painters
// wait for each other. Emptying the cache also happens only under the write
// lock, so a mask stays valid while a reader holds its lock.
class GlyphCache {
public:
    static constexpr qint64 kByteBound = 16 * 1024 * 1024;
    static constexpr qint64 kEntryCharge = 96; // key, node and vector header

    static GlyphCache &instance();

    // Phases are quarter pixels (0..3) to the right of the whole pixel. A miss
    // lets go of the lock for a moment: masks returned earlier under the same
    // lock may be gone after it (use each one before asking for the next).
    class Lock;
    const GlyphMask &mask(Lock &, const Font &font, double scale, quint32 glyph, int phase,
                          GlyphSource source = GlyphSource::Text);
    // Counts bytes a caller added to a mask (its sprites) against the bound.
    void charge(const Lock &, qint64 bytes);

    qint64 bytes() const;
    int entries() const;
    void clear();

private:
    GlyphCache();
    ~GlyphCache();
    struct Private;
    std::unique_ptr<Private> d;
};

// Held while masks are read (shared with other readers): entries stay valid
// until it is released or the next miss (see `mask`).
class GlyphCache::Lock {
public:
    explicit Lock(GlyphCache &cache);
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    GlyphCache &m_cache;
};

} // namespace kit
