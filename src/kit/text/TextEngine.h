#pragma once

#include "kit/Font.h"

#include <QBrush>
#include <QPointF>
#include <QStringView>

class QPainter;

namespace kit {

struct LineMetrics {
    double ascent = 0;  // above the baseline
    double descent = 0; // below the baseline (positive)
    double leading = 0;
    double height() const { return ascent + descent + leading; }
};

// Measures and draws text in points. Advances are additive (no shaping across
// calls), so the width of a line is the sum of its pieces at every scale, and
// line breaks never depend on zoom or device pixel ratio.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    virtual LineMetrics metrics(const Font &font) const = 0;
    // Advance of `text`; `kerning` is added after every character.
    virtual double advance(QStringView text, const Font &font, double kerning) const = 0;
    // Advance of each UTF-16 unit of `text` into `out` (the second unit of a
    // surrogate pair gets 0), kerning included: one call per run for layout.
    virtual void unitAdvances(QStringView text, const Font &font, double kerning, double *out) const;
    virtual void draw(QPainter &painter, QPointF baselineOrigin, QStringView text, const Font &font, double kerning,
                      const QBrush &brush) const = 0;
};

// The engine over the embedded Inter fonts (unhinted, design metrics).
const TextEngine &interTextEngine();

// Deterministic engine for unit tests: every character advances `advanceEm` x
// size; ascent 0.8, descent 0.2, no leading (in units of the size). Draws boxes.
class FixedAdvanceTextEngine : public TextEngine {
public:
    explicit FixedAdvanceTextEngine(double advanceEm = 0.5) : m_advanceEm(advanceEm) {}
    LineMetrics metrics(const Font &font) const override;
    double advance(QStringView text, const Font &font, double kerning) const override;
    void draw(QPainter &painter, QPointF baselineOrigin, QStringView text, const Font &font, double kerning,
              const QBrush &brush) const override;

private:
    double m_advanceEm;
};

} // namespace kit
