/*
 * Draws the floating capsule with icon, name and buy button as a component, so that colours and
 * text size come from the environment at build time. The button is put together first and then
 * placed last in the row, whose frame, fill, ring and shadow are laid on from the inside out.
 */
#include "ipad/PadBuyBar.h"

#include "page/AppIconView.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

namespace {

constexpr double spacing = 12;
constexpr double sidePadding = 10;
// The minimum width counts this padding in: 70 less 16 on both sides leaves 38 points, and a
// shorter label still gets a 70-point button.
constexpr double buttonPadding = 16;
constexpr double buttonMinWidth = 70;
constexpr double buttonMinHeight = 32;

} // namespace

kit::View PadBuyBar::view() const
{
    // The lambda keeps its own copy of the data, so it does not depend on this struct staying
    // alive.
    const PageData d = data;
    return kit::component(QStringLiteral("PadBuyBar"), [d](kit::Context &ctx) {
        const kit::ColorScheme scheme = ctx.env().colorScheme;
        const IOSPalette palette = WidgetStyle::palette(ctx.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(ctx.env());
        const kit::Font font = t.font(IOSTextStyle::subheadline, kit::Weight::Semibold);
        // May be null, which is why the icon below falls back to no artwork.
        const PlatformAttributes *platform = d.platform();
        const kit::Shape capsule = kit::Shape::capsule(kit::CornerStyle::Continuous);

        const kit::View button = kit::text(d.buttonTitle())
                                     .font(font)
                                     .foreground(QColor(Qt::white))
                                     .lineLimit(1)
                                     .padding(kit::Edge::Horizontal, buttonPadding)
                                     .frame(kit::FlexFrame{.minWidth = buttonMinWidth, .minHeight = buttonMinHeight})
                                     .background(kit::fill(capsule, palette.linkBlue))
                                     .tag(QStringLiteral("ipad.buyBar.button"));
        // Padding and height come before the background, so the capsule fills the whole bar. The
        // 34-point icon, centred in 54, has 10 points above and below.
        return kit::hstack(
                   kit::VAlign::Center, spacing,
                   {AppIconView{platform ? platform->artwork : std::nullopt, iconSize}.view().tag(
                        QStringLiteral("ipad.buyBar.icon")),
                    kit::text(d.product().attributes.name).font(font).lineLimit(1).tag(QStringLiteral("ipad.buyBar.name")),
                    button})
            .foreground(WidgetStyle::primary(scheme))
            .padding(kit::Edge::Horizontal, sidePadding)
            .frame(std::nullopt, height)
            .background(kit::fill(capsule, palette.glassFill))
            .overlay(kit::stroke(capsule, palette.glassRing, 0.5))
            .shadow(palette.barShadow, barShadowRadius, 0, barShadowOffsetY)
            .tag(QStringLiteral("ipad.buyBar"));
    });
}
