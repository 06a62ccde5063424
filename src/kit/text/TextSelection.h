#pragma once

#include "kit/Environment.h"
#include "kit/text/TextLayout.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace kit {

// A place between two characters where a selection may start or end; never
// inside a grapheme cluster (a surrogate pair, a flag, an emoji sequence).
struct CaretStop {
    int index = 0; // into the laid-out text
    double x = 0;  // from the text frame's left edge, alignment included
};

struct SelectableLine {
    int start = 0, end = 0; // the shown characters, as TextLine's
    double top = 0, bottom = 0;
    std::vector<CaretStop> stops; // left to right, from `start` to `end`
};

// Where the characters of a laid-out text sit, measured with the fonts,
// kerning and piece positions the text is drawn with.
struct SelectableText {
    QString text;
    double width = 0; // of the text's frame
    std::vector<SelectableLine> lines;
};

SelectableText selectableText(const TextEngine &engine, const std::vector<TextRun> &runs, const TextParams &params,
                              const TextLayoutResult &layout, double width);

// The caret stop nearest to `point` (relative to the frame's top left): above
// the text its first stop, below it the last shown one.
int textIndexAt(const SelectableText &text, QPointF point);

// The word (or run of spaces or punctuation) holding the character under
// `point`, as [first, second): what a double click selects.
std::pair<int, int> wordAt(const SelectableText &text, QPointF point);

// One rectangle per line touched by the characters [from, to) (frame
// coordinates). A line the selection runs past reaches the frame's right edge,
// a line it came from an earlier one starts at the left edge, so blank lines
// and line breaks show as selected too.
std::vector<QRectF> selectionRects(const SelectableText &text, int from, int to);

// A selection inside one text node, kept by the host across evaluations.
struct TextSelection {
    quint64 identity = 0; // the text node's
    QString text;         // its laid-out text when the selection began
    int anchor = 0, focus = 0;
    int from() const { return std::min(anchor, focus); }
    int to() const { return std::max(anchor, focus); }
    bool isEmpty() const { return anchor == focus; }
    QString selected() const { return text.mid(from(), to() - from()); }
};

// The highlight behind selected characters: the system blue, translucent.
QColor selectionColor(ColorScheme scheme);

} // namespace kit
