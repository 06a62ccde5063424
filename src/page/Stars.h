#pragma once

#include "kit/View.h"

#include <QColor>
#include <QString>

// Five stars for an average rating: full, half and empty.
struct Stars {
    double value = 0;
    // Point size of one star; the gaps grow with it.
    double size = 10;
    QColor color = Qt::black;

    kit::View view() const;

    // The symbol of the star at `position` (0 to 4, left to right).
    static QString symbol(double value, int position);
    static double spacing(double size) { return 0.18 * size; }
};
