#pragma once

#include "kit/Font.h"
#include "kit/text/GlyphCache.h"

#include <QBrush>
#include <QPointF>
#include <QVector>

class QPainter;

namespace kit {

// Draws text from the glyph cache straight into the painter's image, blending
// like Qt's raster engine does for cached glyphs (gamma-corrected coverage),
// so the pixels match the uncached path while skipping its per-glyph work.
//
// It takes over only where it can know every clip: painters that a
// `DirectTextScope` vouches for (the kit's own painting of a host or a layer),
// rectangular clips only (`PathClipNote` marks a path clip), a solid colour,
// SourceOver at full opacity, an upright uniform scale, an ARGB32-premultiplied
// image, and glyph sizes Qt itself draws from its glyph cache (larger glyphs
// it fills as paths). Otherwise it returns false and the caller draws as before.
namespace GlyphBlit {

// `xs`: glyph x positions relative to `origin` (points); one per glyph.
// Symbols pass the icon font's glyphs with `font.size` the symbol's size.
bool draw(QPainter &painter, QPointF origin, const Font &font, const QVector<quint32> &glyphs, const QVector<double> &xs,
          const QBrush &brush, GlyphSource source = GlyphSource::Text);

// False where the platform blends these glyphs differently from what the
// blit reproduces (checked once per source against Qt's own drawing).
bool available(GlyphSource source = GlyphSource::Text);

} // namespace GlyphBlit

// The kit paints through `painter` and sets every clip it carries from here on.
// A painter that arrives with a clip already set is not vouched for.
class DirectTextScope {
public:
    explicit DirectTextScope(QPainter &painter);
    ~DirectTextScope();
    DirectTextScope(const DirectTextScope &) = delete;
    DirectTextScope &operator=(const DirectTextScope &) = delete;

private:
    const QPainter *m_previous;
};

// A non-rectangular clip is active on this thread while one of these lives.
class PathClipNote {
public:
    PathClipNote();
    ~PathClipNote();
    PathClipNote(const PathClipNote &) = delete;
    PathClipNote &operator=(const PathClipNote &) = delete;
};

} // namespace kit
