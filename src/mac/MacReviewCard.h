#pragma once

#include "catalog/Review.h"
#include "kit/View.h"
#include "page/StoreStrings.h"

#include <QDateTime>
#include <optional>

// One customer review on the Mac page: title and date, stars and author,
// and the text clamped to six lines, in a card of fixed size.
struct MacReviewCard {
    Review review;
    double width = 0;
    StoreStrings strings{true};

    kit::View view() const;

    // The review's date when it is a complete internet date-time (no
    // fractional seconds, with a zone); none otherwise.
    static std::optional<QDateTime> date(const Review &review);
};
