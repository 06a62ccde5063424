#include "kit/text/GlyphBlit.h"

#include "kit/text/FontCache.h"
#include "kit/text/GlyphCache.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kit {
namespace {

thread_local const QPainter *vouched = nullptr;
thread_local int pathClips = 0;

// Qt blends cached glyphs in a linear space of this gamma (its default font
// smoothing gamma); `available()` checks the platform agrees.
constexpr float kGamma = 1.7f;
// Qt draws glyphs above this many device pixels as filled paths, not from its
// glyph cache, and blends those without gamma: leave them to Qt.
constexpr double kMaxCachedGlyphPixels = 64;

// Transfer tables in Qt's fixed point: 8-bit values x 16 index 4081 entries of
// 0..65280 (255 x 256), so shifts convert exactly.
struct GammaTables {
    std::array<quint16, 4081> toLinear{};
    std::array<quint16, 4081> fromLinear{};
    GammaTables()
    {
        // Single precision, as Qt builds its tables: the last bit decides some pixels.
        const float step = 1.f / 4080;
        const float gamma = float(kGamma);
        for (int i = 0; i <= 4080; ++i) {
            const float v = float(i) * step;
            toLinear[size_t(i)] = quint16(std::clamp(qRound(std::pow(v, gamma) * (255 * 256)), 0, 65280));
            fromLinear[size_t(i)] = quint16(qRound(std::clamp(std::pow(v, 1.f / gamma), 0.f, 1.f) * (255 * 256)));
        }
    }
    // 8-bit channel to 16-bit linear.
    quint32 linear8(quint32 c) const
    {
        const quint32 t = toLinear[c << 4];
        return t + (t >> 8);
    }
    // 16-bit channel to 16-bit linear.
    quint32 linear16(quint32 c) const
    {
        const quint32 t = toLinear[(c - (c >> 8)) >> 4];
        return t + (t >> 8);
    }
    // 16-bit linear to 8-bit channel.
    quint32 encode(quint32 v) const
    {
        v = v - (v >> 8);
        return (fromLinear[(v + 8) >> 4] + 0x80) >> 8;
    }
};

const GammaTables &tables()
{
    static const GammaTables t;
    return t;
}

inline quint32 div255(quint32 x)
{
    return (x + (x >> 8) + 0x80) >> 8;
}

inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Source-over of a premultiplied pixel, optionally scaled by coverage.
inline void over(quint32 &dst, quint32 src)
{
    if (src >= 0xff000000)
        dst = src;
    else if (src != 0)
        dst = src + byteMul(dst, 255 - (src >> 24));
}
inline void over(quint32 &dst, quint32 src, quint32 coverage)
{
    if (coverage == 255)
        return over(dst, src);
    if (src != 0) {
        const quint32 s = byteMul(src, coverage);
        dst = s + byteMul(dst, 255 - (s >> 24));
    }
}

struct Linear {
    quint32 a, r, g, b;
};

inline Linear linearOf(const GammaTables &t, quint32 argb)
{
    return {(argb >> 24) * 257, t.linear8((argb >> 16) & 0xff), t.linear8((argb >> 8) & 0xff), t.linear8(argb & 0xff)};
}

// Coverage-weighted mix of a linear colour with an opaque pixel, in linear space.
inline quint32 mix(const GammaTables &t, quint32 dst, const Linear &s, quint32 coverage)
{
    const quint32 inv = 255 - coverage;
    const Linear d = linearOf(t, dst);
    quint32 a = div255(s.a * coverage) + div255(d.a * inv);
    a = (a - (a >> 8) + 0x80) >> 8;
    const quint32 r = t.encode(div255(s.r * coverage) + div255(d.r * inv));
    const quint32 g = t.encode(div255(s.g * coverage) + div255(d.g * inv));
    const quint32 b = t.encode(div255(s.b * coverage) + div255(d.b * inv));
    return (std::min(a, 255u) << 24) | (r << 16) | (g << 8) | b;
}

struct Pen {
    quint32 premultiplied;
    bool opaque;
    Linear linear;      // of the colour, when opaque
    bool plain = false; // edges blend without gamma
};

Pen penOf(const QColor &color)
{
    const QRgba64 c = color.rgba64();
    Pen pen{c.premultiplied().toArgb32(), c.isOpaque(), {}};
    const GammaTables &t = tables();
    pen.linear = {65535, t.linear16(c.red()), t.linear16(c.green()), t.linear16(c.blue())};
    return pen;
}

// Results of the linear-space blend by coverage for the pixel value last seen
// with that coverage. Only an opaque pixel is remembered (0 marks an empty
// slot). Kept per thread for the last few text colours, so every run of a page
// reuses what the runs before it computed.
struct EdgeMemo {
    QRgba64 colour{};
    bool used = false;
    quint32 under[256] = {};
    quint32 result[256];
};

EdgeMemo &memoFor(QRgba64 colour)
{
    thread_local std::array<EdgeMemo, 4> memos;
    thread_local size_t next = 0;
    for (EdgeMemo &m : memos) {
        if (m.used && m.colour == colour)
            return m;
    }
    EdgeMemo &m = memos[next];
    next = (next + 1) % memos.size();
    std::fill(std::begin(m.under), std::end(m.under), 0u);
    m.colour = colour;
    m.used = true;
    return m;
}

inline quint32 edge(const GammaTables &t, const Pen &pen, quint32 dst, quint32 c, EdgeMemo &memo)
{
    if (memo.under[c] == dst)
        return memo.result[c];
    quint32 out;
    if (pen.opaque) {
        out = mix(t, dst, pen.linear, c);
    } else {
        // The colour over the pixel first, then the glyph's edge in linear space.
        quint32 s = dst;
        over(s, pen.premultiplied);
        out = mix(t, dst, linearOf(t, s), c);
    }
    memo.under[c] = dst;
    memo.result[c] = out;
    return out;
}

// One pixel under coverage c (> 0), as Qt blends it.
inline quint32 blendPixel(const GammaTables &t, const Pen &pen, quint32 d, quint32 c, EdgeMemo &memo)
{
    if (c == 255 || d < 0xff000000 || pen.plain) {
        over(d, pen.premultiplied, c); // full coverage or a see-through pixel: Qt blends these plainly
        return d;
    }
    return edge(t, pen, d, c, memo);
}

struct Blend {
    const GammaTables &t;
    const Pen &pen;
    EdgeMemo &memo;
    QRgba64 colour;
};

// The mask's sprite for this colour over `background`, made on first use;
// null when every slot is taken by other colours (see GlyphMask::Sprite).
const quint32 *spriteFor(GlyphCache &cache, const GlyphCache::Lock &lock, const GlyphMask &mask, const Blend &b,
                         quint32 background)
{
    for (int i = 0; i < GlyphMask::kSprites; ++i) {
        const int state = mask.spriteStates[size_t(i)].load(std::memory_order_acquire);
        if (state == 0)
            break; // slots are claimed in order: none published beyond a free one
        const GlyphMask::Sprite &s = mask.sprites[size_t(i)];
        if (state == 2 && s.background == background && s.colour == b.colour)
            return s.pixels.data();
    }
    for (int i = 0; i < GlyphMask::kSprites; ++i) {
        int free = 0;
        if (!mask.spriteStates[size_t(i)].compare_exchange_strong(free, 1, std::memory_order_acq_rel))
            continue;
        GlyphMask::Sprite &s = mask.sprites[size_t(i)];
        s.colour = b.colour;
        s.background = background;
        s.pixels.resize(mask.coverage.size());
        for (size_t p = 0; p < mask.coverage.size(); ++p) {
            const quint32 c = mask.coverage[p];
            s.pixels[p] = c ? blendPixel(b.t, b.pen, background, c, b.memo) : background;
        }
        cache.charge(lock, qint64(mask.coverage.size() * sizeof(quint32)));
        mask.spriteStates[size_t(i)].store(2, std::memory_order_release);
        return s.pixels.data();
    }
    return nullptr;
}

void blendMask(GlyphCache &cache, const GlyphCache::Lock &lock, const GlyphMask &mask, const Blend &b, uchar *bits,
               qsizetype stride, int gx, int gy, const QRect &clip)
{
    const int x0 = std::max(gx, clip.left()), x1 = std::min(gx + mask.width, clip.right() + 1);
    const int y0 = std::max(gy, clip.top()), y1 = std::min(gy + mask.height, clip.bottom() + 1);
    if (x0 >= x1 || y0 >= y1)
        return;
    // The background is read where this glyph's box begins on the right: the
    // glyph before it never reaches there. Anything else there only costs the
    // sprite, never a pixel: pixels that differ from it blend one by one.
    const quint32 background = reinterpret_cast<const quint32 *>(bits + y0 * stride)[x1 - 1];
    const quint32 *sprite = background >= 0xff000000 ? spriteFor(cache, lock, mask, b, background) : nullptr;
#ifdef __SSE2__
    const __m128i under = _mm_set1_epi32(int(background));
#endif
    for (int y = y0; y < y1; ++y) {
        const auto [first, end] = mask.ink[size_t(y - gy)];
        const int from = std::max(x0, gx + first), to = std::min(x1, gx + end);
        // Mask rows are read at x - gx: a row pointer moved back by gx (to
        // the image's column 0) would point before the mask's buffer.
        const size_t row = size_t(y - gy) * size_t(mask.width);
        const quint8 *cov = mask.coverage.data() + row;
        auto *dst = reinterpret_cast<quint32 *>(bits + y * stride);
        int x = from;
        if (sprite) {
            const quint32 *ready = sprite + row;
#ifdef __SSE2__
            // Four pixels at once while all of them still show the background.
            for (; x + 4 <= to; x += 4) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst + x));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(d, under)) != 0xffff)
                    break;
                _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i *>(ready + (x - gx))));
            }
#endif
            for (; x < to; ++x) {
                const quint32 c = cov[x - gx];
                if (c == 0)
                    continue;
                quint32 &d = dst[x];
                d = d == background ? ready[x - gx] : blendPixel(b.t, b.pen, d, c, b.memo);
            }
            continue;
        }
        for (; x < to; ++x) {
            const quint32 c = cov[x - gx];
            if (c != 0)
                dst[x] = blendPixel(b.t, b.pen, dst[x], c, b.memo);
        }
    }
}

// Glyph positions to Qt's 26.6 fixed point, as the raster engine sees them.
inline int fixed(double v)
{
    return int(v * 64);
}

void blitInto(QImage &image, const QRect &clip, const QTransform &m, QPointF origin, const Font &font,
              const QVector<quint32> &glyphs, const QVector<double> &xs, const QColor &color,
              GlyphSource source = GlyphSource::Text)
{
    Pen pen = penOf(color);
    pen.plain = source == GlyphSource::Symbols;
    const Blend blend{tables(), pen, memoFor(color.rgba64()), color.rgba64()};
    const double scale = m.m11();
    uchar *bits = const_cast<uchar *>(image.constBits()); // the engine's own buffer: never detach
    const qsizetype stride = image.bytesPerLine();
    const int iy = (fixed(m.m22() * origin.y() + m.dy()) + 32) >> 6;
    GlyphCache &cache = GlyphCache::instance();
    GlyphCache::Lock lock(cache);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const int fx = fixed(scale * (origin.x() + xs[i]) + m.dx());
        int ix = fx >> 6;
        // Quarter-pixel phase as Qt picks it (a 1/64 bias, rounding up into the next pixel).
        int phase = ((fx & 63) + 1) >> 4;
        if (phase == 4) {
            ++ix;
            phase = 0;
        }
        const GlyphMask &mask = cache.mask(lock, font, scale, glyphs[i], phase, source);
        if (mask.width > 0)
            blendMask(cache, lock, mask, blend, bits, stride, ix + mask.left, iy + mask.top, clip);
    }
}

// Edge pixels may differ from Qt's by one level: its fixed-point rounding in
// linear space is matched for black on white, not for every colour pair.
constexpr int kTolerance = 1;

int maxChannelDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const quint32 *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((p[x] >> shift) & 0xff) - int((q[x] >> shift) & 0xff)));
        }
    }
    return worst;
}

bool calibrate(GlyphSource source)
{
    // Glyphs in two colours, drawn by Qt and by the blit over white; any
    // difference means this platform blends them otherwise: leave them to Qt.
    // (Qt blends the text font's edges with gamma and the icon font's plainly.)
    const Font font = Font::system(15);
    const bool symbols = source == GlyphSource::Symbols;
    const QRawFont raw = symbols ? FontCache::symbols(font.size) : FontCache::text(font);
    const QVector<quint32> glyphs = raw.glyphIndexesForString(symbols ? QStringLiteral("\ue838\ue5cc") : QStringLiteral("ae"));
    if (glyphs.size() != 2 || glyphs.contains(0))
        return false;
    const QVector<double> xs{0, 17.3};
    const QTransform m = QTransform::fromScale(2, 2);
    for (const QColor &color : {QColor(0, 0, 0), QColor(60, 60, 67, 153)}) {
        QImage qt(96, 48, QImage::Format_ARGB32_Premultiplied);
        qt.fill(Qt::white);
        QImage own = qt.copy();
        {
            QPainter painter(&qt);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.setTransform(m);
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions({QPointF(xs[0], 0), QPointF(xs[1], 0)});
            painter.setPen(QPen(color, 0));
            painter.drawGlyphRun(QPointF(3.1, 16), run);
        }
        blitInto(own, own.rect(), m, QPointF(3.1, 16), font, glyphs, xs, color, source);
        if (maxChannelDifference(own, qt) > kTolerance)
            return false;
    }
    return true;
}

} // namespace

namespace GlyphBlit {

bool available(GlyphSource source)
{
    static const bool text = calibrate(GlyphSource::Text);
    static const bool symbols = calibrate(GlyphSource::Symbols);
    return source == GlyphSource::Symbols ? symbols : text;
}

bool draw(QPainter &painter, QPointF origin, const Font &font, const QVector<quint32> &glyphs, const QVector<double> &xs,
          const QBrush &brush, GlyphSource source)
{
    if (vouched != &painter || pathClips > 0 || brush.style() != Qt::SolidPattern)
        return false;
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(device);
    // A device pixel ratio would sit between the painter's transform and the pixels.
    if (image->format() != QImage::Format_ARGB32_Premultiplied || image->devicePixelRatio() != 1)
        return false;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0
        || !painter.testRenderHint(QPainter::TextAntialiasing))
        return false;
    const QTransform m = painter.transform();
    if (m.type() > QTransform::TxScale || m.m11() != m.m22() || m.m11() <= 0)
        return false;
    if (font.size * m.m11() > kMaxCachedGlyphPixels || !available(source))
        return false;
    QRect clip = image->rect();
    if (painter.hasClipping()) {
        // Rectangular clips only (path clips are noted): the raster engine
        // rounds each edge to the nearest device pixel.
        const QRectF c = m.mapRect(painter.clipBoundingRect());
        clip &= QRect(QPoint(qRound(c.left()), qRound(c.top())), QPoint(qRound(c.right()) - 1, qRound(c.bottom()) - 1));
    }
    if (!clip.isEmpty())
        blitInto(*image, clip, m, origin, font, glyphs, xs, brush.color(), source);
    return true;
}

} // namespace GlyphBlit

DirectTextScope::DirectTextScope(QPainter &painter) : m_previous(vouched)
{
    vouched = painter.hasClipping() ? nullptr : &painter;
}

DirectTextScope::~DirectTextScope()
{
    vouched = m_previous;
}

PathClipNote::PathClipNote()
{
    ++pathClips;
}
PathClipNote::~PathClipNote()
{
    --pathClips;
}

} // namespace kit
