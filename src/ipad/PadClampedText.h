#pragma once

#include "ipad/PadScope.h"
#include "kit/View.h"

#include <QString>

// A long text of the iPad column (What's New, the description) clamped to
// a few lines with a "more" link, in the column's text width, which leaves
// room for a caption at the trailing edge.
struct PadClampedText {
    QString text;
    int lines = 0;

    kit::View view(const PadScope &s) const;

    // The least room between the text and the caption beside it.
    static constexpr double captionGap = 16;
};
