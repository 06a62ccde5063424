// Ratings and reviews: the average with histogram or stars, the note on
// where ratings come from, the stars to rate and two capsule buttons.
#include "page/PageContent.h"

#include "page/RatingHistogram.h"
#include "page/Stars.h"

namespace {

// A minimum, not a fixed height, so a button with larger text can grow beyond it.
constexpr double pillMinHeight = 48;
// The smallest factor a label may shrink by: a 20-point title goes down to 14 points.
constexpr double pillMinimumScale = 0.7;
// The histogram needs this many ratings; fewer show a row of stars.
constexpr qint64 histogramMinimumCount = 5;

} // namespace

// Adds the title, the summary, the note, the stars to rate and the buttons, in this order. Only
// the title's arguments and the summary depend on the rating, so an app without ratings still
// shows the other rows.
kit::View PageContent::ratings(const Scope &s, const std::optional<UserRating> &rating) const
{
    const double margin = metrics.margin();
    // An absent count reads as none at all.
    const qint64 c = rating ? rating->ratingCount.value_or(0) : 0;
    // Zero and negative counts are treated like a missing one: no summary, and no reviews subpage
    // for the title.
    const bool hasCount = c > 0;
    // The large-title size relative to its default 34 scales the summary.
    const double scale = s.P(IOSTextStyle::largeTitle) / 34;

    // The title is given the reviews subpage only when there are ratings to show; otherwise it
    // gets no target.
    std::vector<kit::View> rows{
        sectionTitle(s, text(QStringLiteral("Bewertungen & Rezensionen"), QStringLiteral("Ratings & Reviews")), hasCount,
                     hasCount ? std::optional<Subpage>(Subpage::reviews) : std::nullopt)
            .tag(QStringLiteral("ratings.title")),
    };

    // The code below reads the rating and its value directly, so both must be present here. A
    // value with a count of 0, or a count without a value, gives no summary.
    if (rating && rating->value && hasCount) {
        // The average is set at 70 points at scale 1 and grows with the large title.
        std::vector<kit::View> left{kit::text(data.strings().decimal(*rating->value))
                                        .font(kit::Font::system(scale * 70, kit::Weight::Heavy))
                                        .kerning(-2)
                                        .foreground(s.colors.primaryText)
                                        .tag(QStringLiteral("ratings.average"))};
        // With four ratings the average stands alone on the left; from the fifth on this line
        // joins it.
        if (c >= histogramMinimumCount)
            left.push_back(kit::text(text(QStringLiteral("von 5"), QStringLiteral("out of 5")))
                               .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                               .foreground(s.colors.secondaryText)
                               .tag(QStringLiteral("ratings.outOf")));

        const std::optional<QList<qint64>> &list = rating->ratingCountList;
        // The histogram needs enough ratings and a list of exactly five counts. The list is tested
        // for presence before its size is read. With 5 ratings and five counts the histogram
        // shows; with 1000 ratings and a missing list, or one of four entries, the stars do.
        const kit::View chart = c >= histogramMinimumCount && list && list->size() == 5
            ? RatingHistogram{*list}.view().tag(QStringLiteral("ratings.histogram"))
            : Stars{*rating->value, s.P(IOSTextStyle::headline) * 1.05, s.colors.primaryText}.view().tag(
                QStringLiteral("ratings.stars"));
        // The chart and the count are moved down by 13 points at scale 1. The shift uses the same
        // scale as the large number, so the two columns keep their relation at other text sizes.
        const kit::View right =
            kit::vstack(kit::HAlign::Trailing, 8,
                        {chart, kit::text(data.strings().ratings(c))
                                    .font(s.font(IOSTextStyle::headline))
                                    .foreground(s.colors.secondaryText)
                                    .tag(QStringLiteral("ratings.count"))})
                .offset(0, scale * 13);
        // The spacer takes up the free width and so pushes the two columns to opposite margins.
        rows.push_back(kit::hstack(kit::VAlign::Center, std::nullopt,
                                   {kit::vstack(kit::HAlign::Leading, 0, std::move(left)), kit::spacer(), right})
                           .tag(QStringLiteral("ratings.summary"))
                           .padding(kit::Edge::Horizontal, margin)
                           .padding(kit::Edge::Top, 6));
    }

    // Neither language's sentence ends in a blank, so one is appended here; without it the link
    // would touch the full stop.
    rows.push_back(
        kit::text({kit::TextRun{text(QStringLiteral("Bewertungen und Rezensionen werden von Kund:innen übermittelt, die "
                                                    "diese App geladen haben."),
                                     QStringLiteral("Ratings and reviews are submitted by customers who have "
                                                    "downloaded this app."))
                                    + QLatin1Char(' '),
                                std::nullopt, s.colors.secondaryText},
                   kit::TextRun{text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")), std::nullopt,
                                s.colors.linkBlue}})
            .font(s.font(IOSTextStyle::subheadline))
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("ratings.note"))
            .padding(kit::Edge::Horizontal, margin)
            .padding(kit::Edge::Top, 30));

    // The symbols get no font or colour here, because both are set once on the row that holds
    // them.
    std::vector<kit::View> stars;
    for (int i = 0; i < 5; ++i)
        stars.push_back(kit::symbol(QStringLiteral("star")));
    // The enclosing stack aligns its rows to the leading edge, so this block is widened to the
    // full width to let its own centring take effect.
    rows.push_back(kit::vstack(kit::HAlign::Center, 9,
                               {kit::text(text(QStringLiteral("Bewerten"), QStringLiteral("Tap to Rate")))
                                    .font(s.font(IOSTextStyle::headline))
                                    .foreground(s.colors.primaryText),
                                kit::hstack(kit::VAlign::Center, scale * 13, std::move(stars))
                                    .font(kit::Font::system(s.P(IOSTextStyle::title2)))
                                    .foreground(s.colors.linkBlue)
                                    .tag(QStringLiteral("ratings.rateStars"))})
                       .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                       .tag(QStringLiteral("ratings.tapToRate"))
                       .padding(kit::Edge::Top, 18));

    // Both buttons accept unlimited width and so share the row. With 360 points between the
    // margins and a gap of 12, each has 174.
    rows.push_back(kit::hstack(kit::VAlign::Center, 12,
                               {pillButton(s, text(QStringLiteral("Rezension schreiben"), QStringLiteral("Write a Review")),
                                           QStringLiteral("square.and.pencil")),
                                pillButton(s, text(QStringLiteral("App-Support"), QStringLiteral("App Support")),
                                           QStringLiteral("questionmark.circle"))})
                       .tag(QStringLiteral("ratings.buttons"))
                       .padding(kit::Edge::Horizontal, margin)
                       .padding(kit::Edge::Top, 18));
    // No spacing here, since the gaps between the rows are their own top paddings.
    return kit::vstack(kit::HAlign::Leading, 0, std::move(rows));
}

// A title is kept to one line and shrinks to fit, so a long translation does not make one button
// taller than its neighbour. The fill comes after the frame and therefore covers the whole widened
// button, not just the label. The symbol follows the headline: at 20 points it is 16.4.
kit::View PageContent::pillButton(const Scope &s, const QString &title, const QString &symbol) const
{
    // Icon before title, as the platform lays out a label.
    return kit::hstack(kit::VAlign::Center, std::nullopt,
                       {kit::symbol(symbol).font(
                            kit::Font::system(s.P(IOSTextStyle::headline) * 0.82, kit::Weight::Semibold)),
                        kit::text(title).font(s.font(IOSTextStyle::headline))})
        .lineLimit(1)
        .minimumScaleFactor(pillMinimumScale)
        .frame(kit::FlexFrame{.maxWidth = kit::infinity, .minHeight = pillMinHeight})
        .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.colors.cardFill))
        .tag(QStringLiteral("pill"));
}
