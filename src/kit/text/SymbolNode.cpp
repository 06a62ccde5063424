#include "kit/text/SymbolNode.h"

#include "kit/paint/Painting.h"
#include "kit/text/FontCache.h"
#include "kit/text/GlyphBlit.h"
#include "kit/text/SymbolTable.h"
#include "kit/text/TextEngine.h"

#include <QGlyphRun>
#include <QTransform>
#include <algorithm>

namespace kit {
namespace {

// Frame of an unknown name: a square of the font size.
constexpr double kPlaceholderWidth = 1.0;
// Where the visual centre of a symbol sits above the text baseline (half the
// cap height of the text font), in units of the font size.
constexpr double kCentreAboveBaseline = 0.36;

// The glyph's placement about its anchor: turned and mirrored as the table says.
QTransform turn(const SymbolGlyph *glyph)
{
    QTransform t;
    if (glyph->rotation != 0)
        t.rotate(glyph->rotation);
    if (glyph->mirrored)
        t.scale(-1, 1);
    return t;
}

// The factor (at most 1) that brings the ink of a glyph drawn at `size` about
// `anchor` inside `box`.
double inkFit(const QRawFont &raw, quint32 index, const SymbolGlyph *glyph, QPointF anchor, double size, const QRectF &box)
{
    const QRectF ink = turn(glyph).mapRect(raw.boundingRect(index).translated(-size / 2, size / 2));
    if (ink.isEmpty())
        return 1;
    double fit = 1;
    const auto limit = [&fit](double room, double reach) {
        if (reach > 0)
            fit = std::min(fit, std::max(0.0, room) / reach);
    };
    limit(box.right() - anchor.x(), ink.right());
    limit(anchor.x() - box.left(), -ink.left());
    limit(box.bottom() - anchor.y(), ink.bottom());
    limit(anchor.y() - box.top(), -ink.top());
    return fit;
}

} // namespace

QSizeF SymbolNode::sizeThatFits(const Proposal &) const
{
    const Font font = env->font;
    const SymbolGlyph *glyph = findSymbol(m_name);
    const LineMetrics m = env->engine().metrics(font);
    return {font.size * (glyph ? glyph->width : kPlaceholderWidth), m.ascent + m.descent};
}

std::optional<double> SymbolNode::baseline(const Proposal &proposal, bool) const
{
    return baselineIn(measure(proposal).height());
}

double SymbolNode::baselineIn(double height) const
{
    const LineMetrics m = env->engine().metrics(env->font);
    return m.ascent + (height - m.ascent - m.descent) / 2;
}

void SymbolNode::paint(PaintContext &context, const Placed &self) const
{
    QPainter &painter = context.painter;
    const Font font = env->font;
    const QBrush brush = env->resolvedForeground().brush(self.frame);
    const double base = self.frame.top() + baselineIn(self.frame.height());
    const QPointF centre(self.frame.center().x(), base - kCentreAboveBaseline * font.size);
    const SymbolGlyph *glyph = findSymbol(m_name);
    if (!glyph) {
        // Unknown name: a crossed box, so a missing table entry is seen at once.
        const double side = font.size * 0.8;
        const QRectF box(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
        QPen pen(brush, std::max(1.0, font.size / 12));
        painter.save();
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        painter.restore();
        return;
    }
    const QPointF anchor = centre + QPointF(0, glyph->baseline * font.size);
    double size = font.size * glyph->scale;
    QRawFont raw = FontCache::symbols(size);
    QVector<quint32> indexes = raw.glyphIndexesForString(QString::fromUcs4(&glyph->codepoint, 1));
    // A glyph turned or larger than its box is shrunk about its anchor until
    // its ink stays inside the box it was laid out in: ink beyond the box
    // would crowd what the layout put beside it.
    if (const double fit = inkFit(raw, indexes.value(0), glyph, anchor, size, self.frame); fit < 1) {
        size *= fit;
        raw = FontCache::symbols(size);
        indexes = raw.glyphIndexesForString(QString::fromUcs4(&glyph->codepoint, 1));
    }
    // Upright symbols come from the glyph cache like text; the origin is the
    // one the glyph run below gets through the painter's translation.
    const QPointF origin = anchor + QPointF(-size / 2, size / 2);
    if (glyph->rotation == 0 && !glyph->mirrored
        && GlyphBlit::draw(painter, origin, Font::system(size), indexes, {0.0}, brush, GlyphSource::Symbols))
        return;
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    // Icon glyphs fill the em square above the baseline.
    run.setPositions({QPointF(-size / 2, size / 2)});
    const QTransform place = turn(glyph) * QTransform::fromTranslate(anchor.x(), anchor.y());
    // The brush was resolved over the frame in page coordinates; it moves
    // back by the glyph's own placement, so a gradient spans the frame and
    // not one end of it.
    QBrush placedBrush = brush;
    placedBrush.setTransform(brush.transform() * place.inverted());
    painter.save();
    painter.setTransform(place, true);
    painter.setPen(QPen(placedBrush, 0));
    painter.drawGlyphRun(QPointF(), run);
    painter.restore();
}

} // namespace kit
