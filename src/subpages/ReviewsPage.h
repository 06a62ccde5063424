#pragma once

#include "catalog/AppAttributes.h"
#include "kit/View.h"
#include "page/PageData.h"
#include "page/PageMetrics.h"

// The sub-page "Bewertungen & Rezensionen" / "Ratings & Reviews": the rating
// summary (average, "out of 5", histogram, number of ratings), a fixed sort
// label, and the store's reviews as cards in the order they arrive, fetched
// twenty at a time, one request after the other, until the store names no
// further page. A footer shows the spinner while a request runs, or the line
// for a failure or for a country without reviews.
//
// The loading state belongs to the page (see ReviewsLoader): closing the
// sub-page ends the request with it, and the next opening starts afresh.
struct ReviewsPage {
    PageData data;
    PageMetrics metrics;

    kit::View view() const;

    // The rating summary shows only for an average with at least one rating;
    // its histogram only for exactly five counts.
    static bool showsHeader(const AppAttributes &attributes);
    static bool showsHistogram(const AppAttributes &attributes);
    // The width the cards' folded texts wrap in.
    static double cardTextWidth(const PageMetrics &metrics);

    static constexpr double averageSize = 70; // × the text scale
    static constexpr double countDrop = 13;   // × the text scale
    static constexpr double headerGap = 18;
    static constexpr double sortGap = 12;
    static constexpr double cardGap = 12;
    static constexpr double spinnerPadding = 20;
};
