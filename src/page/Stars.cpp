#include "page/Stars.h"

#include "page/WidgetStyle.h"

QString Stars::symbol(double value, int position)
{
    // The rating left over for this star: from three quarters on it counts
    // as full, from one quarter on as half.
    const double rest = value - position;
    if (rest >= 0.75)
        return QStringLiteral("star.fill");
    if (rest >= 0.25)
        return QStringLiteral("star.leadinghalf.filled");
    return QStringLiteral("star");
}

kit::View Stars::view() const
{
    std::vector<kit::View> stars;
    for (int i = 0; i < 5; ++i)
        stars.push_back(kit::symbol(symbol(value, i)).tag(QStringLiteral("stars.star")));
    // A size that is not a usable number draws nothing rather than
    // handing NaN to the layout.
    const double edge = WidgetStyle::sane(size);
    return kit::hstack(kit::VAlign::Center, spacing(edge), std::move(stars)).font(kit::Font::system(edge)).foreground(color);
}
