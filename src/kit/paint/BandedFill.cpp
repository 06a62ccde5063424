#include "kit/paint/BandedFill.h"

#include "kit/paint/CapCache.h"

#include <QPainter>
#include <cmath>

namespace kit {
namespace {
// Below this many full-width device rows the extra clip changes cost more than
// the scan conversion they save.
constexpr double kMinBandRows = 32;

qint64 steps(double value, double perUnit)
{
    return std::llround(value * perUnit);
}

// Fills the rows of `shape` inside `clip` as the part of its outline over `outline`.
void fillCapPath(QPainter &painter, const Shape &shape, const QRectF &outline, const QRectF &clip, const QColor &color)
{
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    painter.fillPath(shape.path(outline), color);
    painter.restore();
}

// The cached pieces stand in for path fills only where a blit blends like the
// fill: antialiased, SourceOver at full opacity, and a painter whose world
// transform is its device transform (no device pixel ratio in between), so a
// piece lands on whole device pixels unscaled.
bool canBlit(const QPainter &painter)
{
    return painter.testRenderHint(QPainter::Antialiasing) && painter.compositionMode() == QPainter::CompositionMode_SourceOver
           && painter.opacity() == 1.0 && painter.worldTransform() == painter.deviceTransform();
}

// One piece of the fill in device pixels: the cached rendering of `shape`
// over `outline`, clipped to `clip` (points), for the device pixels `area`.
struct Piece {
    CapKey key;
    QRectF outline;
    QRectF clip;
    QRect area;
};

// `m`: the shape's device transform (the painter's own is reset by now).
void blitPiece(QPainter &painter, const QTransform &m, const Shape &shape, const QColor &color, const Piece &piece)
{
    if (piece.area.isEmpty())
        return;
    const QImage image = CapCache::instance().cap(piece.key, [&] {
        QImage cap(piece.area.size(), QImage::Format_ARGB32_Premultiplied);
        cap.fill(Qt::transparent);
        QPainter p(&cap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(QTransform(m.m11(), 0, 0, m.m22(), m.dx() - piece.area.left(), m.dy() - piece.area.top()));
        p.setClipRect(piece.clip);
        p.fillPath(shape.path(piece.outline), color);
        return cap;
    });
    painter.drawImage(piece.area.topLeft(), image);
}

// Caps and band as cached pieces. Only the band's inner columns are fully
// covered; its two edge columns carry the coverage of the path's side edges,
// which the raster engine's rectangle fill rounds differently (two levels
// apart on dark colours), so those come from the cache as well.
void blitBanded(QPainter &painter, const Shape &shape, const QRectF &rect, const QColor &color, int bandTop, int bandBottom,
                const QRectF (&outlines)[2], const QRectF (&clips)[2])
{
    const QTransform m = painter.deviceTransform();
    const double left = m.m11() * rect.left() + m.dx(), right = m.m11() * rect.right() + m.dx();
    const double top = m.m22() * rect.top() + m.dy(), bottom = m.m22() * rect.bottom() + m.dy();
    const int colLeft = int(std::floor(left)), colRight = int(std::ceil(right));
    const int innerLeft = int(std::ceil(left)), innerRight = int(std::floor(right));
    CapKey base;
    base.style = int(shape.style);
    base.radius = steps(shape.radius, 256);
    base.scaleX = steps(m.m11(), 65536);
    base.scaleY = steps(m.m22(), 65536);
    base.width = steps(right - left, 256);
    base.phaseX = steps(left - colLeft, 256);
    base.color = quint64(color.rgba64());

    const int rowTop = int(std::floor(top)), rowBottom = int(std::ceil(bottom));
    Piece topCap{base, outlines[0], clips[0], QRect(colLeft, rowTop, colRight - colLeft, bandTop - rowTop)};
    topCap.key.part = 0;
    topCap.key.height = steps(bandTop - top, 256);
    topCap.key.phaseY = steps(top - rowTop, 256);
    Piece bottomCap{base, outlines[1], clips[1], QRect(colLeft, bandBottom, colRight - colLeft, rowBottom - bandBottom)};
    bottomCap.key.part = 1;
    bottomCap.key.height = steps(bottom - bandBottom, 256);

    // A band edge column depends only on where the side edge falls in it.
    const double yA = (bandTop - m.dy()) / m.m22(), yB = (bandBottom - m.dy()) / m.m22();
    const QRectF bandClip(rect.left() - 1, yA, rect.width() + 2, yB - yA);
    CapKey edge;
    edge.scaleX = base.scaleX;
    edge.scaleY = base.scaleY;
    edge.color = base.color;
    edge.height = (bandBottom - bandTop) * 256;

    painter.save();
    painter.resetTransform();
    blitPiece(painter, m, shape, color, topCap);
    blitPiece(painter, m, shape, color, bottomCap);
    painter.fillRect(QRect(innerLeft, bandTop, innerRight - innerLeft, bandBottom - bandTop), color);
    if (innerLeft > colLeft) {
        Piece piece{edge, rect, bandClip, QRect(colLeft, bandTop, 1, bandBottom - bandTop)};
        piece.key.part = 2;
        piece.key.phaseX = steps(left - colLeft, 256);
        blitPiece(painter, m, shape, color, piece);
    }
    if (colRight > innerRight) {
        Piece piece{edge, rect, bandClip, QRect(innerRight, bandTop, 1, bandBottom - bandTop)};
        piece.key.part = 3;
        piece.key.phaseX = steps(right - innerRight, 256);
        blitPiece(painter, m, shape, color, piece);
    }
    painter.restore();
}
} // namespace

bool fillBanded(QPainter &painter, const Shape &shape, const QRectF &rect, const QColor &color)
{
    // Capsules stay whole: their end caps, cut this way, came out up to three
    // levels apart from the whole path along the arcs.
    if (shape.kind != Shape::Kind::RoundedRectangle)
        return false;
    const QTransform m = painter.deviceTransform(); // device rows, device pixel ratio included
    if (m.type() > QTransform::TxScale || m.m11() <= 0 || m.m22() <= 0)
        return false;
    const double reach = shape.cornerReach(rect);
    // Band rows in device pixels: whole rows only, so the pieces meet without seams.
    const double bandTop = std::ceil(m.m22() * (rect.top() + reach) + m.dy());
    const double bandBottom = std::floor(m.m22() * (rect.bottom() - reach) + m.dy());
    if (bandBottom - bandTop < kMinBandRows)
        return false;
    const double yA = (bandTop - m.dy()) / m.m22();
    const double yB = (bandBottom - m.dy()) / m.m22();
    const double capTop = yA - rect.top(), capBottom = rect.bottom() - yB;
    // Each cap is the shape over a rectangle twice its height, clipped to its rows.
    const QRectF outlines[2] = {QRectF(rect.left(), rect.top(), rect.width(), 2 * capTop),
                                QRectF(rect.left(), rect.bottom() - 2 * capBottom, rect.width(), 2 * capBottom)};
    const QRectF clips[2] = {QRectF(rect.left() - 1, rect.top() - 1, rect.width() + 2, capTop + 1),
                             QRectF(rect.left() - 1, yB, rect.width() + 2, capBottom + 1)};
    // Narrow shapes whose side edges share a device column keep the path fills.
    if (canBlit(painter) && m.m11() * rect.width() >= 2) {
        blitBanded(painter, shape, rect, color, int(bandTop), int(bandBottom), outlines, clips);
        return true;
    }
    painter.fillRect(QRectF(rect.left(), yA, rect.width(), yB - yA), color);
    fillCapPath(painter, shape, outlines[0], clips[0], color);
    fillCapPath(painter, shape, outlines[1], clips[1], color);
    return true;
}

} // namespace kit
