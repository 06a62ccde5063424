/*
 * Builds the bar as three layers in a fixed-height stack: a fill, a centred icon with the app's
 * name, and a row of controls. The row is there in both states, while the fill, the title and the
 * price depend on the compact flag. Nothing here handles a tap or reads the scroll offset; the
 * owner passes the flag in, and the colours come from the environment when the component is built.
 */
#include "mac/MacTopBar.h"

#include "mac/MacAppIcon.h"

kit::View MacTopBar::circle(const QString &symbol, const MacPalette &palette)
{
    // The frame comes before the background, so the disc fills the whole 34 points and not just
    // the symbol's own bounds.
    return kit::symbol(symbol)
        .font(kit::Font::system(15, kit::Weight::Medium))
        .foreground(palette.barSymbol())
        .frame(34, 34)
        .background(kit::fill(kit::Shape::circle(), palette.circleFill()))
        .tag(QStringLiteral("mac.topBar.circle"));
}

kit::View MacTopBar::view() const
{
    // The closure holds its own copy, so it does not depend on this object still existing when the
    // component is built.
    const MacTopBar self = *this;
    return kit::component(QStringLiteral("MacTopBar"), [self](kit::Context &ctx) {
        const MacPalette p = MacPalette::of(ctx.env());
        // This pointer can be null; the icon is then built without artwork and the rest of the bar
        // is unaffected.
        const PlatformAttributes *platform = self.data.platform();
        const bool isMac = self.data.choice().platformKey == QStringLiteral("osx");
        // The compact layers fade in and out while the owner eases the switch;
        // each keeps its place in the bar whether shown or not, so the
        // circles stay the same nodes and do not move.
        const kit::Transition fade = kit::Transition::opacity();
        const kit::View fill = kit::color(p.compactBarFill()).transition(fade).tag(QStringLiteral("mac.topBar.fill"));
        const kit::View title = kit::hstack(kit::VAlign::Center, 8,
                                            {MacAppIcon{platform ? platform->artwork : std::nullopt, 18, isMac}.view(),
                                             kit::text(self.data.product().attributes.name)
                                                 .font(kit::Font::system(15, kit::Weight::Semibold))
                                                 .foreground(p.secondary())
                                                 .lineLimit(1)})
                                    .transition(fade)
                                    .tag(QStringLiteral("mac.topBar.title"));
        // The capsule is as wide as the price text plus 16 points on either side, and its height
        // of 34 matches the circles beside it.
        const kit::View price = kit::text(self.data.buttonTitle())
                                    .font(kit::Font::system(15, kit::Weight::Bold))
                                    .foreground(p.text())
                                    .padding(kit::Edge::Horizontal, 16)
                                    .frame(std::nullopt, 34)
                                    .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), p.capsuleFill()))
                                    .transition(fade)
                                    .tag(QStringLiteral("mac.topBar.price"));
        // The spacer takes the free width, which pins the back circle to the left and the price
        // and share circle to the right.
        const kit::View row = kit::hstack(kit::VAlign::Center, 8,
                                          {circle(QStringLiteral("chevron.left"), p), kit::spacer(),
                                           kit::when(self.compact, price), circle(QStringLiteral("square.and.arrow.up"), p)})
                                  .padding(kit::Edge::Horizontal, 9);
        // Later entries draw over earlier ones: fill, title, controls. As a layer of its own the
        // title centres on the whole bar, however wide the price is.
        return kit::zstack(kit::Alignment::center(), {kit::when(self.compact, fill), kit::when(self.compact, title), row})
            .frame(std::nullopt, height)
            .tag(self.compact ? QStringLiteral("mac.topBar.compact") : QStringLiteral("mac.topBar.full"));
    });
}
