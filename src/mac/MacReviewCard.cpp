/*
 * Draws one review as a framed card of three parts: title with date, stars with author, and the
 * clamped text. Attributes that are missing become empty texts or zero stars, so the card keeps
 * its three parts whatever the review carries. The date is the exception: it is left out when it
 * cannot be read.
 */
#include "mac/MacReviewCard.h"

#include "catalog/VersionInfo.h"
#include "kit/Fill.h"
#include "mac/MacCard.h"
#include "mac/MacPalette.h"
#include "page/ClampedText.h"
#include "page/Stars.h"

std::optional<QDateTime> MacReviewCard::date(const Review &review)
{
    if (!review.attributes || !review.attributes->date)
        return std::nullopt;
    // A version's time stamp has the same form and the same reading; without
    // a release day nothing else is tried.
    VersionInfo stamp;
    // The parsing is left to VersionInfo, so a change to how it reads time stamps also changes
    // which reviews show a date.
    stamp.releaseTimestamp = review.attributes->date;
    return stamp.date();
}

kit::View MacReviewCard::view() const
{
    // The component's closure gets a copy of the card, so it does not depend on this object still
    // existing when it runs.
    const MacReviewCard self = *this;
    return kit::component(QStringLiteral("MacReviewCard"), [self](kit::Context &ctx) {
        const MacPalette p = MacPalette::of(ctx.env());
        const Review::Attributes a = self.review.attributes.value_or(Review::Attributes{});
        const kit::Font regular = kit::Font::system(13);

        std::vector<kit::View> titleRow{
            kit::text(a.title.value_or(QString())).font(kit::Font::system(13, kit::Weight::Bold)).lineLimit(1),
            kit::spacer(8),
        };
        // The date joins the row after the spacer, which pushes it to the trailing end.
        if (const std::optional<QDateTime> when = date(self.review))
            titleRow.push_back(kit::text(self.strings.relative(*when))
                                   .font(regular)
                                   .foreground(p.secondary())
                                   .tag(QStringLiteral("mac.review.date")));
        const kit::View ratingRow = kit::hstack(
            kit::VAlign::FirstTextBaseline, std::nullopt,
            {Stars{double(a.rating.value_or(0)), 13, kit::rgb(255, p.dark() ? 159 : 149, p.dark() ? 10 : 0)}.view(),
             kit::spacer(8), kit::text(a.userName.value_or(QString())).font(regular).foreground(p.secondary()).lineLimit(1)});
        // The clamp is given the width of the text inside the card, not the card's own width.
        const kit::View body =
            ClampedText{a.review.value_or(QString()), 6, self.strings.text(QStringLiteral("Mehr"), QStringLiteral("more")), 13,
                        MacCard::textWidth(self.width)}
                .view()
                .padding(kit::Edge::Top, 12)
                .tag(QStringLiteral("mac.review.text"));
        return MacCard::framed(kit::vstack(kit::HAlign::Leading, 6,
                                           {kit::hstack(kit::VAlign::FirstTextBaseline, std::nullopt, std::move(titleRow))
                                                .tag(QStringLiteral("mac.review.titleRow")),
                                            ratingRow.tag(QStringLiteral("mac.review.ratingRow")), body}),
                               self.width, p)
            .tag(QStringLiteral("mac.review"));
    });
}
