#pragma once

#include "kit/Font.h"

#include <QRgba64>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace kit {

// Coverage of one glyph at one device scale and quarter-pixel phase, trimmed to
// its ink. `left`/`top` place the first pixel relative to the whole device
// pixel the glyph origin falls in (baseline row).
struct GlyphMask
{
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
    // Made by the blit while it holds the cache's lock; a few per mask.
    struct Sprite
    {
        QRgba64 colour;
        quint32 background = 0;
        std::vector<quint32> pixels;
    };
    static constexpr int kSprites = 4;
    mutable std::vector<Sprite> sprites;
    mutable int nextSprite = 0;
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
// Thread-safe: one mutex; a caller holds it for as long as it reads masks.
class GlyphCache
{
public:
    static constexpr qint64 kByteBound = 16 * 1024 * 1024;
    static constexpr qint64 kEntryCharge = 96; // key, node and vector header

    static GlyphCache &instance();

    // Phases are quarter pixels (0..3) to the right of the whole pixel.
    class Lock;
    const GlyphMask &mask(const Lock &, const Font &font, double scale, quint32 glyph, int phase,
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

// Held while masks are read: entries stay valid until it is released.
class GlyphCache::Lock
{
public:
    explicit Lock(GlyphCache &cache);
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    GlyphCache &cache_;
};

} // namespace kit
