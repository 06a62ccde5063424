/*
 * Draws the rating summary, the cards loaded so far and a footer, and lets the appearance of views
 * drive the paging. The page's task asks for the first reviews and each card's task asks whether
 * it is the last one; both go through loadIf() to the loader kept in the component's state. The
 * loader reports a change through onChange, the component runs again, and the new last card can
 * ask in turn. setKey() has to run before the pager is read, so that the list belongs to the
 * current product.
 */
#include "subpages/ReviewsPage.h"

#include "page/PageEnvironment.h"
#include "page/RatingHistogram.h"
#include "page/WidgetStyle.h"
#include "subpages/ReviewCard.h"
#include "subpages/ReviewsLoader.h"
#include "subpages/SubpageStyle.h"

#include <algorithm>

namespace {

using LoaderPtr = std::shared_ptr<ReviewsLoader>;

// Asks the pager first and loads only on a yes; a loader that is already gone is passed over.
// load() does its own check as well, so a request already running is not doubled.
void loadIf(const std::weak_ptr<ReviewsLoader> &weak, const std::function<bool(const ReviewPaging &)> &wanted)
{
    if (const LoaderPtr loader = weak.lock(); loader && wanted(loader->pager()))
        loader->load();
}

} // namespace

bool ReviewsPage::showsHeader(const AppAttributes &attributes)
{
    const auto &rating = attributes.userRating;
    // Both the average and at least one rating are needed: a count of 0 hides the header, and with
    // it the histogram. The order matters, since each test guards the dereference after it.
    return rating && rating->value && rating->ratingCount && *rating->ratingCount >= 1;
}

bool ReviewsPage::showsHistogram(const AppAttributes &attributes)
{
    const auto &rating = attributes.userRating;
    // The histogram needs exactly five entries; with 4 or 6 the header shows the average and the
    // count without it.
    return rating && rating->ratingCountList && rating->ratingCountList->size() == 5;
}

double ReviewsPage::cardTextWidth(const PageMetrics &metrics)
{
    // With a width of 390 and margins of 20 this is 390 - 40 - 32 = 318. A width of 60 would give
    // -12, which is raised to 0.
    return std::max(0.0, metrics.width() - 2 * metrics.margin() - 2 * ReviewCard::padding);
}

kit::View ReviewsPage::view() const
{
    const ReviewsPage self = *this;
    return kit::component(QStringLiteral("ReviewsPage"), [self](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        const double s = SubpageStyle::scale(t);
        const StoreStrings &strings = self.data.strings();
        const AppAttributes &attributes = self.data.product().attributes;

        kit::State<LoaderPtr> state = context.state<LoaderPtr>(QStringLiteral("loader"), std::make_shared<ReviewsLoader>());
        const LoaderPtr loader = state.get();
        loader->onChange = [state]() mutable { state.set(state.get()); };
        const LoadKey key = LoadKey::of(self.data.product());
        // Runs on each draw: an unchanged key does nothing, and a new one clears the list without
        // calling onChange, so the state is not written while the page is being drawn.
        loader->setKey(key);
        const ReviewPaging &pager = loader->pager();
        const std::weak_ptr<ReviewsLoader> weak = loader;

        std::vector<kit::View> items;
        if (showsHeader(attributes)) {
            const UserRating &rating = *attributes.userRating;
            const kit::View average = kit::vstack(kit::HAlign::Leading, 0,
                                                  {kit::text(strings.decimal(*rating.value))
                                                       .font(kit::Font::system(averageSize * s, kit::Weight::Heavy))
                                                       .kerning(-2)
                                                       .tag(QStringLiteral("reviews.average")),
                                                   kit::text(strings.text(QStringLiteral("von 5"), QStringLiteral("out of 5")))
                                                       .font(t.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                                                       .foreground(palette.secondaryText)
                                                       .tag(QStringLiteral("reviews.outOf"))});
            std::vector<kit::View> counts;
            if (showsHistogram(attributes))
                counts.push_back(RatingHistogram{*rating.ratingCountList}.view().tag(QStringLiteral("reviews.histogram")));
            counts.push_back(kit::text(strings.ratings(*rating.ratingCount))
                                 .font(t.font(IOSTextStyle::headline))
                                 .foreground(palette.secondaryText)
                                 .tag(QStringLiteral("reviews.count")));
            items.push_back(kit::hstack(kit::VAlign::Center, std::nullopt,
                                        {average, kit::spacer(),
                                         kit::vstack(kit::HAlign::Trailing, 8, std::move(counts))
                                             .offset(0, countDrop * s)
                                             .tag(QStringLiteral("reviews.counts"))})
                                .tag(QStringLiteral("reviews.header"))
                                .padding(kit::Edge::Bottom, headerGap));
        }

        // A label only: the reviews stay in the order they arrive.
        items.push_back(kit::hstack(kit::VAlign::Center, 4,
                                    {kit::text(strings.text(QStringLiteral("Am hilfreichsten"), QStringLiteral("Most Helpful"))),
                                     kit::symbol(QStringLiteral("chevron.up.chevron.down"))
                                         .font(kit::Font::system(t.pointSize(IOSTextStyle::footnote), kit::Weight::Semibold))})
                            .font(t.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                            .foreground(palette.linkBlue)
                            .padding(kit::Edge::Bottom, sortGap)
                            .tag(QStringLiteral("reviews.sort")));

        const double textWidth = cardTextWidth(self.metrics);
        const QList<Review> &reviews = pager.reviews();
        std::vector<kit::View> cards;
        cards.reserve(size_t(reviews.size()));
        for (qsizetype i = 0; i < reviews.size(); ++i) {
            // One id serves as task key, as view identity and in the pager's test; the pager lists
            // each id once, so cards do not clash.
            const QString id = reviews[i].id;
            // Each card's first appearance: the last one asks for more.
            cards.push_back(ReviewCard{reviews[i], strings, textWidth}
                                .view()
                                .fixedSize(kit::Axis::Vertical)
                                .tag(QStringLiteral("reviews.card.%1").arg(i))
                                .padding(kit::Edge::Bottom, cardGap)
                                .task(QVariant(id),
                                      [weak, id](kit::CancelToken) {
                                          // With 20 reviews only the twentieth card's id matches.
                                          // Once more have been added that card is no longer last,
                                          // so its task would be refused if it ran again.
                                          loadIf(weak, [&id](const ReviewPaging &p) { return p.wantsLoadAfterCard(id); });
                                      })
                                .id(id));
        }
        items.push_back(kit::group(std::move(cards)));

        // Shared by the failure line and the no-reviews line, which therefore look the same and
        // carry the same tag.
        const auto line = [&](const QString &text) {
            return kit::text(text)
                .font(t.font(IOSTextStyle::subheadline))
                .foreground(palette.secondaryText)
                .fixedSize(kit::Axis::Vertical)
                .tag(QStringLiteral("reviews.footer"));
        };
        // The footer stands below the cards, and a failed later page leaves the reviews already
        // loaded in view.
        switch (pager.footer()) {
        case ReviewPaging::Footer::spinner:
            items.push_back(SubpageStyle::activityIndicator()
                                .tag(QStringLiteral("reviews.spinner"))
                                .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                                .padding(kit::Edge::Vertical, spinnerPadding));
            break;
        case ReviewPaging::Footer::failed:
            items.push_back(line(SubpageStyle::loadFailed(strings)));
            break;
        case ReviewPaging::Footer::noReviews:
            items.push_back(line(strings.text(QStringLiteral("Noch keine Rezensionen in diesem Land."),
                                              QStringLiteral("No reviews in this country yet."))));
            break;
        // Also the state before the first request: the list is empty but offset 0 is still to be
        // asked for, so the page does not yet say that there are no reviews.
        case ReviewPaging::Footer::nothing:
            break;
        }

        // Shown for a key for the first time: an empty page asks for its first reviews.
        return kit::vstack(kit::HAlign::Leading, 0, std::move(items))
            .padding(kit::Edge::Horizontal, self.metrics.margin())
            .task(QVariant(key.text()),
                  [weak](kit::CancelToken) { loadIf(weak, [](const ReviewPaging &p) { return p.wantsLoadOnAppear(); }); });
    });
}
