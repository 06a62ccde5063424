#include "kit/text/TextEngine.h"

#include "kit/ReadWriteLock.h"
#include "kit/text/FontCache.h"
#include "kit/text/FontFallback.h"
#include "kit/text/GlyphBlit.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace kit {
namespace {

// Design advances and glyph indexes per character, filled on first use: the
// raw font's own look-ups load outlines at the units-per-em size, far too slow
// for every measurement of a page.
//
// Painters on several threads read it at once: look-ups share a read lock,
// and only characters seen for the first time take the write lock (layout
// has measured every character a page draws, so painting almost never does).
class DesignTable {
public:
    explicit DesignTable(Weight weight) : m_weight(weight)
    {
        const QRawFont raw = FontCache::design(weight);
        m_unitsPerEm = raw.unitsPerEm();
        m_ascent = raw.ascent();
        m_descent = raw.descent();
        m_leading = raw.leading();
    }

    // Advances (points at `size`) and glyphs of `text`, one entry per code point.
    void lookUp(QStringView text, double size, QVector<double> *advances, QVector<quint32> *glyphs)
    {
        const double k = size / m_unitsPerEm;
        const qsizetype advancesBefore = advances ? advances->size() : 0;
        const qsizetype glyphsBefore = glyphs ? glyphs->size() : 0;
        {
            std::shared_lock lock(m_lock);
            if (forEachEntry(text, [&](const Entry &e) { append(e, k, advances, glyphs); }))
                return;
        }
        // New characters: start again under the write lock.
        if (advances)
            advances->resize(advancesBefore);
        if (glyphs)
            glyphs->resize(glyphsBefore);
        std::lock_guard lock(m_lock);
        forEachEntry(
            text, [&](const Entry &e) { append(e, k, advances, glyphs); }, true);
    }
    // Whether the font draws every code point of `text` (control characters
    // draw nothing in any font, so they count as drawn).
    bool coversAll(QStringView text)
    {
        bool all = true;
        const auto check = [&](const Entry &e) { all = all && e.covered; };
        {
            std::shared_lock lock(m_lock);
            if (forEachEntry(text, check))
                return all;
        }
        all = true;
        std::lock_guard lock(m_lock);
        forEachEntry(text, check, true);
        return all;
    }
    bool covers(char32_t c)
    {
        {
            std::shared_lock lock(m_lock);
            if (auto it = m_entries.constFind(c); it != m_entries.constEnd())
                return it->covered;
        }
        std::lock_guard lock(m_lock);
        return insert(c).covered;
    }
    LineMetrics metrics(double size) const
    {
        const double k = size / m_unitsPerEm;
        return {m_ascent * k, m_descent * k, m_leading * k};
    }

private:
    struct Entry {
        double advance = 0;
        quint32 glyph = 0;
        bool covered = false;
    };
    static void append(const Entry &e, double k, QVector<double> *advances, QVector<quint32> *glyphs)
    {
        if (advances)
            advances->append(e.advance * k);
        if (glyphs)
            glyphs->append(e.glyph);
    }
    // Calls `f` with the entry of every code point of `text`. Under a read
    // lock (not `writing`) it stops at the first unknown one and answers
    // false; under the write lock it adds what is missing.
    template <typename F> bool forEachEntry(QStringView text, F f, bool writing = false)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            auto it = m_entries.constFind(c);
            if (it != m_entries.constEnd())
                f(*it);
            else if (writing)
                f(insert(c));
            else
                return false;
        }
        return true;
    }
    // Under the write lock.
    const Entry &insert(char32_t c)
    {
        if (auto it = m_entries.constFind(c); it != m_entries.constEnd())
            return *it;
        Entry e;
        // The calling thread's own font: raw fonts are not shared between threads.
        const QRawFont raw = FontCache::design(m_weight);
        const QVector<quint32> g = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
        if (!g.isEmpty()) {
            e.glyph = g.first();
            e.advance = raw.advancesForGlyphIndexes(QVector<quint32>{e.glyph}, QRawFont::UseDesignMetrics).value(0).x();
        }
        e.covered = e.glyph != 0 || QChar::category(c) == QChar::Other_Control;
        return *m_entries.insert(c, e);
    }
    Weight m_weight;
    double m_unitsPerEm = 1000;
    double m_ascent = 0, m_descent = 0, m_leading = 0;
    QHash<char32_t, Entry> m_entries;
    ReadWriteLock m_lock;
};

DesignTable &tableFor(Weight weight)
{
    // One table per weight (100..900), created once and never freed.
    static std::atomic<DesignTable *> tables[10] = {};
    static std::mutex mutex;
    const int slot = std::clamp(int(weight) / 100, 0, 9);
    DesignTable *table = tables[slot].load(std::memory_order_acquire);
    if (!table) {
        std::lock_guard lock(mutex);
        table = tables[slot].load(std::memory_order_acquire);
        if (!table) {
            table = new DesignTable(weight);
            tables[slot].store(table, std::memory_order_release);
        }
    }
    return *table;
}

using FontFallback::Kind;

struct Segment {
    qsizetype start = 0;
    qsizetype end = 0;
    Kind kind = Kind::Text;
};

// Splits `text` where the text font lacks characters. Whole grapheme clusters
// move to a fallback font, so a flag's two regional indicators or an emoji
// ZWJ sequence are shaped together.
std::vector<Segment> segmentsOf(QStringView text, DesignTable &table)
{
    if (table.coversAll(text))
        return {{0, text.size(), Kind::Text}};
    std::vector<Segment> segments;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QList<uint> points = text.mid(start, end - start).toUcs4();
        Kind kind = Kind::Text;
        for (uint c : points) {
            if (!table.covers(c)) {
                kind = FontFallback::emojiHas(points.first()) ? Kind::Emoji : Kind::System;
                break;
            }
        }
        if (!segments.empty() && segments.back().kind == kind)
            segments.back().end = end;
        else
            segments.push_back({start, end, kind});
        start = end;
    }
    return segments;
}

class InterEngine : public TextEngine {
public:
    void unitAdvances(QStringView text, const Font &font, double kerning, double *out) const override
    {
        DesignTable &table = tableFor(font.weight);
        for (const Segment &seg : segmentsOf(text, table)) {
            const QStringView part = text.mid(seg.start, seg.end - seg.start);
            double *o = out + seg.start;
            if (seg.kind != Kind::Text) {
                // A cluster's whole advance sits on its first unit.
                std::fill(o, o + part.size(), 0.0);
                const auto shaped = FontFallback::shape(part, seg.kind, font.weight);
                for (size_t i = 0; i < shaped->clusterStarts.size(); ++i)
                    o[shaped->clusterStarts[i]] = shaped->clusterAdvances[i] * font.size + kerning;
                continue;
            }
            QVector<double> advances;
            advances.reserve(part.size());
            table.lookUp(part, font.size, &advances, nullptr);
            qsizetype unit = 0;
            for (double a : advances) {
                o[unit++] = a + kerning;
                if (unit < part.size() && part[unit].isLowSurrogate() && part[unit - 1].isHighSurrogate())
                    o[unit++] = 0;
            }
        }
    }

    LineMetrics metrics(const Font &font) const override { return tableFor(font.weight).metrics(font.size); }

    double advance(QStringView text, const Font &font, double kerning) const override
    {
        if (text.isEmpty())
            return 0;
        std::vector<double> units(size_t(text.size()), 0.0);
        unitAdvances(text, font, kerning, units.data());
        double sum = 0;
        for (double a : units)
            sum += a;
        return sum;
    }

    void draw(QPainter &painter, QPointF origin, QStringView text, const Font &font, double kerning,
              const QBrush &brush) const override
    {
        if (text.isEmpty())
            return;
        DesignTable &table = tableFor(font.weight);
        QVector<quint32> glyphs; // of the text font, all segments
        QVector<double> xs;
        double x = 0;
        for (const Segment &seg : segmentsOf(text, table)) {
            const QStringView part = text.mid(seg.start, seg.end - seg.start);
            if (seg.kind != Kind::Text) {
                x += drawFallback(painter, origin + QPointF(x, 0), part, seg.kind, font, kerning, brush);
                continue;
            }
            QVector<double> advances;
            table.lookUp(part, font.size, &advances, &glyphs);
            for (double a : advances) {
                xs.append(x);
                x += a + kerning;
            }
        }
        if (glyphs.isEmpty() || GlyphBlit::draw(painter, origin, font, glyphs, xs, brush))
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

private:
    // Draws a fallback segment through Qt's own glyph drawing (the glyph cache
    // holds alpha masks of the text font only; colour emoji are bitmaps) and
    // answers its advance, the same sum its unit advances give.
    static double drawFallback(QPainter &painter, QPointF origin, QStringView part, Kind kind, const Font &font, double kerning,
                               const QBrush &brush)
    {
        const auto shaped = FontFallback::shape(part, kind, font.weight);
        const std::vector<double> &starts = shaped->clusterXs;
        painter.setPen(QPen(brush, 0));
        // The fallback faces belong to the thread that shaped the text (Qt's
        // font engines are per thread): painters draw them one at a time.
        static std::mutex drawing;
        std::lock_guard lock(drawing);
        for (const FontFallback::GlyphRun &g : shaped->runs) {
            QVector<QPointF> positions;
            positions.reserve(g.positions.size());
            for (const QPointF &p : g.positions) {
                // Kerning follows every cluster before the glyph's own.
                const auto after = std::upper_bound(starts.begin(), starts.end(), p.x() + 1e-9);
                const double before = double(std::max<qsizetype>(0, (after - starts.begin()) - 1));
                positions.append(QPointF(p.x() * font.size + before * kerning, p.y() * font.size));
            }
            QGlyphRun run;
            run.setRawFont(FontFallback::atSize(g.font, font.size));
            run.setGlyphIndexes(g.glyphs);
            run.setPositions(positions);
            painter.drawGlyphRun(origin, run);
        }
        double width = 0;
        for (double a : shaped->clusterAdvances)
            width += a * font.size + kerning;
        return width;
    }
};

} // namespace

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
    return double(text.size()) * (m_advanceEm * font.size + kerning);
}

void FixedAdvanceTextEngine::draw(QPainter &painter, QPointF origin, QStringView text, const Font &font, double kerning,
                                  const QBrush &brush) const
{
    const double step = m_advanceEm * font.size + kerning;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            continue;
        painter.fillRect(
            QRectF(origin.x() + i * step, origin.y() - 0.7 * font.size, m_advanceEm * font.size * 0.8, 0.7 * font.size), brush);
    }
}

} // namespace kit
