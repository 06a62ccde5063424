/*
 * Builds the view tree of a product page from a product and a media choice. The Mac family goes to
 * its own page; the others get a still or a scrolling form, and both lay the chrome over the
 * sections. In the scrolling form three pieces of view state steer the layers: the scroll offset,
 * reduced to a phase, switches the fade and the bars, while callbacks handed to the sections set
 * the gallery index or the sub-page. The overlays get callbacks that clear the same state again.
 * Components capture a copy of the page, so their closures do not depend on the object that built
 * them.
 */
#include "productpage/ProductPageView.h"

#include "ipad/IPadPageContent.h"
#include "ipad/PadBuyBar.h"
#include "ipad/PadLayout.h"
#include "iphone/CompactBar.h"
#include "iphone/PageContent.h"
#include "kit/Transition.h"
#include "mac/MacStorePage.h"
#include "page/PageEnvironment.h"
#include "page/ProductPageChrome.h"
#include "page/ScreenshotGallery.h"
#include "page/StatusBar.h"
#include "page/TabBar.h"
#include "page/TopButtons.h"
#include "page/WidgetStyle.h"
#include "subpages/SubpageView.h"

#include <optional>

namespace {

using namespace ProductPageChrome;

// What the page's chrome shows for a scroll offset.
struct ChromePhase {
    // The two flags have separate tests, so the fade and the bar can switch at different offsets.
    bool fades = false;
    bool scrolled = false;
    bool operator==(const ChromePhase &) const = default;
};

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

ProductPageView::ProductPageView(Product product, MediaChoice choice, bool fullLength)
    : product(std::move(product)), choice(std::move(choice)), fullLength(fullLength)
{
}

PageData ProductPageView::data() const
{
    return PageData(product, choice, StoreStrings::forProduct(product));
}

std::optional<Artwork> ProductPageView::banner() const
{
    // The iPad page leaves out a banner it cannot size.
    const PageData d = data();
    return choice.config.model.family == DeviceFamily::iPad ? PadLayout::banner(d) : d.banner();
}

PageMetrics ProductPageView::metrics() const
{
    // Asks banner() rather than the page data, so a banner the iPad page leaves out is not counted
    // in the metrics either.
    return PageMetrics(choice.config, banner().has_value());
}

kit::View ProductPageView::body() const
{
    // The Mac page is handed over whole, also in its full-length form.
    if (choice.config.model.family == DeviceFamily::mac)
        return MacStorePage{product, choice, fullLength}.view().tag(QStringLiteral("page.mac"));
    return fullLength ? stillPage() : scrollingPage();
}

kit::View ProductPageView::content(std::function<void(int)> openGallery, std::function<void(Subpage)> openSubpage) const
{
    // The callbacks may be empty, as they are on the still page.
    const PageData d = data();
    const PageMetrics m = metrics();
    if (m.family() == DeviceFamily::iPad)
        return IPadPageContent{d, m, std::move(openGallery), std::move(openSubpage)}.view().tag(QStringLiteral("page.content"));
    return PageContent{d, m, std::move(openGallery), std::move(openSubpage)}.body().tag(QStringLiteral("page.content"));
}

kit::View ProductPageView::chrome(bool scrolled) const
{
    const ProductPageView self = *this;
    return kit::component(QStringLiteral("ProductPageChrome"), [self, scrolled](kit::Context &ctx) {
        const PageData d = self.data();
        const PageMetrics m = self.metrics();
        // One light-or-dark decision serves both the top buttons and the status bar, so the two
        // match. It takes the banner from banner(), hence the one the page really shows.
        const bool light = lightContent(scrolled, ctx.env().colorScheme, self.banner());
        const QColor barColor = statusBarColor(light);
        const QSizeF screen = m.screen();
        const kit::View topButtons = TopButtons(m, light).view().tag(QStringLiteral("page.topButtons"));

        if (m.family() == DeviceFamily::iPad) {
            // The frame without a height limit lets the bar fill the screen-high stack below and
            // sit at its bottom edge. The padding is applied before that frame, so it lifts the
            // bar off the edge.
            const kit::View buyBar = PadBuyBar{d}
                                         .view()
                                         .padding(kit::Edge::Bottom, buyBarBottomSpace)
                                         .frame(kit::FlexFrame{.maxHeight = kit::infinity, .alignment = kit::Alignment::bottom()})
                                         .transition(kit::Transition::moveAndFade(kit::Edge::Bottom))
                                         .tag(QStringLiteral("page.buyBar"));
            // On the iPad the top buttons stay while scrolled and the buy bar is added. The stack
            // has the full screen height because the bar needs a bottom edge to sit on.
            return kit::zstack(
                       kit::Alignment::top(),
                       {topButtons,
                        StatusBar(m, barColor, fixedDate(d.strings().german())).view().tag(QStringLiteral("page.statusBar")),
                        kit::when(scrolled, buyBar)})
                .frame(screen.width(), screen.height(), kit::Alignment::top())
                .tag(QStringLiteral("page.chrome"));
        }
        // Elsewhere the compact bar replaces the top buttons instead of joining them. Nothing sits
        // at the bottom, so the stack below fixes its width only and takes its height from its
        // content.
        const kit::View top = scrolled ? CompactBar(d, m).view().tag(QStringLiteral("page.compactBar")) : topButtons;
        return kit::zstack(kit::Alignment::top(),
                           {top, StatusBar(m, barColor, QString()).view().tag(QStringLiteral("page.statusBar"))})
            .frame(screen.width(), std::nullopt, kit::Alignment::top())
            .tag(QStringLiteral("page.chrome"));
    });
}

kit::View ProductPageView::stillPage() const
{
    const ProductPageView self = *this;
    return kit::component(QStringLiteral("ProductPageStill"), [self](kit::Context &ctx) {
        const double width = self.metrics().screen().width();
        // The sections get empty callbacks because there is no gallery or sub-page to open here.
        // The chrome is fixed in its unscrolled form, and the open height lets the page grow to
        // the length of its sections.
        const kit::View page = kit::zstack(kit::Alignment::top(), {self.content({}, {}), self.chrome(false)})
                                   .frame(width, std::nullopt, kit::Alignment::top())
                                   .background(kit::color(baseColor(ctx.env().colorScheme)))
                                   .tag(QStringLiteral("page.still"));
        // Wraps the finished stack, so the setting covers both the sections and the chrome.
        return PageEnvironment::withStaticRendering(page, true);
    });
}

kit::View ProductPageView::scrollingPage() const
{
    const ProductPageView self = *this;
    return kit::component(QStringLiteral("ProductPage"), [self](kit::Context &ctx) {
        // Only the chrome depends on the offset, and only on which side of its
        // thresholds it is: a scroll within one phase writes the same value
        // and evaluates nothing.
        auto phase = ctx.state<ChromePhase>(QStringLiteral("chrome"), ChromePhase{});
        // An empty optional means closed. Index 0 is a valid open gallery, so the test further
        // down must be for presence, not for a non-zero value.
        auto gallery = ctx.state<std::optional<int>>(QStringLiteral("gallery"), std::nullopt);
        auto subpage = ctx.state<std::optional<Subpage>>(QStringLiteral("subpage"), std::nullopt);

        const PageData d = self.data();
        const PageMetrics m = self.metrics();
        const DeviceFamily family = m.family();
        const double threshold = m.compactBarThreshold();
        const QSizeF screen = m.screen();
        const QColor base = baseColor(ctx.env().colorScheme);
        // The state handles are captured by value and the lambdas are mutable because set() is
        // called on that copy. Opening and closing each name their own action, so the two
        // directions can be animated differently.
        const auto openGallery = [gallery](int index) mutable { gallery.set(index, animation(Action::openGallery)); };
        const auto closeGallery = [gallery]() mutable { gallery.set(std::nullopt, animation(Action::closeGallery)); };
        const auto openSubpage = [subpage](Subpage page) mutable { subpage.set(page, animation(Action::openSubpage)); };
        const auto back = [subpage]() mutable { subpage.set(std::nullopt, animation(Action::closeSubpage)); };

        kit::ScrollOptions options;
        options.onOffset = [phase, family, threshold](double value) mutable {
            // The new phase is compared with the stored one before it is written. If only the fade
            // flag differs, the iPad too takes the plain set; crossing the scrolled threshold in
            // either direction takes the animated one.
            const ChromePhase now{showsFade(family, value, threshold), isScrolled(value, threshold)};
            // The iPad's buy bar eases in and out; the phone's bar switch is instant.
            if (family == DeviceFamily::iPad && now.scrolled != phase.get().scrolled)
                phase.set(now, padChromeAnimation());
            else
                phase.set(now);
        };

        // Runs from the base colour at the top to the same colour at opacity 0, so the strip melts
        // into the page without a tint of another colour. It ignores hits, so touches reach the
        // sections beneath it.
        const kit::View fade = kit::color(kit::Fill::linear({{0, withOpacity(base, fadeTopOpacity)}, {1, withOpacity(base, 0)}},
                                                            kit::UnitPoint::top(), kit::UnitPoint::bottom()))
                                   .frame(screen.width(), fadeHeight(m.topInset()))
                                   .allowsHitTesting(false)
                                   .tag(QStringLiteral("page.fade"));

        // Later layers are drawn over earlier ones unless a zIndex says otherwise: base colour,
        // sections, fade, chrome, then the overlays.
        std::vector<kit::View> layers;
        layers.push_back(kit::color(base));
        layers.push_back(kit::scrollView(kit::Axis::Vertical, self.content(openGallery, openSubpage), options)
                             .tag(QStringLiteral("page.scroll")));
        layers.push_back(kit::when(phase.get().fades, fade));
        layers.push_back(self.chrome(phase.get().scrolled));
        // A closed sub-page still adds an empty view, so the tab bar and the gallery keep their
        // places in the list. With zIndex 5 the open sub-page covers the chrome.
        if (const std::optional<Subpage> page = subpage.get())
            layers.push_back(SubpageView{*page, d, m, back}
                                 .view()
                                 .transition(kit::Transition::move(kit::Edge::Trailing))
                                 .zIndex(5)
                                 .tag(QStringLiteral("page.subpage")));
        else
            layers.push_back(kit::empty());
        const kit::VAlign tabAlignment = tabBarAlignment(family, m.geometry().duoOpen);
        TabBar tabBar(d.strings(), m);
        tabBar.symbols = tabSymbols();
        // zIndex 6 keeps the tab bar above an open sub-page (5) and below the gallery (10). The
        // frame fills the height so that the alignment can place the bar within the screen.
        layers.push_back(tabBar.view()
                             .frame(kit::FlexFrame{.maxHeight = kit::infinity, .alignment = {kit::HAlign::Center, tabAlignment}})
                             .zIndex(6)
                             .tag(QStringLiteral("page.tabBar")));
        // The gallery has the highest zIndex and so covers the tab bar as well. Like the sub-page,
        // it leaves an empty view behind when closed.
        if (const std::optional<int> index = gallery.get())
            layers.push_back(ScreenshotGallery(self.choice, *index, m, fixedDate(d.strings().german()), closeGallery)
                                 .view()
                                 .transition(kit::Transition::opacity())
                                 .zIndex(10)
                                 .tag(QStringLiteral("page.gallery")));
        else
            layers.push_back(kit::empty());
        return kit::zstack(kit::Alignment::top(), std::move(layers))
            .frame(screen.width(), screen.height())
            .tag(QStringLiteral("page"));
    });
}
