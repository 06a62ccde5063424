#pragma once

#include "kit/View.h"
#include "page/PageScope.h"

#include <QString>
#include <functional>

// The bold title over a section, inside the margins, with an optional
// chevron after it. A long title wraps between words to a second line and
// is cut after that. When `open` is given (only on an interactive page) the
// whole row opens a sub-page on a tap; the chevron shows either way.
struct SectionTitle {
    QString title;
    bool chevron = false;
    std::function<void()> open;

    kit::View view(const PageScope &s) const;
};
