/*
 * Builds the ratings part of the iPad page: a title, a summary when there is something to sum up,
 * the row to rate, and a note. The summary depends on the product's rating, while the row to rate
 * and the note are drawn regardless. The row to rate works out its own width budget: it measures
 * the label and stars, and what remains, up to a limit, goes to the pills. That sum mirrors the
 * row's children and spacings, so the two have to be changed together.
 */
#include "ipad/PadRatingsSection.h"

#include "ipad/PadHistogram.h"
#include "kit/text/SymbolTable.h"
#include "page/PillButton.h"
#include "page/RatingsSection.h"
#include "page/Stars.h"

#include <algorithm>

namespace {

constexpr double pillHeight = 42;
// Each pill is at most this share of a column wide.
constexpr double pillShare = 0.75;
// Stands between the children of the row to rate and also between the two pills, so it enters the
// width sums in both places.
constexpr double rowSpacing = 12;
// At least this much between the stars and the pills.
constexpr double leadSpace = 20;
// The histogram's part of a column: 315 of a column 350 wide.
constexpr double histogramShare = 0.9;

} // namespace

kit::View PadRatingsSection::view(const PadScope &s) const
{
    const std::optional<UserRating> &rating = s.data.product().attributes.userRating;
    // No rating at all and a rating without a count both become 0, which drops the summary and the
    // title's chevron. A count without an average keeps the chevron but still has no summary.
    const qint64 count = rating ? rating->ratingCount.value_or(0) : 0;
    const double L = s.scale();

    std::vector<kit::View> rows{
        s.title(s.text(QStringLiteral("Bewertungen & Rezensionen"), QStringLiteral("Ratings & Reviews")),
                count >= 1 ? std::optional<Subpage>(Subpage::reviews) : std::nullopt)
            .tag(QStringLiteral("ipad.ratings.title")),
    };

    if (rating && rating->value && count >= 1) {
        // Aligned on the text baseline, so the small count stands on the line of the large number.
        // Both stay on one line and may shrink down to a shared minimum scale.
        const kit::View average = kit::hstack(kit::VAlign::LastTextBaseline, 12,
                                              {kit::text(s.data.strings().decimal(*rating->value))
                                                   .font(kit::Font::system(L * 70, kit::Weight::Heavy))
                                                   .kerning(-2)
                                                   .lineLimit(1)
                                                   .minimumScaleFactor(RatingsSection::numberMinimumScale)
                                                   .tag(QStringLiteral("ipad.ratings.average")),
                                               kit::text(s.data.strings().ratings(count))
                                                   .font(s.font(IOSTextStyle::headline))
                                                   .foreground(s.colors.secondaryText)
                                                   .lineLimit(1)
                                                   .minimumScaleFactor(RatingsSection::numberMinimumScale)
                                                   .padding(kit::Edge::Bottom, L * 8)
                                                   .tag(QStringLiteral("ipad.ratings.count"))});
        // Without exactly five counts there is no histogram; the average's
        // stars stand in its place.
        const std::optional<QList<qint64>> &list = rating->ratingCountList;
        const double width = histogramShare * s.measures.columnWidth;
        const kit::View chart =
            list && PadHistogram::shares(*list)
                ? PadHistogram{*list, width}.view().frame(width, std::nullopt).tag(QStringLiteral("ipad.ratings.histogram"))
                : Stars{*rating->value, s.P(IOSTextStyle::headline), s.colors.secondaryText}.view().tag(
                    QStringLiteral("ipad.ratings.stars"));
        // The spacer pushes the histogram or stars to the trailing edge.
        rows.push_back(kit::hstack(kit::VAlign::Center, std::nullopt, {average, kit::spacer(), chart})
                           .tag(QStringLiteral("ipad.ratings.summary"))
                           .padding(kit::Edge::Top, 10));
    }

    rows.push_back(rateRow(s).tag(QStringLiteral("ipad.ratings.tapToRate")).padding(kit::Edge::Top, 12));

    rows.push_back(s.learnMore(s.text(QStringLiteral("Bewertungen und Rezensionen werden von Kund:innen übermittelt, "
                                                     "die diese App geladen haben. "),
                                      QStringLiteral("Ratings and reviews are submitted by customers who have "
                                                     "downloaded this app. ")))
                       .tag(QStringLiteral("ipad.ratings.note"))
                       .padding(kit::Edge::Top, 40));
    return kit::vstack(kit::HAlign::Leading, 0, std::move(rows)).tag(QStringLiteral("ipad.ratings"));
}

// A component, because the label's width is known only with the context's text engine. The scope
// is captured by value since the closure runs after this call has returned.
kit::View PadRatingsSection::rateRow(const PadScope &s)
{
    return kit::component(QStringLiteral("PadRateRow"), [s](kit::Context &context) {
        const QString label = s.text(QStringLiteral("Bewerten:"), QStringLiteral("Tap to Rate:"));
        const kit::Font headline = s.font(IOSTextStyle::headline);
        const double starSize = s.P(IOSTextStyle::title2);
        const double starGap = s.scale() * 12;
        std::vector<kit::View> stars;
        for (int i = 0; i < 5; ++i)
            stars.push_back(kit::symbol(QStringLiteral("star")).id(QString::number(i)));

        const kit::SymbolGlyph *star = kit::findSymbol(QStringLiteral("star"));
        // Five stars have four gaps between them: with a star 1.0 wide at 22 points and gaps of
        // 12, 110 + 48 = 158.
        const double starsWidth = 5 * (star ? star->width : 1) * starSize + 4 * starGap;
        // The row has four children, label, stars, spacer and pills, hence three spacings. A label
        // of 90 with stars of 158 gives 90 + 158 + 20 + 36 = 304. Adding a child to the row means
        // adding a spacing here.
        const double lead = context.env().engine().advance(label, headline, 0) + starsWidth + leadSpace + 3 * rowSpacing;
        const double room = pillsRoom(s.measures, lead);

        const std::vector<PillButton> pills{
            PillButton{s.text(QStringLiteral("Rezension schreiben"), QStringLiteral("Write a Review")),
                       QStringLiteral("square.and.pencil"), std::nullopt, std::nullopt, pillHeight},
            PillButton{s.text(QStringLiteral("App-Support"), QStringLiteral("App Support")),
                       QStringLiteral("questionmark.circle"), std::nullopt, std::nullopt, pillHeight}};
        // The label keeps its full width and the pills are framed to exactly the computed room, so
        // the row's total matches the sum above.
        return kit::hstack(
            kit::VAlign::Center, rowSpacing,
            {kit::text(label).font(headline).lineLimit(1).fixedSize(kit::Axis::Horizontal),
             kit::hstack(kit::VAlign::Center, starGap, std::move(stars))
                 .font(kit::Font::system(starSize))
                 .foreground(s.colors.linkBlue)
                 .tag(QStringLiteral("ipad.ratings.rateStars")),
             kit::spacer(leadSpace),
             // Labels keep the page's text size: two that do not fit side by
             // side stack rather than shrink.
             pillRowOrStack(pills, room, rowSpacing, s.phone()).frame(room, std::nullopt).tag(QStringLiteral("ipad.pills"))});
    });
}

// Takes the smaller of the pills' limit and the space left. With columns of 350 the limit is 2 *
// 0.75 * 350 + 12 = 537. An inner width of 720 and a lead of 304 leave 416, so the result is 416;
// an inner width of 1090 leaves 786, so it is 537. A lead wider than the page gives 0, never a
// negative width.
double PadRatingsSection::pillsRoom(const PadMeasures &measures, double lead)
{
    return std::max(0.0, std::min(2 * pillShare * measures.columnWidth + rowSpacing, measures.innerWidth - lead));
}
