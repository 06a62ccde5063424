/*
 * Measures and draws lines of text, either with real glyph advances or with plain boxes of a fixed
 * width. The glyph path keeps one look-up table per weight, holding each character's advance in
 * font units, and scales it to the asked size. Measuring and drawing read the same table and add
 * kerning the same way, so drawn positions agree with measured widths. The tables are shared by
 * all callers and guarded by locks.
 */
#include "kit/TextEngine.h"

#include "kit/FontCache.h"
#include "kit/GlyphBlit.h"

#include <QGlyphRun>
#include <QPainter>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <atomic>
#include <memory>

namespace kit {
namespace {

// Design advances and glyph indexes per character, filled on first use: the
// raw font's own look-ups load outlines at the units-per-em size, far too slow
// for every measurement of a page.
class DesignTable
{
public:
    // Members initialise in declaration order, so raw_ must stay declared above unitsPerEm_, which
    // reads it.
    explicit DesignTable(Weight weight) : raw_(FontCache::design(weight)), unitsPerEm_(raw_.unitsPerEm()) {}

    // Advances (points at `size`) and glyphs of `text`, one entry per code point.
    void lookUp(QStringView text, double size, QVector<double> *advances, QVector<quint32> *glyphs)
    {
        // Held for the whole text, because entry() may insert and so move entries that another
        // thread would be reading.
        QMutexLocker lock(&mutex_);
        // With 2048 units per em and size 16, an advance of 1024 units becomes 8 points.
        const double k = size / unitsPerEm_;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t c = text[i].unicode();
            // A valid pair becomes one code point, so the results can be shorter than the text; a
            // lone surrogate is looked up as it stands.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            const Entry &e = entry(c);
            if (advances)
                advances->append(e.advance * k);
            if (glyphs)
                glyphs->append(e.glyph);
        }
    }
    LineMetrics metrics(double size) const
    {
        const double k = size / unitsPerEm_;
        return {raw_.ascent() * k, raw_.descent() * k, raw_.leading() * k};
    }

private:
    struct Entry
    {
        double advance = 0;
        quint32 glyph = 0;
    };
    const Entry &entry(char32_t c)
    {
        auto it = entries_.constFind(c);
        if (it != entries_.constEnd())
            return *it;
        Entry e;
        const QVector<quint32> g = raw_.glyphIndexesForString(QString::fromUcs4(&c, 1));
        // A character without a glyph keeps glyph 0 and advance 0, and is stored too, so it is not
        // searched for again.
        if (!g.isEmpty()) {
            e.glyph = g.first();
            e.advance = raw_.advancesForGlyphIndexes(QVector<quint32>{e.glyph}, QRawFont::UseDesignMetrics).value(0).x();
        }
        return *entries_.insert(c, e);
    }
    QRawFont raw_;
    double unitsPerEm_;
    QHash<char32_t, Entry> entries_;
    QMutex mutex_;
};

DesignTable &tableFor(Weight weight)
{
    // One table per weight (100..900), created once and never freed.
    static std::atomic<DesignTable *> tables[10] = {};
    static QMutex mutex;
    // Weight 400 uses slot 4; values outside the range are clamped to the first or last slot.
    const int slot = std::clamp(int(weight) / 100, 0, 9);
    DesignTable *table = tables[slot].load(std::memory_order_acquire);
    if (!table) {
        QMutexLocker lock(&mutex);
        // Another thread may have created the table between the first load and taking the lock.
        // The release store below pairs with the acquire loads, so whoever sees the pointer also
        // sees a finished table.
        table = tables[slot].load(std::memory_order_acquire);
        if (!table) {
            table = new DesignTable(weight);
            tables[slot].store(table, std::memory_order_release);
        }
    }
    return *table;
}

class InterEngine : public TextEngine
{
public:
    // Spreads the advances, one per code point, over UTF-16 units; `out` must have room for
    // text.size() values. For "a", an emoji and "b", three advances fill four units, with 0 on the
    // emoji's second half.
    void unitAdvances(QStringView text, const Font &font, double kerning, double *out) const override
    {
        QVector<double> advances;
        advances.reserve(text.size());
        tableFor(font.weight).lookUp(text, font.size, &advances, nullptr);
        qsizetype unit = 0;
        for (double a : advances) {
            out[unit++] = a + kerning;
            if (unit < text.size() && text[unit].isLowSurrogate() && text[unit - 1].isHighSurrogate())
                out[unit++] = 0;
        }
    }

    LineMetrics metrics(const Font &font) const override { return tableFor(font.weight).metrics(font.size); }

    double advance(QStringView text, const Font &font, double kerning) const override
    {
        if (text.isEmpty())
            return 0;
        QVector<double> advances;
        advances.reserve(text.size());
        tableFor(font.weight).lookUp(text, font.size, &advances, nullptr);
        double sum = 0;
        // Kerning follows the last character too: advances 5 and 7 with kerning 1 give 14.
        for (double a : advances)
            sum += a + kerning;
        return sum;
    }

    void draw(QPainter &painter, QPointF origin, QStringView text, const Font &font, double kerning,
              const QBrush &brush) const override
    {
        if (text.isEmpty())
            return;
        QVector<double> advances;
        QVector<quint32> glyphs;
        tableFor(font.weight).lookUp(text, font.size, &advances, &glyphs);
        QVector<double> xs;
        xs.reserve(glyphs.size());
        double x = 0;
        for (double a : advances) {
            // Stored before adding the advance, so advances 5 and 7 with kerning 1 place glyphs at
            // 0 and 6.
            xs.append(x);
            x += a + kerning;
        }
        // False means nothing was taken over by the blitter, and the glyph run below draws the
        // text instead.
        if (GlyphBlit::draw(painter, origin, font, glyphs, xs, brush))
            return;
        QVector<QPointF> positions;
        positions.reserve(glyphs.size());
        for (double px : xs)
            positions.append(QPointF(px, 0));
        QGlyphRun run;
        run.setRawFont(FontCache::text(font));
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        // Every drawing call of the kit sets its own pen or brush, so no save/restore.
        painter.setPen(QPen(brush, 0));
        painter.drawGlyphRun(origin, run);
    }
};

} // namespace

// Fallback for engines that only provide advance(): a surrogate pair is measured whole and its
// width put on the first unit.
void TextEngine::unitAdvances(QStringView text, const Font &font, double kerning, double *out) const
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        out[i] = advance(text.mid(i, pair ? 2 : 1), font, kerning);
        if (pair)
            out[++i] = 0;
    }
}

const TextEngine &interTextEngine()
{
    static InterEngine engine;
    return engine;
}

LineMetrics FixedAdvanceTextEngine::metrics(const Font &font) const
{
    return {0.8 * font.size, 0.2 * font.size, 0};
}

double FixedAdvanceTextEngine::advance(QStringView text, const Font &font, double kerning) const
{
    // Counts UTF-16 units, so a surrogate pair is two steps wide.
    return double(text.size()) * (advanceEm_ * font.size + kerning);
}

void FixedAdvanceTextEngine::draw(QPainter &painter, QPointF origin, QStringView text, const Font &font,
                                  double kerning, const QBrush &brush) const
{
    const double step = advanceEm_ * font.size + kerning;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A space paints nothing but still takes its step, since positions come from the index.
        if (text[i].isSpace())
            continue;
        // The box stands on the baseline and fills 80% of the advance, leaving a gap: at size 10
        // and advanceEm_ 0.5 it is 4 wide and 7 high.
        painter.fillRect(QRectF(origin.x() + i * step, origin.y() - 0.7 * font.size, advanceEm_ * font.size * 0.8,
                                0.7 * font.size),
                         brush);
    }
}

} // namespace kit
