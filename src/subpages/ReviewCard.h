#pragma once

#include "catalog/Review.h"
#include "kit/View.h"
#include "page/StoreStrings.h"

#include <QDateTime>
#include <QString>
#include <optional>

// One customer review as a card: title and date, stars and user name, the
// review folded to five lines and, when the developer answered, the answer
// folded to four. Missing fields leave their part out (or empty).
struct ReviewCard {
    Review review;
    StoreStrings strings{true};
    // The width the folded texts wrap in.
    double textWidth = 0;

    kit::View view() const;

    // A review's or a response's date as the card shows it; none when the
    // text is absent or not a strict store time stamp.
    static std::optional<QString> dateText(const std::optional<QString> &text, const StoreStrings &strings);

    static constexpr double padding = 16;
    static constexpr double radius = 22;
    static constexpr double spacing = 8;
    static constexpr int reviewLines = 5;
    static constexpr int responseLines = 4;
};
