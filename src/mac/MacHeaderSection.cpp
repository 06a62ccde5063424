/*
 * Sets the icon beside a text block of the same height, with the name and subtitle at the top and
 * the price below them, and ends the row with a spacer for the width left over. The platform
 * attributes can be missing as a whole, so subtitle and artwork are each read behind a null check
 * with a fallback.
 */
#include "mac/MacHeaderSection.h"

#include "mac/MacAppIcon.h"

namespace {

constexpr double headerIcon = 114;

} // namespace

kit::View MacHeaderSection::view(const MacScope &s) const
{
    const PlatformAttributes *platform = s.data.platform();
    const auto &attributes = s.data.product().attributes;
    // The genre name stands in when there is no platform or it has no subtitle; if that is missing
    // too, the line is an empty text.
    const QString subtitle =
        platform && platform->subtitle ? *platform->subtitle : attributes.genreDisplayName.value_or(QString());
    // The minimum size keeps short titles from shrinking the capsule. A label 30 wide comes to 58
    // with 14 of padding on each side and is widened to 86, while a label 100 wide gives a capsule
    // of 128.
    const kit::View price = kit::text(s.data.buttonTitle())
                                .font(kit::Font::system(15, kit::Weight::Semibold))
                                .foreground(QColor(Qt::white))
                                .padding(kit::Edge::Horizontal, 14)
                                .frame(kit::FlexFrame{.minWidth = 86, .minHeight = 28})
                                .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.p.tint()))
                                .tag(QStringLiteral("mac.header.price"));
    // The top padding is applied after the frame, so its 2 points lie outside the 114 and move the
    // texts down without taking height from them.
    const kit::View titleBlock = kit::vstack(kit::HAlign::Leading, 4,
                                             {kit::text(attributes.name)
                                                  .font(kit::Font::system(26, kit::Weight::Bold))
                                                  .lineLimit(2)
                                                  .foreground(s.p.text())
                                                  .tag(QStringLiteral("mac.header.name")),
                                              kit::text(subtitle)
                                                  .font(kit::Font::system(15))
                                                  .lineLimit(1)
                                                  .foreground(s.p.secondary())
                                                  .tag(QStringLiteral("mac.header.subtitle")),
                                              kit::spacer(10), price})
                                     .frame(std::nullopt, headerIcon, kit::Alignment::topLeading())
                                     .padding(kit::Edge::Top, 2)
                                     .tag(QStringLiteral("mac.header.titleBlock"));
    const bool isMac = s.data.choice().platformKey == QStringLiteral("osx");
    return kit::hstack(
        kit::VAlign::Top, 32,
        {MacAppIcon{platform ? platform->artwork : std::nullopt, headerIcon, isMac}.view().tag(QStringLiteral("mac.header.icon")),
         titleBlock, kit::spacer(0)});
}
