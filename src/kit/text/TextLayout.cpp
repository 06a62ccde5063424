/*
 * Turns styled text runs into positioned lines that fit an offered width and height. The runs are
 * first joined into one string with its advances, line breaks and cluster starts, a preparation
 * that depends on the scale but not on the offered size, so it can be cached and reused. Lines are
 * then filled greedily, cut to the line limit and height, given an ellipsis if anything was
 * dropped, and split into one piece per run. If the result does not fit and a smaller scale is
 * permitted, the whole pass repeats at decreasing scales.
 */
#include "kit/text/TextLayout.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace kit {

// The joined text of all runs with everything measured at one scale. It is filled in once by
// `prepare` and then shared as const, because cached copies serve several layouts.
struct PreparedRuns {
    QString text;
    // Must stay as long as `text`. Values index the caller's run list, so an empty run keeps its
    // index but owns no unit.
    std::vector<int> runOf;  // run index per UTF-16 unit
    std::vector<Font> fonts; // per run, scaled
    const TextEngine *engine = nullptr;
    double kerning = 0;

    // Holds one entry more than `text` has units, so `measure` can take the end of the text as
    // `b`. Unit advances 5, 5, 3 give 0, 5, 10, 13, and `measure(1, 3)` is 13 - 5 = 8.
    std::vector<double> prefix; // advance of [0, i)

    // Measures every unit once per layout; advances are additive.
    void measureAll()
    {
        std::vector<double> units(size_t(text.size()), 0.0);
        int i = 0;
        while (i < text.size()) {
            int j = i;
            while (j < text.size() && runOf[j] == runOf[i])
                ++j;
            // One engine call per stretch of equal run index, since a call takes a single font.
            // The results land at the stretch's own offset in `units`.
            engine->unitAdvances(QStringView(text).mid(i, j - i), fonts[runOf[i]], kerning, units.data() + i);
            i = j;
        }
        prefix.assign(units.size() + 1, 0.0);
        for (size_t k = 0; k < units.size(); ++k)
            prefix[k + 1] = prefix[k] + units[k];
    }
    // Sum of the advances in [a, b).
    double measure(int a, int b) const { return prefix[size_t(b)] - prefix[size_t(a)]; }
    // Never goes below `a`: a range of nothing but white space comes back empty.
    int trimEnd(int a, int b) const
    {
        while (b > a && text[b - 1].isSpace())
            --b;
        return b;
    }

    std::vector<bool> clusterStart;           // per unit and the end: a grapheme cluster starts here
    std::vector<std::pair<int, bool>> breaks; // position, mandatory
    std::vector<LineMetrics> runMetrics;
    double ellipsisAdvance(int run) const { return engine->advance(QStringLiteral("…"), fonts[size_t(run)], kerning); }
};

namespace {

// Tolerance for "fits": measured widths are sums of fractional advances.
constexpr double kFitEpsilon = 0.001;
const QString kEllipsis = QStringLiteral("…");
using Source = PreparedRuns;

// Collects the break positions in ascending order. A position is the index of the first unit after
// the break, so trailing spaces and the line feed belong to the segment before it.
void findBreaks(Source &src)
{
    const QString &s = src.text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, s);
    for (int p = int(finder.toNextBoundary()); p > 0; p = int(finder.toNextBoundary())) {
        const bool mandatory =
            (finder.boundaryReasons() & QTextBoundaryFinder::MandatoryBreak) || (p > 0 && s[p - 1] == QLatin1Char('\n'));
        src.breaks.push_back({p, mandatory});
    }
}

struct Range {
    int start, end; // end excludes trailing white space and line feed
    bool ellipsis = false;
};

// A line never splits a grapheme cluster: a flag or an emoji sequence has its
// whole advance on its first unit.
void findClusters(Source &src)
{
    src.clusterStart.assign(size_t(src.text.size()) + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, src.text);
    for (qsizetype p = 0; p >= 0; p = finder.toNextBoundary())
        src.clusterStart[size_t(p)] = true;
}

// Steps at least one unit and stops at the text's end, so loops built on it always advance.
int nextGrapheme(const Source &src, int i)
{
    int j = i + 1;
    while (j < src.text.size() && !src.clusterStart[size_t(j)])
        ++j;
    return j;
}

struct Lines {
    std::vector<Range> ranges;
    bool brokeInsideWord = false;
};

// Greedy filling: a segment between two breaks joins the line if its content without trailing
// spaces still fits. With 5 per character and a width of 40, "hello " takes 30 and "world" needs
// 25 more; 55 is too wide, so the lines are [0, 5) and [6, 11).
Lines breakLines(const Source &src, double maxWidth)
{
    Lines result;
    std::vector<Range> &lines = result.ranges;
    const QString &s = src.text;
    const std::vector<std::pair<int, bool>> &breaks = src.breaks;
    // `lastBreak` is -1 while the line holds no finished segment. That is what tells a word that
    // can move to the next line from one that is alone and has to be split.
    int lineStart = 0, lastBreak = -1;
    double width = 0; // of [lineStart, lastBreak) including trailing spaces
    int segStart = 0;
    auto closeLine = [&](int end) {
        int e = end;
        while (e > lineStart && (s[e - 1] == QLatin1Char('\n') || s[e - 1].isSpace()))
            --e;
        lines.push_back({lineStart, e});
    };
    for (const auto &[p, mandatory] : breaks) {
        const double segment = src.measure(segStart, p);
        const double content = src.measure(segStart, src.trimEnd(segStart, p));
        if (lastBreak >= 0 && width + content > maxWidth + kFitEpsilon) {
            closeLine(lastBreak);
            lineStart = lastBreak;
            width = 0;
            lastBreak = -1;
        }
        if (lastBreak < 0 && content > maxWidth + kFitEpsilon) {
            // A word longer than the line: break it between characters.
            int i = segStart;
            double w = 0;
            while (i < p) {
                const int next = nextGrapheme(src, i);
                const double a = src.measure(i, next);
                // The `i > lineStart` test leaves at least one cluster on a line even when that
                // cluster is wider than the line; otherwise empty lines would be added. With 5 per
                // character and a width of 20, "abcdefg" becomes [0, 4) and a rest of 15.
                if (w + a > maxWidth + kFitEpsilon && i > lineStart) {
                    result.brokeInsideWord = true;
                    lines.push_back({lineStart, i});
                    lineStart = i;
                    w = 0;
                }
                w += a;
                i = next;
            }
            // The rest of the split word stays open as the current line, so following segments can
            // still join it.
            width = src.measure(lineStart, p);
        } else {
            width += segment;
        }
        lastBreak = p;
        segStart = p;
        if (mandatory) {
            closeLine(p);
            lineStart = p;
            width = 0;
            lastBreak = -1;
        }
    }
    // Closes text left after the last mandatory break. A final line feed also opens an empty line:
    // "a\n" gives [0, 1) and [2, 2).
    if (lineStart < s.size() || lines.empty() || (!s.isEmpty() && s.back() == QLatin1Char('\n')))
        closeLine(int(s.size()));
    return result;
}

// Takes the largest ascent, descent and leading separately, so they may come from different runs:
// 10/4 and 12/3 give 12/4. An empty line uses the base font.
LineMetrics lineMetrics(const Source &src, const Range &r, const Font &base)
{
    LineMetrics m = src.engine->metrics(base);
    if (r.end > r.start) {
        m = {};
        for (int i = r.start; i < r.end; ++i) {
            if (i > r.start && src.runOf[i] == src.runOf[i - 1])
                continue;
            const LineMetrics &k = src.runMetrics[size_t(src.runOf[i])];
            m.ascent = std::max(m.ascent, k.ascent);
            m.descent = std::max(m.descent, k.descent);
            m.leading = std::max(m.leading, k.leading);
        }
    }
    return m;
}

// Cuts the line at `start` so that its text plus "…" fits; stops at a line feed.
Range ellipsize(const Source &src, int start, double maxWidth)
{
    const QString &s = src.text;
    const int lastRun = start < s.size() ? src.runOf[start] : 0;
    const double dots = src.ellipsisAdvance(lastRun);
    int i = start;
    double w = 0;
    // Reads on past the line's former end, so the start of a word that had wrapped can fill the
    // space. With 5 per character and a width of 40, "hello world" becomes "hello w…"; at 35 the
    // space before the ellipsis is trimmed and "hello…" remains.
    while (i < s.size() && s[i] != QLatin1Char('\n')) {
        const int next = nextGrapheme(src, i);
        const double a = src.measure(i, next);
        if (w + a + dots > maxWidth + kFitEpsilon)
            break;
        w += a;
        i = next;
    }
    return {start, src.trimEnd(start, i), true};
}

std::shared_ptr<const Source> prepare(const TextEngine &engine, const std::vector<TextRun> &runs, const TextParams &params,
                                      double scale)
{
    auto prepared = std::make_shared<Source>();
    Source &src = *prepared;
    src.engine = &engine;
    src.kerning = params.kerning * scale;
    for (size_t r = 0; r < runs.size(); ++r) {
        // Upper-casing can change the length ("ß" becomes "SS"), so `runOf` is filled from the
        // converted text.
        const QString t = params.uppercase ? runs[r].text.toUpper() : runs[r].text;
        src.text += t;
        src.runOf.insert(src.runOf.end(), size_t(t.size()), int(r));
        src.fonts.push_back(runs[r].font.value_or(params.font).scaled(scale));
    }
    if (src.fonts.empty())
        src.fonts.push_back(params.font.scaled(scale));
    // Needs the text, run indexes and fonts complete, including the fallback font added for an
    // empty run list.
    src.measureAll();
    findBreaks(src);
    findClusters(src);
    for (const Font &f : src.fonts)
        src.runMetrics.push_back(engine.metrics(f));
    return prepared;
}

// The scale is the cache's whole key. A cache must therefore be used with the same engine, runs,
// font, kerning and upper-casing, while the offered size, line limit and line spacing may differ
// between calls. Entries also keep the engine's address, so the engine must outlive them.
std::shared_ptr<const Source> prepared(const TextEngine &engine, const std::vector<TextRun> &runs, const TextParams &params,
                                       double scale, TextPreparation *cache)
{
    if (cache) {
        for (const auto &entry : cache->byScale) {
            // Exact comparison works because the search derives its scales by the same
            // subtractions on each call.
            if (entry.first == scale)
                return entry.second;
        }
    }
    auto p = prepare(engine, runs, params, scale);
    // A handful of scales at most (minimum scale factor search); keep them all but bounded.
    if (cache && cache->byScale.size() < 64)
        cache->byScale.push_back({scale, p});
    return p;
}

TextLayoutResult layoutAtScale(const TextEngine &engine, const std::vector<TextRun> &runs, const TextParams &params,
                               ProposedLength width, ProposedLength height, double scale, TextPreparation *cache)
{
    // Keeps the preparation alive for this call; without a cache nothing else owns it.
    const std::shared_ptr<const Source> holder = prepared(engine, runs, params, scale, cache);
    const Source &src = *holder;
    const Font base = params.font.scaled(scale);

    TextLayoutResult result;
    result.size = QSizeF(0, 0);
    result.scale = scale;
    result.text = src.text;
    if (src.text.isEmpty())
        return result;
    const double maxWidth = width.isDefinite() ? width.valueOr(0) : infinity;
    if (maxWidth <= 0) {
        // No width at all: nothing is shown, but the line keeps its height. A
        // zero minimum lets stacks size short texts first (least flexible first).
        TextLine line;
        const LineMetrics m = engine.metrics(base);
        line.baseline = m.leading / 2 + m.ascent;
        result.lines.push_back(line);
        result.size = QSizeF(0, m.height());
        // Counts as not fitting, so with a minimum scale below 1 `layoutText` goes on down to that
        // minimum.
        result.truncated = true;
        return result;
    }
    Lines broken = breakLines(src, maxWidth);
    std::vector<Range> &ranges = broken.ranges;
    result.brokeInsideWord = broken.brokeInsideWord;

    // Keep what the line limit and the offered height allow (at least one line).
    size_t allowed = ranges.size();
    // A limit below 1 is ignored.
    if (params.lineLimit && *params.lineLimit >= 1)
        allowed = std::min(allowed, size_t(*params.lineLimit));
    if (height.isDefinite()) {
        const double limit = height.valueOr(0);
        double used = 0;
        size_t fit = 0;
        for (size_t i = 0; i < allowed; ++i) {
            // Spacing counts only between lines. Heights of 20 with spacing 4 add up to 20, 44,
            // 68, so a height of 50 keeps two lines.
            used += lineMetrics(src, ranges[i], base).height() + (i > 0 ? params.lineSpacing * scale : 0);
            if (used > limit + kFitEpsilon)
                break;
            ++fit;
        }
        allowed = std::max<size_t>(1, fit);
    }
    if (allowed < ranges.size()) {
        result.truncated = true;
        const int start = ranges[allowed - 1].start;
        ranges.resize(allowed);
        ranges.back() = ellipsize(src, start, maxWidth);
    }

    double y = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
        const Range &r = ranges[i];
        // Measured again because the ellipsis may have changed which runs the last line holds.
        const LineMetrics m = lineMetrics(src, r, base);
        if (i > 0)
            y += params.lineSpacing * scale;
        TextLine line;
        line.top = y;
        line.baseline = y + m.leading / 2 + m.ascent;
        line.start = r.start;
        line.end = r.end;
        double x = 0;
        int p = r.start;
        while (p < r.end) {
            int q = p;
            while (q < r.end && src.runOf[q] == src.runOf[p])
                ++q;
            TextPiece piece{src.runOf[p], src.text.mid(p, q - p), x};
            x += src.measure(p, q);
            line.pieces.push_back(piece);
            p = q;
        }
        if (r.ellipsis) {
            // The ellipsis takes the run of the last kept character. If none was kept it takes the
            // run at the line's start, clamped to the last unit of the text.
            const int run = r.end > r.start ? src.runOf[r.end - 1] : src.runOf[std::min<int>(r.start, int(src.text.size()) - 1)];
            line.pieces.push_back({run, kEllipsis, x});
            x += src.ellipsisAdvance(run);
        }
        line.width = x;
        y += m.height();
        result.size.setWidth(std::max(result.size.width(), x));
        result.lines.push_back(std::move(line));
    }
    result.size.setHeight(y);
    return result;
}

} // namespace

// Includes the ellipsis, so it can differ from the source text between `start` and `end`.
QString TextLine::text() const
{
    QString s;
    for (const TextPiece &p : pieces)
        s += p.text;
    return s;
}

TextLayoutResult layoutText(const TextEngine &engine, const std::vector<TextRun> &runs, const TextParams &params,
                            ProposedLength width, ProposedLength height, TextPreparation *preparation)
{
    TextLayoutResult full = layoutAtScale(engine, runs, params, width, height, 1.0, preparation);
    const double maxWidth = width.isDefinite() ? width.valueOr(0) : infinity;
    // A word broken between its characters is no fit while a smaller scale
    // might keep it whole.
    const auto fits = [maxWidth](const TextLayoutResult &r) {
        // The width is tested too, because a single cluster wider than the line is neither
        // truncated nor broken.
        return !r.truncated && !r.brokeInsideWord && r.size.width() <= maxWidth + kFitEpsilon;
    };
    if (params.minimumScale >= 1 || fits(full))
        return full;
    // Shrink step by step (2 %) until it fits; at the minimum scale the text
    // breaks inside a word or truncates as it must.
    const double floor = std::max(0.01, params.minimumScale);
    // Going downwards makes the first fit the largest scale tried. A minimum of 0.95 tries 0.98
    // and 0.96, then falls through to 0.95 itself, whose result is returned whether it fits or
    // not.
    for (double s = 0.98; s > floor; s -= 0.02) {
        TextLayoutResult attempt = layoutAtScale(engine, runs, params, width, height, s, preparation);
        if (fits(attempt))
            return attempt;
    }
    return layoutAtScale(engine, runs, params, width, height, floor, preparation);
}

} // namespace kit
