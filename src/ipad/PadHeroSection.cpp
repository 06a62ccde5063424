#include "ipad/PadHeroSection.h"

#include "page/AppIconView.h"
#include "page/HeroSection.h"

namespace {

constexpr double iconSize = 122;
constexpr double heroSpacing = 23;
constexpr double textTop = 6;
// The text column's frame, its top padding included: the capsule ends 3
// points above the icon's bottom (lower when large text needs the room).
constexpr double textHeight = 119;
constexpr double textSpacing = 4;
// Between the subtitle and the capsule when large text makes the column
// taller than the icon.
constexpr double buttonGap = 16;

} // namespace

kit::View PadHeroSection::view(const PadScope &s) const
{
    const PlatformAttributes *platform = s.data.platform();
    const std::optional<Artwork> icon = platform ? platform->artwork : std::nullopt;

    std::vector<kit::View> texts{
        kit::text(s.data.product().attributes.name)
            .font(kit::Font::system(s.P(IOSTextStyle::title2) + 3, kit::Weight::Medium))
            .lineLimit(2)
            .tag(QStringLiteral("ipad.heroName")),
    };
    if (platform && platform->subtitle)
        texts.push_back(kit::text(*platform->subtitle)
                            .font(s.font(IOSTextStyle::body))
                            .foreground(s.colors.secondaryText)
                            .lineLimit(1)
                            .tag(QStringLiteral("ipad.heroSubtitle")));
    const kit::View get = HeroSection::buyCapsule(s.data.buttonTitle(), s.font(IOSTextStyle::subheadline, kit::Weight::Semibold),
                                                  s.colors.linkBlue);

    return kit::hstack(kit::VAlign::Top, heroSpacing,
                       {AppIconView{icon, iconSize}.view().tag(QStringLiteral("ipad.heroIcon")),
                        HeroSection::columnWithButton(
                            kit::vstack(kit::HAlign::Leading, textSpacing, std::move(texts)).padding(kit::Edge::Top, textTop),
                            buttonGap, get, QStringLiteral("ipad.getButton"), textHeight)
                            .tag(QStringLiteral("ipad.heroText")),
                        kit::spacer(0)})
        // Its own height whatever the page offers.
        .fixedSize(kit::Axis::Vertical);
}
