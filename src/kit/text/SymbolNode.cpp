#include "kit/text/SymbolNode.h"

#include "kit/paint/Painting.h"
#include "kit/text/FontCache.h"
#include "kit/text/GlyphBlit.h"
#include "kit/text/SymbolTable.h"
#include "kit/text/TextEngine.h"

#include <QGlyphRun>
#include <QTransform>

namespace kit {
namespace {

// Frame of an unknown name: a square of the font size.
constexpr double kPlaceholderWidth = 1.0;
// Where the visual centre of a symbol sits above the text baseline (half the
// cap height of the text font), in units of the font size.
constexpr double kCentreAboveBaseline = 0.36;

} // namespace

QSizeF SymbolNode::sizeThatFits(const Proposal &) const
{
    const Font font = env->font;
    const SymbolGlyph *glyph = findSymbol(name_);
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
    const SymbolGlyph *glyph = findSymbol(name_);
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
    const double size = font.size * glyph->scale;
    const QRawFont raw = FontCache::symbols(size);
    const QVector<quint32> indexes = raw.glyphIndexesForString(QString::fromUcs4(&glyph->codepoint, 1));
    // Upright symbols come from the glyph cache like text; the origin is the
    // one the glyph run below gets through the painter's translation.
    const QPointF origin = centre + QPointF(0, glyph->baseline * font.size) + QPointF(-size / 2, size / 2);
    if (glyph->rotation == 0 && !glyph->mirrored
        && GlyphBlit::draw(painter, origin, Font::system(size), indexes, {0.0}, brush, GlyphSource::Symbols))
        return;
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(indexes);
    // Icon glyphs fill the em square above the baseline.
    run.setPositions({QPointF(-size / 2, size / 2)});
    QTransform place;
    place.translate(centre.x(), centre.y() + glyph->baseline * font.size);
    if (glyph->rotation != 0)
        place.rotate(glyph->rotation);
    if (glyph->mirrored)
        place.scale(-1, 1);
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
