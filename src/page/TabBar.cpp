/*
 * Builds the tab bar as a kit component that, on evaluation, picks its colours from the
 * environment and its form from the stored geometry. On the iPad it lays out four titles and a
 * highlighted search symbol. Elsewhere it lays out five equal cells, with titles under the symbols
 * unless the geometry is wide. Both forms pass through one glass helper for fill, shadow and ring,
 * and end in a frame as wide as the space offered. The static size and padding functions need only
 * a geometry, so they can be asked without building a bar.
 */
#include "page/TabBar.h"

#include "page/PageMetrics.h"
#include "page/WidgetStyle.h"

#include <algorithm>

TabBar::TabBar(StoreStrings strings, const PageMetrics &metrics) : TabBar(strings, ChromeGeometry::of(metrics)) {}

// The page metrics constructor ends here too, so the bar keeps a geometry of its own and no
// reference to the metrics.
TabBar::TabBar(StoreStrings strings, ChromeGeometry geometry) : strings(strings), geometry(geometry) {}

// The order matches titles(): view() pairs symbol and title by index, and selectedIndex counts in
// the same order. A list changed here must change there too.
QStringList TabBar::defaultSymbols()
{
    return {QStringLiteral("doc.text.image.fill"), QStringLiteral("gamecontroller.fill"),
            QStringLiteral("square.stack.3d.up.fill"), QStringLiteral("arcade.stick.console.fill"),
            QStringLiteral("magnifyingglass")};
}

QStringList TabBar::titles(bool german)
{
    if (german)
        return {QStringLiteral("Heute"), QStringLiteral("Spiele"), QStringLiteral("Apps"), QStringLiteral("Arcade"),
                QStringLiteral("Suchen")};
    return {QStringLiteral("Today"), QStringLiteral("Games"), QStringLiteral("Apps"), QStringLiteral("Arcade"),
            QStringLiteral("Search")};
}

QSizeF TabBar::barSize(const ChromeGeometry &g)
{
    // The wide size is fixed and ignores the screen width. A 390 wide phone gets 390 - 42 = 348 by
    // 62, and a screen narrower than 42 gets width 0 instead of a negative one.
    if (g.isWide())
        return {380, 44};
    return {std::max(0.0, g.width() - 42), 62};
}

double TabBar::topPadding(const ChromeGeometry &g)
{
    // 2 below the status area for the compact capsule, 4 for the iPad's.
    const double gap = g.isPad() ? 4 : 2;
    // The Mac leaves the top inset out. With an inset of 24, an iPad that is not a Mac gets 24 + 4
    // = 28.
    return g.isMac() ? gap : g.topInset + gap;
}

kit::View TabBar::view() const
{
    // The closure holds a copy, so evaluating it does not depend on this TabBar still existing.
    const TabBar self = *this;
    return kit::component(QStringLiteral("TabBar"), [self](kit::Context &context) {
        const kit::ColorScheme scheme = context.env().colorScheme;
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const kit::Shape capsule = kit::Shape::capsule(kit::CornerStyle::Continuous);
        const QStringList names = titles(self.strings.german());
        const QColor itemColour = WidgetStyle::primary(scheme);
        // Expects content that already has its final frame, because the capsule fill and the 0.5
        // ring are laid around the content's own size.
        auto glass = [&](kit::View content) {
            return content
                .background(kit::fill(capsule, palette.glassFill).shadow(palette.barShadow, barShadowRadius, 0, barShadowOffsetY))
                .overlay(kit::stroke(capsule, palette.glassRing, 0.5));
        };

        // This form has to return before the symbol form: it uses neither barSize() nor the
        // symbols list, and takes its height from padHeight.
        if (self.geometry.isPad()) {
            std::vector<kit::View> tabs;
            // Stops at 4 because the fifth tab, search, is drawn as a symbol below instead of by
            // its title.
            for (int i = 0; i < 4; ++i)
                tabs.push_back(kit::text(names.value(i))
                                   .font(kit::Font::system(17, kit::Weight::Medium))
                                   .padding(kit::Edge::Horizontal, 11)
                                   .tag(QStringLiteral("tabbar.item")));
            // The capsule is filled at 44 by 32 before the leading padding is added, so the 4
            // points separate it from the fourth title without widening the highlight.
            tabs.push_back(kit::symbol(QStringLiteral("magnifyingglass"))
                               .font(kit::Font::system(17, kit::Weight::Semibold))
                               .foreground(palette.linkBlue)
                               .frame(44, 32)
                               .background(kit::fill(capsule, palette.buttonFill))
                               .tag(QStringLiteral("tabbar.selected"))
                               .padding(kit::Edge::Leading, 4));
            const kit::View row = kit::hstack(kit::VAlign::Center, 0, std::move(tabs))
                                      .foreground(itemColour)
                                      .padding(kit::Edge::Horizontal, 6)
                                      .frame(std::nullopt, padHeight);
            return glass(row)
                .tag(QStringLiteral("tabbar.bar"))
                .padding(kit::Edge::Top, topPadding(self.geometry))
                .frame(kit::FlexFrame{.maxWidth = kit::infinity});
        }

        const bool wide = self.geometry.isWide();
        const QSizeF size = barSize(self.geometry);
        std::vector<kit::View> items;
        for (int i = 0; i < 5; ++i) {
            const bool selected = i == selectedIndex;
            std::vector<kit::View> parts{
                kit::symbol(self.symbols.value(i)).font(kit::Font::system(wide ? 15 : 22, kit::Weight::Medium))};
            // The titles need the 62 high bar. The wide one is 44 high and shows a smaller symbol
            // alone.
            if (!wide)
                parts.push_back(kit::text(names.value(i)).font(kit::Font::system(10, kit::Weight::Semibold)).lineLimit(1));
            // Without a limit in either direction the five cells share the bar evenly: 348 wide
            // gives 69.6 each, whatever the length of the titles.
            kit::View item = kit::vstack(kit::HAlign::Center, 3, std::move(parts))
                                 .foreground(selected ? palette.linkBlue : itemColour)
                                 .frame(kit::FlexFrame{.maxWidth = kit::infinity, .maxHeight = kit::infinity});
            // The padding sits on the fill, not on the item, so the highlight shrinks by 4 on each
            // side while the cell keeps its size.
            if (selected)
                item = item.background(kit::fill(capsule, palette.buttonFill).tag(QStringLiteral("tabbar.selection")).padding(4));
            items.push_back(item.tag(QStringLiteral("tabbar.item")));
        }
        kit::View bar = glass(kit::hstack(kit::VAlign::Center, 0, std::move(items)).frame(size.width(), size.height()))
                            .tag(QStringLiteral("tabbar.bar"));
        // The padding goes outside the glass, so it moves the bar away from the screen edge
        // without enlarging the capsule.
        bar = wide ? bar.padding(kit::Edge::Top, topPadding(self.geometry)) : bar.padding(kit::Edge::Bottom, bottomPadding);
        return bar.frame(kit::FlexFrame{.maxWidth = kit::infinity});
    });
}
