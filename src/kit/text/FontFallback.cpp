#include "kit/text/FontFallback.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace kit {
namespace FontFallback {
namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");
const QString kEmojiFile = QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
// Large enough that Qt's 1/64 pixel rounding of advances is negligible.
constexpr double kReferenceSize = 256;

std::mutex mutex;

// The emoji font by file, for coverage questions; Qt shapes with it by family.
const QRawFont &emojiRaw()
{
    static const QRawFont raw(kEmojiFile, kReferenceSize, QFont::PreferNoHinting);
    return raw;
}

QFont fontFor(Kind kind, Weight weight)
{
    QFont font;
    if (kind == Kind::Emoji) {
        static const bool known = [] {
            if (QFontDatabase::families().contains(kEmojiFamily))
                return true;
            return QFontDatabase::addApplicationFont(kEmojiFile) >= 0;
        }();
        Q_UNUSED(known);
        font.setFamilies({kEmojiFamily});
    } else {
        font.setFamilies({QStringLiteral("sans-serif")});
        font.setStyleHint(QFont::SansSerif);
        font.setWeight(QFont::Weight(int(weight)));
    }
    font.setPixelSize(int(kReferenceSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Shaped shapeNow(const QString &text, Kind kind, Weight weight)
{
    Shaped shaped;
    QTextLayout layout(text, fontFor(kind, weight));
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return shaped;
    const double em = 1.0 / kReferenceSize;
    const double baseline = line.y() + line.ascent();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        GlyphRun g;
        g.font = run.rawFont();
        g.glyphs = run.glyphIndexes();
        for (const QPointF &p : run.positions())
            g.positions.append(QPointF(p.x() * em, (p.y() - baseline) * em));
        shaped.runs.push_back(std::move(g));
    }
    // Cluster advances from the caret positions at cluster boundaries; right
    // to left text has its caret moving left, hence the absolute difference.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    double sum = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const double a = line.cursorToX(int(start)), b = line.cursorToX(int(end));
        shaped.clusterStarts.push_back(start);
        shaped.clusterAdvances.push_back(std::abs(b - a) * em);
        shaped.clusterXs.push_back(std::min(a, b) * em);
        sum += shaped.clusterAdvances.back();
        start = end;
    }
    // Mixed directions can make carets overlap: the clusters still share the
    // line's whole width, so the text measures what it draws.
    const double total = line.naturalTextWidth() * em;
    if (sum > 0 && std::abs(sum - total) > 1e-6) {
        for (double &a : shaped.clusterAdvances)
            a *= total / sum;
    } else if (sum <= 0 && !shaped.clusterAdvances.empty()) {
        for (double &a : shaped.clusterAdvances)
            a = total / double(shaped.clusterAdvances.size());
    }
    std::sort(shaped.clusterXs.begin(), shaped.clusterXs.end());
    return shaped;
}

} // namespace

std::shared_ptr<const Shaped> shape(QStringView text, Kind kind, Weight weight)
{
    // Bounded: cleared whole past 2048 texts (a page shows a few dozen).
    static QHash<QString, std::shared_ptr<const Shaped>> cache;
    const QString key = QString::number(int(kind)) + QLatin1Char('/') + QString::number(int(weight)) + QLatin1Char('/') + text;
    std::lock_guard lock(mutex);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 2048)
        cache.clear();
    auto shaped = std::make_shared<const Shaped>(shapeNow(text.toString(), kind, weight));
    cache.insert(key, shaped);
    return shaped;
}

QRawFont atSize(const QRawFont &font, double size)
{
    // One per thread, like the text fonts (see FontCache): painters on
    // several threads each draw with clones of their own.
    thread_local QHash<QString, QRawFont> cache;
    const QString key = font.familyName() + QLatin1Char('/') + font.styleName() + QLatin1Char('/')
                        + QString::number(font.weight()) + QLatin1Char('/') + QString::number(size, 'g', 17);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 512)
        cache.clear();
    QRawFont sized = font;
    sized.setPixelSize(size);
    cache.insert(key, sized);
    return sized;
}

bool emojiHas(char32_t c)
{
    std::lock_guard lock(mutex);
    return emojiRaw().isValid() && emojiRaw().supportsCharacter(c);
}

} // namespace FontFallback
} // namespace kit
