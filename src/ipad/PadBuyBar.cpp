#include "ipad/PadBuyBar.h"

#include "page/AppIconView.h"
#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

kit::View PadBuyBar::view() const
{
    const PageData d = data;
    return kit::component(QStringLiteral("PadBuyBar"), [d](kit::Context &ctx) {
        const bool dark = WidgetStyle::isDark(ctx.env());
        const IOSPalette palette = WidgetStyle::palette(ctx.env());
        const IOSTextSize size = PageEnvironment::iosTextSize(ctx.env());
        const kit::View button = kit::text(d.buttonTitle())
                                     .font(size.font(IOSTextStyle::subheadline, kit::Weight::Bold))
                                     .foreground(Qt::white)
                                     .padding(kit::Edge::Horizontal, 16)
                                     .padding(kit::Edge::Vertical, 6)
                                     .background(kit::fill(kit::Shape::capsule(), palette.linkBlue));
        return kit::hstack(kit::VAlign::Center, 10,
                           {AppIconView{d.product().iconArtwork(), iconSize}.view(),
                            kit::text(d.product().attributes.name)
                                .font(size.font(IOSTextStyle::headline))
                                .foreground(WidgetStyle::primary(dark))
                                .lineLimit(1),
                            button})
            .padding(kit::Edge::Horizontal, 10)
            .padding(kit::Edge::Vertical, 8)
            .background(kit::fill(kit::Shape::capsule(), palette.glassFill))
            .overlay(kit::stroke(kit::Shape::capsule(), palette.glassRing, 0.5))
            .shadow(palette.barShadow, barShadowRadius, 0, barShadowOffsetY)
            .tag(QStringLiteral("ipad.buyBar"));
    });
}
