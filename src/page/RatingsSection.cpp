/*
 * Builds the ratings block of a product page as a list of rows stacked from top to bottom. The
 * title, the note, the stars to rate and the two buttons are there for every app, while the
 * summary row joins only when there is both an average and a count above zero. The count also
 * decides whether the title can be tapped and which chart stands beside the average. Sizes that
 * should follow the reader's text size are multiplied by one scale taken from the large title.
 */
#include "page/RatingsSection.h"

#include "page/PillButton.h"
#include "page/RatingHistogram.h"
#include "page/SectionTitle.h"
#include "page/Stars.h"

kit::View RatingsSection::view(const PageScope &s) const
{
    // An absent count reads as none at all.
    const qint64 c = rating ? rating->ratingCount.value_or(0) : 0;
    // A negative count is treated like none. True here also means that rating is set, since c is 0
    // without it.
    const bool hasCount = c > 0;
    // The large-title size relative to its default 34 scales the summary.
    const double scale = s.pointSize(IOSTextStyle::largeTitle) / 34;

    // Without ratings the title gets an empty function instead of openReviews, so there is nothing
    // for it to call.
    std::vector<kit::View> rows{
        SectionTitle{strings.text(QStringLiteral("Bewertungen & Rezensionen"), QStringLiteral("Ratings & Reviews")), hasCount,
                     hasCount ? openReviews : std::function<void()>()}
            .view(s)
            .tag(QStringLiteral("ratings.title")),
    };

    // The average is read through the optional several times below, so this test has to come
    // first. It asks whether a value is present, not whether it is above zero. With a count but no
    // average the title still opens the reviews, yet the summary is left out.
    if (rating && rating->value && hasCount) {
        std::vector<kit::View> left{kit::text(strings.decimal(*rating->value))
                                        .font(kit::Font::system(scale * 70, kit::Weight::Heavy))
                                        .kerning(-2)
                                        .lineLimit(1)
                                        .minimumScaleFactor(numberMinimumScale)
                                        .foreground(s.colors.primaryText)
                                        .tag(QStringLiteral("ratings.average"))};
        // This line depends on the count alone, so it also appears beside the row of stars when
        // there are enough ratings but no usable list.
        if (c >= histogramMinimumCount)
            left.push_back(kit::text(strings.text(QStringLiteral("von 5"), QStringLiteral("out of 5")))
                               .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                               .foreground(s.colors.secondaryText)
                               .tag(QStringLiteral("ratings.outOf")));

        const std::optional<QList<qint64>> &list = rating->ratingCountList;
        // The list must have exactly five entries, because RatingShares would fill up or cut any
        // other length without a sign. With 4 ratings the stars show, with 5 and a full list the
        // histogram, and with 200 and a list of three entries the stars again.
        const kit::View chart =
            c >= histogramMinimumCount && list && list->size() == 5
                ? RatingHistogram{*list}.view().tag(QStringLiteral("ratings.histogram"))
                : Stars{*rating->value, s.pointSize(IOSTextStyle::headline) * 1.05, s.colors.primaryText}.view().tag(
                    QStringLiteral("ratings.stars"));
        // The column is moved down by 13 points at the default text size, and by more or less as
        // the large average beside it grows or shrinks.
        const kit::View right = kit::vstack(kit::HAlign::Trailing, 8,
                                            {chart, kit::text(strings.ratings(c))
                                                        .font(s.font(IOSTextStyle::headline))
                                                        .foreground(s.colors.secondaryText)
                                                        .lineLimit(1)
                                                        .minimumScaleFactor(numberMinimumScale)
                                                        .tag(QStringLiteral("ratings.count"))})
                                    .offset(0, scale * 13);
        // The spacer keeps the average at the leading edge and the chart with its count at the
        // trailing one.
        rows.push_back(s.inMargins(
            kit::hstack(kit::VAlign::Center, std::nullopt,
                        {kit::vstack(kit::HAlign::Leading, 0, std::move(left)).layoutPriority(1), kit::spacer(), right})
                .tag(QStringLiteral("ratings.summary")),
            6));
    }

    // The space is added after the translation is chosen, so it parts the sentence from the link
    // in both languages.
    rows.push_back(s.inMargins(
        s.noteWithLink(strings.text(QStringLiteral("Bewertungen und Rezensionen werden von Kund:innen übermittelt, die "
                                                   "diese App geladen haben."),
                                    QStringLiteral("Ratings and reviews are submitted by customers who have "
                                                   "downloaded this app."))
                           + QLatin1Char(' '),
                       strings.text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")))
            .tag(QStringLiteral("ratings.note")),
        30));

    std::vector<kit::View> stars;
    for (int i = 0; i < 5; ++i)
        stars.push_back(kit::symbol(QStringLiteral("star")));
    // The rows are stacked from the leading edge, so this block has to take the full width for its
    // content to appear centred.
    rows.push_back(kit::vstack(kit::HAlign::Center, 9,
                               {kit::text(strings.text(QStringLiteral("Bewerten"), QStringLiteral("Tap to Rate")))
                                    .font(s.font(IOSTextStyle::headline))
                                    .foreground(s.colors.primaryText),
                                kit::hstack(kit::VAlign::Center, scale * 13, std::move(stars))
                                    .font(kit::Font::system(s.pointSize(IOSTextStyle::title2)))
                                    .foreground(s.colors.linkBlue)
                                    .tag(QStringLiteral("ratings.rateStars"))})
                       .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                       .tag(QStringLiteral("ratings.tapToRate"))
                       .padding(kit::Edge::Top, 18));

    // The width passed on already excludes the margins, which inMargins puts around the finished
    // buttons.
    rows.push_back(s.inMargins(
        pillRowOrStack({PillButton{strings.text(QStringLiteral("Rezension schreiben"), QStringLiteral("Write a Review")),
                                   QStringLiteral("square.and.pencil")},
                        PillButton{strings.text(QStringLiteral("App-Support"), QStringLiteral("App Support")),
                                   QStringLiteral("questionmark.circle")}},
                       width, 12, s)
            .tag(QStringLiteral("ratings.buttons")),
        18));
    // The stack adds no gaps of its own, so a new row has to bring its distance along, as the
    // rating stars do with their top padding.
    return kit::vstack(kit::HAlign::Leading, 0, std::move(rows));
}
