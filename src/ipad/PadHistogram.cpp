/*
 * Draws the five rating bars, five stars at the top. The shares are computed from the counts in
 * star order and then turned round to row order, and a row's fill is its share of a common track
 * length. The track is measured before the component is made; the shares are worked out inside it.
 */
#include "ipad/PadHistogram.h"

#include "page/RatingShares.h"
#include "page/WidgetStyle.h"

// Needs exactly five counts, one star first. Any other number gives no shares, and view() then
// draws nothing.
std::optional<std::array<double, 5>> PadHistogram::shares(const QList<qint64> &counts)
{
    if (counts.size() != 5)
        return std::nullopt;
    const std::array<double, 5> byStars = RatingShares::of(counts);
    std::array<double, 5> out{};
    // Row 0 is the five-star row, so it takes entry 4. Shares of 0.1, 0.1, 0.1, 0.2 and 0.5 come
    // out as 0.5, 0.2, 0.1, 0.1 and 0.1.
    for (int row = 0; row < 5; ++row)
        out[size_t(row)] = byStars[size_t(4 - row)];
    return out;
}

// The width left for a bar once the star column and the gap beside it are taken off.
double PadHistogram::trackLength(double width)
{
    return WidgetStyle::sane(width - starsWidth - barGap);
}

kit::View PadHistogram::view() const
{
    // The lambda captures copies of the counts and the track length but not this, so what it calls
    // has to be static, as shares() is.
    const QList<qint64> values = counts;
    const double track = trackLength(width);
    return kit::component(QStringLiteral("PadHistogram"), [values, track](kit::Context &context) {
        const std::optional<std::array<double, 5>> rowShares = shares(values);
        if (!rowShares)
            return kit::empty();
        const kit::ColorScheme scheme = context.env().colorScheme;
        const QColor ink = WidgetStyle::primary(scheme);
        const kit::Shape capsule = kit::Shape::capsule(kit::CornerStyle::Continuous);
        std::vector<kit::View> rows;
        for (int row = 0; row < 5; ++row) {
            const int stars = 5 - row;
            std::vector<kit::View> symbols;
            for (int i = 0; i < stars; ++i)
                symbols.push_back(kit::symbol(QStringLiteral("star.fill")));
            // Trailing alignment lets the star runs of different lengths end at the same edge,
            // next to the bars.
            const kit::View run = kit::hstack(kit::VAlign::Center, 1, std::move(symbols))
                                      .font(kit::Font::system(9))
                                      .foreground(ink)
                                      .frame(starsWidth, std::nullopt, kit::Alignment::trailing())
                                      .tag(QStringLiteral("padHistogram.stars"));
            // The fill lies over the full track from its leading edge: a share of 0.5 on a
            // 200-point track is 100 points long.
            const kit::View bar =
                kit::zstack(kit::Alignment::leading(), {kit::fill(capsule, WidgetStyle::palette(context.env()).buttonFill),
                                                        kit::fill(capsule, ink)
                                                            .frame(track * (*rowShares)[size_t(row)], barHeight)
                                                            .tag(QStringLiteral("padHistogram.fill"))})
                    .frame(track, barHeight)
                    .tag(QStringLiteral("padHistogram.track"));
            // The id is the row's place in star order, not in row order: the top row gets 4 and
            // the bottom row 0.
            rows.push_back(kit::hstack(kit::VAlign::Center, barGap, {run, bar}).id(QString::number(stars - 1)));
        }
        return kit::vstack(kit::HAlign::Trailing, rowSpacing, std::move(rows)).tag(QStringLiteral("padHistogram"));
    });
}
