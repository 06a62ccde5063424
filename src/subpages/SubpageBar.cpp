/*
 * Builds the bar from geometry worked out afresh for its device on each view() call, and keeps no
 * state between calls. The geometry picks one of two forms: a single filled row on the Mac, or a
 * band, a button row and a title stacked as layers with the status bar above them. Both forms take
 * their button from backButton, which forwards a tap to onBack.
 */
#include "subpages/SubpageBar.h"

#include "kit/Fill.h"
#include "page/IOSPalette.h"
#include "page/ProductPageChrome.h"
#include "page/StatusBar.h"
#include "page/WidgetStyle.h"

namespace {

constexpr double bandOpacity = 0.94;
constexpr double ringWidth = 0.5;
// The bar title lines up with the phone button: 3 below the status area.
constexpr double titleDrop = 3;

} // namespace

QColor SubpageBar::bandColor(kit::ColorScheme scheme)
{
    return scheme == kit::ColorScheme::Dark ? kit::rgb(0, 0, 0, bandOpacity) : kit::rgb(255, 255, 255, bandOpacity);
}

QColor SubpageBar::macBarColor(kit::ColorScheme scheme)
{
    return scheme == kit::ColorScheme::Dark ? kit::rgb(43, 41, 39, bandOpacity) : kit::rgb(246, 245, 244, bandOpacity);
}

kit::View SubpageBar::view() const
{
    const SubpageGeometry g = SubpageGeometry::of(device);
    if (g.macBar)
        return macBar(g).tag(QStringLiteral("subpage.bar"));
    const QColor ink = WidgetStyle::primary(scheme);
    // The status bar comes last so that it lies over the band, and top alignment starts both at
    // the screen's top edge.
    return kit::zstack(
               kit::Alignment::top(),
               {navBar(g),
                StatusBar(device, ink, ProductPageChrome::fixedDate(german)).view().tag(QStringLiteral("subpage.statusBar"))})
        .tag(QStringLiteral("subpage.bar"));
}

kit::View SubpageBar::backButton(const SubpageGeometry &g) const
{
    // The tap handler holds its own copy of the callback, because this bar is a short-lived value
    // that may be gone when the tap comes. An empty callback makes the tap do nothing; calling an
    // empty std::function would throw.
    const auto back = onBack;
    const auto tap = [back] {
        if (back)
            back();
    };
    const kit::Shape circle = kit::Shape::circle();
    kit::View chevron;
    if (g.macBar) {
        chevron = kit::symbol(QStringLiteral("chevron.left"))
                      .font(kit::Font::system(g.chevronSize, kit::Weight::Medium))
                      .foreground(isDark() ? kit::rgb(255, 255, 255, 0.55) : kit::rgb(0, 0, 0, 0.5))
                      .tag(QStringLiteral("subpage.chevron"))
                      .frame(g.buttonSize, g.buttonSize)
                      .background(kit::fill(circle, isDark() ? kit::rgb(255, 255, 255, 0.08) : kit::rgb(0, 0, 0, 0.06)));
    } else {
        const IOSPalette palette = isDark() ? IOSPalette::dark() : IOSPalette::light();
        chevron = kit::symbol(QStringLiteral("chevron.left"))
                      .font(kit::Font::system(g.chevronSize, kit::Weight::Semibold))
                      .foreground(WidgetStyle::primary(scheme))
                      .tag(QStringLiteral("subpage.chevron"))
                      .frame(g.buttonSize, g.buttonSize)
                      .background(kit::fill(circle, palette.glassFill))
                      .overlay(kit::stroke(circle, palette.glassRing, ringWidth));
    }
    return chevron.contentShape(circle).onTap(tap).pointingHand(true).tag(QStringLiteral("subpage.back"));
}

kit::View SubpageBar::navBar(const SubpageGeometry &g) const
{
    // Stretches a layer to the bar's full height and pins its content to the top. Without it the
    // centred stack below would centre the shorter layers, and their top paddings would no longer
    // count from the screen's top.
    const kit::FlexFrame fill{.maxHeight = kit::infinity, .alignment = kit::Alignment::top()};
    const kit::View band =
        kit::color(bandColor(scheme)).frame(std::nullopt, g.barHeight).frame(fill).tag(QStringLiteral("subpage.band"));
    const kit::View row = kit::hstack(kit::VAlign::Center, std::nullopt, {backButton(g), kit::spacer()})
                              .padding(kit::Edge::Horizontal, g.buttonInset)
                              .padding(kit::Edge::Top, g.buttonTop)
                              .frame(fill);
    // The local variable hides the member of the same name, hence this->title. With a top inset of
    // 59 the title spans 62 to 106, the same as a 44-point phone button, inside a band 112 high.
    const kit::View title = kit::text(g.wide ? QString() : this->title)
                                .font(kit::Font::system(SubpageGeometry::titleSize, kit::Weight::Semibold))
                                .lineLimit(1)
                                .tag(QStringLiteral("subpage.barTitle"))
                                .padding(kit::Edge::Horizontal, SubpageGeometry::titleInset)
                                .frame(std::nullopt, SubpageGeometry::titleHeight)
                                .padding(kit::Edge::Top, device.topInset + titleDrop)
                                .frame(fill);
    return kit::zstack(kit::Alignment::center(), {band, row, title}).frame(std::nullopt, g.barHeight);
}

kit::View SubpageBar::macBar(const SubpageGeometry &g) const
{
    // The row sets no top padding: centring a 34-point button in the 52-point bar leaves the 9
    // points that g.buttonTop also holds.
    return kit::hstack(kit::VAlign::Center, std::nullopt, {backButton(g), kit::spacer()})
        .padding(kit::Edge::Horizontal, g.buttonInset)
        .frame(std::nullopt, g.barHeight)
        .background(macBarColor(scheme));
}
