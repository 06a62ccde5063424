#pragma once

#include "kit/Alignment.h"
#include "kit/Fill.h"
#include "kit/Proposal.h"
#include "kit/text/TextEngine.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

// A piece of text with its own font and colour; absent values come from the
// text's environment.
struct TextRun {
    QString text;
    std::optional<Font> font;
    std::optional<Fill> fill;
};

struct TextParams {
    Font font;                    // for runs without their own
    double lineSpacing = 0;       // extra space between lines
    double kerning = 0;           // extra advance after every character
    std::optional<int> lineLimit; // at most this many lines
    double minimumScale = 1;      // the text may shrink to this factor before truncating
    bool uppercase = false;
    HAlign alignment = HAlign::Leading;
};

struct TextPiece {
    int run = 0;
    QString text;
    double x = 0; // from the line's start
};

struct TextLine {
    std::vector<TextPiece> pieces;
    double width = 0;    // without trailing white space
    double top = 0;      // from the text's top
    double baseline = 0; // from the text's top
    // The shown characters as a range of the laid-out text (trailing white
    // space and line feed excluded; a cut line ends before its "…").
    int start = 0, end = 0;
    QString text() const;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    QSizeF size;
    bool truncated = false;
    // A word wider than the line was broken between two of its characters.
    bool brokeInsideWord = false;
    double scale = 1; // the font scale used (minimum scale factor)
    QString text;     // the runs' text as laid out (upper-cased if asked); lines index into it
    double firstBaseline() const { return lines.empty() ? 0 : lines.front().baseline; }
};

// Measurements and break opportunities of one text, kept by its node so each
// further proposal only re-runs the line breaking. Tied to one engine, runs and params.
struct PreparedRuns;
struct TextPreparation {
    std::vector<std::pair<double, std::shared_ptr<const PreparedRuns>>> byScale;
};

// Breaks text into lines at the proposed width (unspecified or infinite: only at
// line feeds), keeps at most the line limit and as many lines as the proposed
// height holds (at least one), and ends a cut last line with "…".
// A text that may shrink (minimum scale below 1) counts a layout that had to
// break inside a word as not fitting: it shrinks first, and only at its
// minimum scale breaks inside a word or truncates.
TextLayoutResult layoutText(const TextEngine &engine, const std::vector<TextRun> &runs, const TextParams &params,
                            ProposedLength width, ProposedLength height, TextPreparation *preparation = nullptr);

} // namespace kit
