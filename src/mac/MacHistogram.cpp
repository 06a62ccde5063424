/*
 * Draws one bar per star count, all of the same full length, each with a fill that shows the
 * count's share. The bar length is worked out before the component is built, since it depends only
 * on the width, while the palette is read inside it from the environment. share() gets its
 * fractions from RatingShares, so the drawing code does no totals of its own.
 */
#include "mac/MacHistogram.h"

#include "mac/MacPalette.h"

#include "page/RatingShares.h"
#include "page/WidgetStyle.h"

namespace {

constexpr double starColumn = 52;
constexpr double gap = 10;

} // namespace

double MacHistogram::barWidth(double width)
{
    // A width of 300 leaves 300 - 52 - 10 = 238 for the bar. A width under 62 would make the
    // difference negative, so it goes through sane().
    return WidgetStyle::sane(width - starColumn - gap);
}

double MacHistogram::share(const QList<qint64> &counts, int index)
{
    // The range is checked before the cast below, where a negative index would become a huge
    // size_t.
    if (index < 0 || index >= RatingShares::starCounts)
        return 0;
    return RatingShares::of(counts)[size_t(index)];
}

kit::View MacHistogram::view() const
{
    const QList<qint64> values = counts;
    const double barWidth = MacHistogram::barWidth(width);
    return kit::component(QStringLiteral("MacHistogram"), [values, barWidth](kit::Context &ctx) {
        const MacPalette p = MacPalette::of(ctx.env());
        const kit::Shape capsule = kit::Shape::capsule(kit::CornerStyle::Continuous);
        std::vector<kit::View> rows;
        // Index i stands for i + 1 stars, so counting down from 4 puts five stars on top, and k <=
        // i draws i + 1 symbols.
        for (int i = 4; i >= 0; --i) {
            std::vector<kit::View> stars;
            for (int k = 0; k <= i; ++k)
                stars.push_back(kit::symbol(QStringLiteral("star.fill")));
            // The share scales the fill's length: a share of 0.5 on a bar of 238 fills 119.
            const double part = share(values, i);
            // The bar takes the rest of the row; its fill is the row's share of it.
            const kit::View bar = kit::zstack(
                kit::Alignment::leading(), {kit::fill(capsule, p.separator()), kit::fill(capsule, p.secondary())
                                                                                   .frame(barWidth * part, std::nullopt)
                                                                                   .tag(QStringLiteral("mac.histogram.fill"))});
            rows.push_back(kit::hstack(kit::VAlign::Center, gap,
                                       {kit::hstack(kit::VAlign::Center, 1, std::move(stars))
                                            .font(kit::Font::system(7))
                                            .foreground(p.secondary())
                                            .frame(starColumn, std::nullopt, kit::Alignment::trailing()),
                                        bar.frame(barWidth, 4).tag(QStringLiteral("mac.histogram.bar"))})
                               .id(QString::number(i)));
        }
        return kit::vstack(kit::HAlign::Trailing, 3, std::move(rows)).tag(QStringLiteral("mac.histogram"));
    });
}
