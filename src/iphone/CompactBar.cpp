/*
 * Draws the slim bar at the top of the phone page with a back button, the app's icon and the get
 * button. The geometry fixed at construction gives the vertical positions, while colours are read
 * from the environment each time the component is evaluated, so the bar follows a change of colour
 * scheme.
 */
#include "iphone/CompactBar.h"

#include "page/AppIconView.h"
#include "page/PageMetrics.h"
#include "page/WidgetStyle.h"

// Reduces the metrics to the geometry at once; the metrics themselves are not kept.
CompactBar::CompactBar(PageData data, const PageMetrics &metrics) : CompactBar(std::move(data), ChromeGeometry::of(metrics)) {}

CompactBar::CompactBar(PageData data, ChromeGeometry geometry) : data(std::move(data)), geometry(geometry) {}

// Everything moves down by the top inset, which a Mac does not count. An inset of 59 gives a
// height of 116 and tops at 62 and 64; on a Mac they are 57, 3 and 5.
CompactBar::Layout CompactBar::layout(const ChromeGeometry &g)
{
    const double t = g.isMac() ? 0 : g.topInset;
    return {t + 57, t + 3, t + 5};
}

kit::View CompactBar::view() const
{
    // The closure can run after this object is gone, so it works on a copy.
    const CompactBar self = *this;
    return kit::component(QStringLiteral("CompactBar"), [self](kit::Context &context) {
        const kit::ColorScheme scheme = context.env().colorScheme;
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const Layout l = layout(self.geometry);
        QColor base = scheme == kit::ColorScheme::Dark ? QColor(Qt::black) : QColor(Qt::white);
        base.setAlphaF(0.97f);

        // The hairline is an overlay at the bottom edge and adds nothing to the bar's height.
        const kit::View bar = kit::color(base)
                                  .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                                  .frame(std::nullopt, l.barHeight)
                                  .overlay(kit::color(palette.separator).frame(std::nullopt, 0.5), kit::Alignment::bottom())
                                  .tag(QStringLiteral("compactbar.bar"));
        const kit::Shape circle = kit::Shape::circle();
        const kit::View back = kit::symbol(QStringLiteral("chevron.left"))
                                   .font(kit::Font::system(20, kit::Weight::Semibold))
                                   .frame(44, 44)
                                   .background(kit::fill(circle, palette.glassFill))
                                   .overlay(kit::stroke(circle, palette.glassRing, 0.5))
                                   .tag(QStringLiteral("compactbar.back"));
        // The minimum width takes hold for titles up to 90 - 2 * 26 = 38 wide; longer ones widen
        // the capsule. The minimum height equals the back button's.
        const kit::View get = kit::text(self.data.buttonTitle())
                                  .font(kit::Font::system(17, kit::Weight::Bold))
                                  .foreground(QColor(Qt::white))
                                  .lineLimit(1)
                                  .padding(kit::Edge::Horizontal, 26)
                                  .frame(kit::FlexFrame{.minWidth = 90, .minHeight = 44})
                                  .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), palette.linkBlue))
                                  .tag(QStringLiteral("compactbar.get"));
        const kit::View row = kit::hstack({back, kit::spacer(), get})
                                  .padding(kit::Edge::Horizontal, self.geometry.margin)
                                  .padding(kit::Edge::Top, l.rowTop);
        const PlatformAttributes *platform = self.data.platform();
        const std::optional<Artwork> artwork = platform ? platform->artwork : std::nullopt;
        const kit::View icon =
            AppIconView{artwork, iconSize}.view().tag(QStringLiteral("compactbar.icon")).padding(kit::Edge::Top, l.iconTop);
        // Drawn from back to front, so the bar comes first. The icon is a layer of its own and not
        // part of the row, which keeps it centred however wide the get button grows.
        return kit::zstack(kit::Alignment::top(), {bar, row, icon}).foreground(WidgetStyle::primary(scheme));
    });
}
