#pragma once

#include "kit/Font.h"

#include <QPointF>
#include <QRawFont>
#include <QStringView>
#include <QVector>
#include <memory>
#include <vector>

namespace kit {

// Characters the embedded text font lacks are shaped with another font: colour
// emoji (flags, ZWJ sequences) with Noto Color Emoji, everything else with a
// system font that has them (fontconfig's fallback through QFont).
//
// Shaping happens once per text at a fixed reference size with design metrics;
// advances and positions are kept in ems and scale linearly, so measurement
// and drawing agree at every point size and device scale.
namespace FontFallback {

enum class Kind { Text, Emoji, System };

struct GlyphRun {
    QRawFont font; // at the reference size
    QVector<quint32> glyphs;
    QVector<QPointF> positions; // ems, baseline at y = 0, from the text's start
};

struct Shaped {
    std::vector<GlyphRun> runs;
    std::vector<qsizetype> clusterStarts; // UTF-16 offsets of the grapheme clusters
    std::vector<double> clusterAdvances;  // ems, one per cluster (logical order)
    std::vector<double> clusterXs;        // ems, visual start of each cluster, ascending
};

// Shaped text (one kind throughout); cached, bounded.
std::shared_ptr<const Shaped> shape(QStringView text, Kind kind, Weight weight);

// The reference font of a run at `size` points (cached).
QRawFont atSize(const QRawFont &font, double size);

// Whether the emoji font draws code point c.
bool emojiHas(char32_t c);

} // namespace FontFallback

} // namespace kit
