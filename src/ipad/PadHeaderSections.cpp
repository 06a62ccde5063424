// The top of the iPad page: the banner box (or the clear block that stands
// for it) and the hero row with icon, name, subtitle and Get capsule.
#include "ipad/PadSections.h"

#include "ipad/PadLayout.h"
#include "page/AppIconView.h"
#include "page/HexColor.h"
#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

namespace {

// The icon's height sets the row's measure, and the text column is fitted to it: of its 119
// points, 6 are top padding, which leaves 113 for name, subtitle, gap and capsule.
constexpr double iconSize = 122;
constexpr double heroSpacing = 23;
constexpr double textTop = 6;
// The text column's frame, its top padding included: the capsule ends 3
// points above the icon's bottom.
constexpr double textHeight = 119;
// The padding lies within the minimum width, so a label narrower than 74 - 2 × 20 = 34 points
// still gets a 74-point capsule.
constexpr double getPadding = 20;
constexpr double getMinWidth = 74;
constexpr double getMinHeight = 32;

} // namespace

namespace PadSections {

// Gives a clear block as tall as the hero's top when there is no banner, and otherwise the clipped
// banner box with a clear gap under it.
kit::View header(const PadScope &s)
{
    const std::optional<Artwork> banner = PadLayout::banner(s.data);
    if (!banner)
        return kit::color(kit::Fill())
            .frame(s.measures.width, WidgetStyle::sane(s.metrics.heroTop()))
            .tag(QStringLiteral("ipad.header"));

    // Box and image have separate heights here, so the image can be larger than the part of it
    // that shows.
    const PadLayout::BannerGeometry g = PadLayout::bannerGeometry(s.metrics, *banner);
    const QColor backdrop = HexColor::color(banner->bgColor).value_or(QColor(Qt::black));
    // The offset moves the image within the box. An imageTop of -40, for example, puts its upper
    // 40 points above the box's edge, where the box's clipping cuts them off.
    const kit::View image = RemoteImage(banner, g.boxWidth, kit::ContentMode::Fill, QStringLiteral("jpg"))
                                .view()
                                .frame(g.boxWidth, g.imageHeight)
                                .offset(0, g.imageTop)
                                .tag(QStringLiteral("ipad.bannerImage"));
    const kit::View box = kit::zstack(kit::Alignment::top(), {kit::color(backdrop), image})
                              .frame(g.boxWidth, g.boxHeight, kit::Alignment::top())
                              .clipped()
                              .tag(QStringLiteral("ipad.banner"));
    return kit::vstack(kit::HAlign::Leading, 0,
                       {box, kit::color(kit::Fill()).frame(g.boxWidth, PadLayout::bannerGap)})
        .tag(QStringLiteral("ipad.header"));
}

// Sets the icon beside a text column of fixed height. The column is gathered in a vector because
// the subtitle is optional.
kit::View hero(const PadScope &s)
{
    // Null when there is no platform entry; the icon then has no artwork and the subtitle is left
    // out, while the name still comes from the product.
    const PlatformAttributes *platform = s.data.platform();
    const std::optional<Artwork> icon = platform ? platform->artwork : std::nullopt;

    // The name is set three points above the title2 size, so it follows the text size: 22 gives
    // 25.
    std::vector<kit::View> column{
        kit::text(s.data.product().attributes.name)
            .font(kit::Font::system(s.P(IOSTextStyle::title2) + 3, kit::Weight::Medium))
            .lineLimit(2)
            .tag(QStringLiteral("ipad.heroName")),
    };
    if (platform && platform->subtitle)
        column.push_back(kit::text(*platform->subtitle)
                             .font(s.font(IOSTextStyle::body))
                             .foreground(s.colors.secondaryText)
                             .lineLimit(1)
                             .tag(QStringLiteral("ipad.heroSubtitle")));
    // Takes up the height left over in the fixed frame and so pushes the capsule to the column's
    // foot, with or without a subtitle; it keeps at least 8 points.
    column.push_back(kit::spacer(8));
    column.push_back(kit::text(s.data.buttonTitle())
                         .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                         .foreground(QColor(Qt::white))
                         .lineLimit(1)
                         .padding(kit::Edge::Horizontal, getPadding)
                         .frame(kit::FlexFrame{.minWidth = getMinWidth, .minHeight = getMinHeight})
                         .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.colors.linkBlue))
                         .tag(QStringLiteral("ipad.getButton")));

    // The last spacer takes the remaining width, which holds the icon and the texts at the leading
    // edge.
    return kit::hstack(kit::VAlign::Top, heroSpacing,
                       {AppIconView{icon, iconSize}.view().tag(QStringLiteral("ipad.heroIcon")),
                        kit::vstack(kit::HAlign::Leading, 4, std::move(column))
                            .padding(kit::Edge::Top, textTop)
                            .frame(std::nullopt, textHeight, kit::Alignment::topLeading())
                            .tag(QStringLiteral("ipad.heroText")),
                        kit::spacer(0)});
}

} // namespace PadSections
