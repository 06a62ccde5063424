#pragma once

#include "kit/View.h"
#include "page/StoreStrings.h"

#include <QString>

// The store's editorial note on the Mac page: the badge name between two
// laurels over the note clamped to six lines, in a card of fixed size.
struct MacEditorialCard {
    QString title;
    QString text;
    double width = 0;
    StoreStrings strings{true};

    kit::View view() const;

    // The catalog writes no-break spaces as the entity "&#xa0;".
    static QString note(const QString &text);
};
