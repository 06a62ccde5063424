#pragma once

#include "kit/View.h"
#include "page/PageScope.h"

#include <QString>

// A capsule button as wide as it is offered: symbol before title, as the
// platform lays out a label, shrinking the text to fit rather than wrap.
struct PillButton {
    QString title;
    QString symbol;

    kit::View view(const PageScope &s) const;

    static constexpr double minHeight = 48;
    static constexpr double minimumScale = 0.7;
};
