/*
 * Lays out the runs in the environment's text style, paints the lines and reports where their
 * characters sit. Sizing, baselines and placement all go through one cache of layouts keyed by
 * proposal. Placement stores the chosen layout in the placed node, and painting and selection read
 * it from there, so both yield nothing until `place` has run.
 */
#include "kit/text/TextNode.h"

#include "kit/layout/FrameLayout.h"
#include "kit/paint/Painting.h"

namespace kit {

TextParams TextNode::params() const
{
    TextParams p;
    p.font = env->font;
    p.lineSpacing = env->lineSpacing;
    p.kerning = env->kerning;
    p.lineLimit = env->lineLimit;
    p.minimumScale = env->minimumScaleFactor;
    p.uppercase = env->uppercase;
    p.alignment = env->textAlignment;
    return p;
}

// The returned reference points into `m_layouts`, and a later call with a new proposal may
// reallocate that vector. Copy the shared pointer to keep a layout across calls.
const TextNode::Layout &TextNode::layoutFor(const Proposal &proposal) const
{
    for (const auto &entry : m_layouts) {
        if (entry.first == proposal)
            return entry.second;
    }
    // Bounded by the proposals one evaluation makes; the node lives for one evaluation.
    m_layouts.push_back({proposal, std::make_shared<const TextLayoutResult>(layoutText(
                                       env->engine(), *m_runs, params(), proposal.width, proposal.height, &m_preparation))});
    return m_layouts.back().second;
}

QString TextNode::plainText() const
{
    QString s;
    for (const TextRun &r : *m_runs)
        s += r.text;
    return s;
}

std::optional<double> TextNode::baseline(const Proposal &proposal, bool last) const
{
    const TextLayoutResult &layout = *layoutFor(proposal);
    if (layout.lines.empty())
        return std::nullopt;
    return last ? layout.lines.back().baseline : layout.lines.front().baseline;
}

void TextNode::place(Placed &self) const
{
    self.text = layoutFor(self.proposal);
}

SelectableText TextNode::selectable(const Placed &self) const
{
    if (!self.text)
        return {};
    return selectableText(env->engine(), *m_runs, params(), *self.text, self.frame.width());
}

void TextNode::paint(PaintContext &context, const Placed &self) const
{
    if (!self.text)
        return;
    // The highlight is filled before the glyphs are drawn, so it lies behind them. An empty
    // selection skips the measuring altogether.
    if (context.selection && context.selection->identity == identity && !context.selection->isEmpty()) {
        const QColor highlight = selectionColor(env->colorScheme);
        const SelectableText where = selectable(self);
        for (const QRectF &r : selectionRects(where, context.selection->from(), context.selection->to()))
            context.painter.fillRect(r.translated(self.frame.topLeft()), highlight);
    }
    const TextLayoutResult &layout = *self.text;
    const Fill foreground = env->resolvedForeground();
    const TextEngine &engine = env->engine();
    const double frac = fraction(env->textAlignment);
    for (const TextLine &line : layout.lines) {
        // Each line is aligned by its own width, which leaves out trailing white space, so a space
        // at a break does not shift it.
        const double x0 = self.frame.left() + alignOffset(self.frame.width(), line.width, frac);
        for (const TextPiece &piece : line.pieces) {
            const TextRun &run = (*m_runs)[size_t(piece.run)];
            // Font and kerning shrink by the same factor, exactly as in `selectableText`; if the
            // two differed, carets and highlights would drift off the glyphs.
            const Font font = run.font.value_or(env->font).scaled(layout.scale);
            const Fill fill = run.fill.value_or(foreground);
            engine.draw(context.painter, QPointF(x0 + piece.x, self.frame.top() + line.baseline), piece.text, font,
                        env->kerning * layout.scale, fill.brush(self.frame));
        }
    }
}

} // namespace kit
