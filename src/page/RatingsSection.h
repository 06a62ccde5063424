#pragma once

#include "catalog/AppAttributes.h"
#include "kit/View.h"
#include "page/PageScope.h"
#include "page/StoreStrings.h"

#include <functional>
#include <optional>

// Ratings and reviews: the average with histogram or stars, the note on
// where ratings come from, the stars to rate and two capsule buttons. The
// title opens the reviews only when there are ratings.
struct RatingsSection {
    std::optional<UserRating> rating;
    StoreStrings strings{true};
    std::function<void()> openReviews;
    // Inside the margins.
    double width = 0;

    kit::View view(const PageScope &s) const;

    // The histogram needs this many ratings; fewer show a row of stars.
    static constexpr qint64 histogramMinimumCount = 5;
    // The average and the count stay on one line, shrinking down to half size.
    static constexpr double numberMinimumScale = 0.5;
};
