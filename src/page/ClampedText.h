#pragma once

#include "kit/View.h"
#include "kit/text/TextEngine.h"

#include <QString>

// A long store text (description, release notes, review) folded to a few
// lines, cut with an ellipsis, with a more-label on a fade at the bottom
// trailing corner; a tap unfolds it in place for good. Reads the colour
// scheme and the environment's textBackground / textTint.
struct ClampedText {
    QString text;
    int lines = 3;
    QString more;
    double size = 15;
    // The width the text really gets; the truncation test measures at it.
    double width = 0;

    kit::View view() const;

    // The text with every blank line between paragraphs removed.
    static QString collapsed(const QString &text);
    // Height of one line as the test counts it: the font's line height plus
    // the paragraph's line spacing of 0.15 × size.
    static double lineHeight(const kit::LineMetrics &metrics, double size);
    // More than `lines` lines; one point of slack absorbs rounding between
    // the measurement and the drawn text.
    static bool exceeds(double measuredHeight, int lines, double lineHeight);
    // Whether the collapsed text needs more than `lines` lines at `width`.
    bool truncated(const kit::TextEngine &engine) const;
};
