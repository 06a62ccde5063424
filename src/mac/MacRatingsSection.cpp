/*
 * Builds the ratings part of the Mac page as a column of rows: the head, a summary when there is a
 * rating to sum up, and the strip of cards. The product's rating count decides both the head's
 * link and the summary, while the cards depend on the editorial data and on the reviews already in
 * the scope. One half width, taken from the page width, sizes the histogram and both kinds of
 * card.
 */
#include "mac/MacRatingsSection.h"

#include "mac/MacEditorialCard.h"
#include "mac/MacHistogram.h"
#include "mac/MacMeasures.h"
#include "mac/MacReviewCard.h"
#include "page/HorizontalStrip.h"

namespace {

constexpr double cardGap = 20;

} // namespace

kit::View MacRatingsSection::view(const MacScope &s) const
{
    const std::optional<UserRating> &rating = s.data.product().attributes.userRating;
    // A missing rating and a missing count both read as 0, which drops the link and the summary.
    const qint64 count = rating ? rating->ratingCount.value_or(0) : 0;
    const double half = MacMeasures::halfWidth(s.pageWidth());

    std::vector<kit::View> rows{s.title(
        s.text(QStringLiteral("Bewertungen & Rezensionen"), QStringLiteral("Ratings & Reviews")),
        count >= 1 ? std::optional<QString>(s.text(QStringLiteral("Alle anzeigen"), QStringLiteral("See All"))) : std::nullopt,
        Subpage::reviews)};
    // The link needs just a count of 1 or more, the summary an average as well: a count of 12
    // without a value gives the link but no summary row.
    if (rating && rating->value && count >= 1) {
        std::vector<kit::View> summary{
            kit::hstack(kit::VAlign::FirstTextBaseline, 8,
                        {kit::text(s.data.strings().decimal(*rating->value))
                             .font(kit::Font::system(60, kit::Weight::Bold))
                             .tag(QStringLiteral("mac.ratings.average")),
                         kit::text(s.text(QStringLiteral("von 5"), QStringLiteral("out of 5")))
                             .font(kit::Font::system(15, kit::Weight::Semibold))})
                .foreground(s.p.secondary()),
            kit::spacer(),
            kit::text(s.data.strings().ratings(count))
                .font(kit::Font::system(15))
                .foreground(s.p.secondary())
                .padding(kit::Edge::Trailing, 22)
                .tag(QStringLiteral("mac.ratings.count")),
        };
        // Anything but exactly five counts leaves the histogram out; the average and the count
        // then stand without it.
        if (rating->ratingCountList && rating->ratingCountList->size() == 5)
            summary.push_back(MacHistogram{*rating->ratingCountList, half}.view().frame(half, std::nullopt));
        rows.push_back(kit::hstack(kit::VAlign::Center, 0, std::move(summary))
                           .padding(kit::Edge::Top, 2)
                           .tag(QStringLiteral("mac.ratings.summary")));
    }

    std::vector<kit::View> cards;
    const PlatformAttributes *platform = s.data.platform();
    if (platform && platform->editorialNotes && platform->editorialNotes->standard && platform->editorialBadgeInfo
        && platform->editorialBadgeInfo->nameForDisplay)
        cards.push_back(MacEditorialCard{*platform->editorialBadgeInfo->nameForDisplay, *platform->editorialNotes->standard, half,
                                         s.data.strings()}
                            .view()
                            .id(QStringLiteral("editorial")));
    // The prefix keeps review ids apart from the editorial card's fixed id: review 42 becomes
    // "review:42".
    for (const Review &review : s.reviews)
        cards.push_back(MacReviewCard{review, half, s.data.strings()}.view().id(QStringLiteral("review:") + review.id));
    // The strip is added even when there are no cards.
    rows.push_back(horizontalStrip(kit::hstack(kit::VAlign::Top, cardGap, std::move(cards)))
                       .frame(MacMeasures::contentWidth(s.pageWidth()), std::nullopt, kit::Alignment::leading())
                       .fixedSize(kit::Axis::Vertical)
                       .padding(kit::Edge::Top, 22)
                       .tag(QStringLiteral("mac.ratings.cards")));
    return kit::vstack(kit::HAlign::Leading, 0, std::move(rows));
}
