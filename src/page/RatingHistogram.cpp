/*
 * Draws the rating counts as five rows of small stars and bars, running from five stars down to
 * one. The counts go through RatingShares::of, filledLengths turns the shares into points in row
 * order, and view() lays those lengths over tracks of fixed width. The lengths are computed at
 * each evaluation of the component from its own copy of the counts.
 */
#include "page/RatingHistogram.h"

#include "page/RatingShares.h"
#include "page/WidgetStyle.h"

namespace {

constexpr double rowSpacing = 3;
constexpr double labelWidth = 44;
constexpr double labelStarSize = 7;
constexpr double barHeight = 3;

} // namespace

std::array<double, 5> RatingHistogram::filledLengths(const QList<qint64> &counts)
{
    const std::array<double, 5> shares = RatingShares::of(counts);
    std::array<double, 5> lengths{};
    for (int row = 0; row < 5; ++row) {
        const int stars = 5 - row;
        // Rows run from five stars down while the shares run from one star up, hence the reversed
        // index. Counts of 10, 0, 0, 10, 20 give row 0 the share 20/40, which is 75 of the 150
        // points.
        lengths[size_t(row)] = shares[size_t(stars - 1)] * barLength;
    }
    return lengths;
}

kit::View RatingHistogram::view() const
{
    // The component's function holds this copy and not the struct, so it still works after a
    // temporary RatingHistogram is gone.
    const QList<qint64> values = counts;
    return kit::component(QStringLiteral("RatingHistogram"), [values](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const std::array<double, 5> lengths = filledLengths(values);
        const kit::Shape capsule = kit::Shape::capsule(kit::CornerStyle::Continuous);
        std::vector<kit::View> rows;
        for (int row = 0; row < 5; ++row) {
            const int stars = 5 - row;
            std::vector<kit::View> symbols;
            for (int s = 0; s < stars; ++s)
                symbols.push_back(kit::symbol(QStringLiteral("star.fill")));
            // One fixed label width for all rows lets the bars start at the same place, whether
            // one star or five stand before them.
            const kit::View label = kit::hstack(kit::VAlign::Center, 1, std::move(symbols))
                                        .font(kit::Font::system(labelStarSize))
                                        .foreground(palette.secondaryText)
                                        .frame(labelWidth, std::nullopt, kit::Alignment::trailing());
            const kit::View bar = kit::zstack(kit::Alignment::leading(), {kit::fill(capsule, palette.buttonFill),
                                                                          kit::fill(capsule, palette.secondaryText)
                                                                              .frame(lengths[size_t(row)], barHeight)
                                                                              .tag(QStringLiteral("histogram.fill"))})
                                      .frame(barLength, barHeight);
            rows.push_back(kit::hstack(kit::VAlign::Center, 6, {label, bar}).tag(QStringLiteral("histogram.row")));
        }
        return kit::vstack(kit::HAlign::Trailing, rowSpacing, std::move(rows));
    });
}
