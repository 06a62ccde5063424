/*
 * Draws two glass circles at the ends of a row, pushed apart by a spacer. The constructors reduce
 * their input to a geometry and a light or dark choice, layout() turns the geometry into lengths,
 * and view() applies them. The colours follow lightContent alone, not the environment's colour
 * scheme, so the buttons can contrast with a page top that differs from the rest of the page.
 */
#include "page/TopButtons.h"

#include "page/IOSPalette.h"
#include "page/PageMetrics.h"
#include "page/WidgetStyle.h"

TopButtons::TopButtons(const PageMetrics &metrics, bool lightContent) : TopButtons(ChromeGeometry::of(metrics), lightContent) {}

TopButtons::TopButtons(ChromeGeometry geometry, bool lightContent) : geometry(geometry), lightContent(lightContent) {}

TopButtons::Layout TopButtons::layout(const ChromeGeometry &g)
{
    // Both branches set all four lengths, so the defaults in Layout never show through. With a top
    // inset of 59 a phone gets 59 + 3 = 62.
    Layout l;
    if (g.isPad()) {
        l.circle = 38;
        l.symbolSize = 18;
        l.sidePadding = 8;
        l.topPadding = g.topInset + 4;
    } else {
        l.circle = 44;
        l.symbolSize = 20;
        l.sidePadding = g.margin;
        l.topPadding = g.isMac() ? 3 : g.topInset + 3;
    }
    return l;
}

kit::View TopButtons::view() const
{
    const Layout l = layout(geometry);
    // Dark glass under white symbols for a dark page top, light glass otherwise.
    const IOSPalette glass = lightContent ? IOSPalette::dark() : IOSPalette::light();
    QColor fill = glass.glassFill;
    // Scales the palette's own alpha instead of replacing it: a fill at 0.5 would end at 0.35. The
    // ring keeps its full strength.
    fill.setAlphaF(fill.alphaF() * 0.7f);
    const kit::Shape circle = kit::Shape::circle();
    auto button = [&](const QString &name) {
        return kit::symbol(name)
            .font(kit::Font::system(l.symbolSize, kit::Weight::Semibold))
            .foreground(WidgetStyle::primary(lightContent ? kit::ColorScheme::Dark : kit::ColorScheme::Light))
            .frame(l.circle, l.circle)
            .background(kit::fill(circle, fill))
            .overlay(kit::stroke(circle, glass.glassRing, 0.5))
            .tag(QStringLiteral("topbuttons.circle"));
    };
    return kit::hstack({button(QStringLiteral("chevron.left")), kit::spacer(), button(QStringLiteral("square.and.arrow.up"))})
        .padding(kit::Edge::Horizontal, l.sidePadding)
        .padding(kit::Edge::Top, l.topPadding);
}
