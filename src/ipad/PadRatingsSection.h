#pragma once

#include "ipad/PadMeasures.h"
#include "ipad/PadScope.h"
#include "kit/View.h"

// Ratings and reviews: the average with its count and histogram (its stars
// without five counts), the row to rate with two pills, and the note on
// where ratings come from. The title opens the reviews only when there are
// ratings.
struct PadRatingsSection {
    kit::View view(const PadScope &s) const;

    // The row to rate: label, five stars and the two pills (review, support),
    // their labels at one size.
    static kit::View rateRow(const PadScope &s);
    // The width the two pills share, `lead` being what the label, the stars
    // and their gaps take: three quarters of a column each where the row has
    // room; on narrow pages what the row leaves, so it never runs past the
    // column.
    static double pillsRoom(const PadMeasures &measures, double lead);
};
