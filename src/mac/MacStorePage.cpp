/*
 * Assembles the Mac store page in one of two forms: a still picture of full length, or a window of
 * fixed size with its own scrolling. Both put the same page content beside the sidebar, but the
 * still has no state, no top bar and no page actions. The window holds three states, for the
 * compact bar, the open gallery item and the open subpage. Taps in the content write the last two
 * through closures, and the next evaluation builds its layers from them.
 */
#include "mac/MacStorePage.h"

#include "kit/Transition.h"
#include "mac/MacGallery.h"
#include "mac/MacPageContent.h"
#include "mac/MacPalette.h"
#include "mac/MacSidebar.h"
#include "mac/MacTopBar.h"
#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"
#include "page/Subpage.h"
#include "page/WidgetStyle.h"
#include "subpages/SubpageView.h"

#include <optional>

namespace {

// Opening takes slightly longer than closing, for the gallery as for the subpage.
constexpr double openGallerySeconds = 0.25;
constexpr double closeGallerySeconds = 0.2;
constexpr double openSubpageSeconds = 0.3;
constexpr double closeSubpageSeconds = 0.25;
// The top bar eases between its full and compact forms.
constexpr double barSwitchSeconds = 0.15;

} // namespace

PageData MacStorePage::data() const
{
    return PageData(product, choice, StoreStrings::forProduct(product));
}

PageMetrics MacStorePage::metrics() const
{
    return PageMetrics(choice.config, false);
}

QRectF MacStorePage::pageArea(QSizeF screen)
{
    // The area starts where the sidebar ends and has the screen's full height; the gallery and the
    // subpages are sized by it.
    return {sidebarWidth, 0, WidgetStyle::sane(screen.width() - sidebarWidth), WidgetStyle::sane(screen.height())};
}

kit::View MacStorePage::view() const
{
    return fullLength ? stillPage() : window();
}

kit::View MacStorePage::stillPage() const
{
    // The closure works on a copy of the page, so it does not rely on this object outliving the
    // call.
    const MacStorePage self = *this;
    return kit::component(QStringLiteral("MacStorePageStill"), [self](kit::Context &ctx) {
        const PageData d = self.data();
        const PageMetrics m = self.metrics();
        const QColor background = MacPalette::of(ctx.env()).background();
        // The two empty actions leave the content's tiles and section links without a tap. The top
        // padding comes before the background, so the colour covers that strip as well.
        const kit::View content =
            MacPageContent{d, m, {}, {}}.body().padding(kit::Edge::Top, contentTop).background(kit::color(background));
        // The sidebar lies over the room left for it, so it is offered the
        // content's whole height and its colour runs down to the end.
        const kit::View page = content.padding(kit::Edge::Leading, sidebarWidth)
                                   .overlay(MacSidebar{d.strings()}.view(), kit::Alignment::topLeading())
                                   .frame(WidgetStyle::sane(m.screen().width()), std::nullopt, kit::Alignment::topLeading())
                                   .tag(QStringLiteral("mac.page"));
        // The flag wraps the finished page, so it reaches the sidebar as well as the content.
        return PageEnvironment::withStaticRendering(page, true);
    });
}

kit::View MacStorePage::window() const
{
    const MacStorePage self = *this;
    return kit::component(QStringLiteral("MacStorePage"), [self](kit::Context &ctx) {
        // The bar is all that depends on the offset: a scroll that keeps it as
        // it is writes the same value and evaluates nothing.
        auto compact = ctx.state<bool>(QStringLiteral("compact"), false);
        // Holds the index of the shown media item; no value means that the gallery is closed.
        auto gallery = ctx.state<std::optional<int>>(QStringLiteral("gallery"), std::nullopt);
        auto subpage = ctx.state<std::optional<Subpage>>(QStringLiteral("subpage"), std::nullopt);

        const PageData d = self.data();
        const PageMetrics m = self.metrics();
        const QSizeF screen = m.screen();
        const QRectF area = pageArea(screen);
        const MacPalette p = MacPalette::of(ctx.env());

        // The closures capture their own copies of the state handles and are mutable so that they
        // can write through them.
        const auto openGallery = [gallery](int index) mutable {
            gallery.set(index, kit::Animation::easeOut(openGallerySeconds));
        };
        const auto closeGallery = [gallery]() mutable {
            gallery.set(std::nullopt, kit::Animation::easeOut(closeGallerySeconds));
        };
        const auto openSubpage = [subpage](Subpage page) mutable {
            subpage.set(page, kit::Animation::easeOut(openSubpageSeconds));
        };
        const auto back = [subpage]() mutable { subpage.set(std::nullopt, kit::Animation::easeOut(closeSubpageSeconds)); };

        kit::ScrollOptions options;
        options.showsIndicators = true;
        // Comparing first means that the animated write happens just at the moment the bar changes
        // its form, not at each scroll step.
        options.onOffset = [compact](double value) mutable {
            if (isCompact(value) != compact.get())
                compact.set(isCompact(value), kit::Animation::easeOut(barSwitchSeconds));
        };

        // The four layers go from back to front: background, scrolling content, subpage or top
        // bar, gallery or an empty view. Each of the two choices adds exactly one view, so the
        // number of layers stays the same.
        std::vector<kit::View> layers;
        layers.push_back(kit::color(p.background()));
        layers.push_back(
            kit::scrollView(kit::Axis::Vertical,
                            MacPageContent{d, m, openGallery, openSubpage}.body().padding(kit::Edge::Top, contentTop), options)
                .tag(QStringLiteral("mac.scroll")));
        // An open subpage takes the place of the top bar but leaves the scroll view in the stack
        // beneath it. Its z index of 5 is below the gallery's 10, so the gallery covers it when
        // both are open.
        if (const std::optional<Subpage> page = subpage.get())
            // The shell gets the whole page area; the sidebar stays beside it.
            layers.push_back(
                PageEnvironment::withIOSTextSize(SubpageView{*page, d, m, back}.view(), IOSTextSize(IOSTextSize::small))
                    .frame(area.width(), area.height(), kit::Alignment::topLeading())
                    .transition(kit::Transition::move(kit::Edge::Trailing))
                    .zIndex(5)
                    .tag(QStringLiteral("mac.subpage")));
        else
            layers.push_back(MacTopBar{d, compact.get()}.view().tag(QStringLiteral("mac.topBar")));
        // Without media there is nothing to show: the gallery counts as closed.
        const std::optional<int> shown = gallery.get();
        // The stored index alone is not enough, as it can outlast the media it points to until the
        // task below clears it.
        if (shown && MacGallery::itemCount(self.choice) > 0)
            layers.push_back(MacGallery{self.choice, *shown, closeGallery, area.size()}
                                 .view()
                                 .transition(kit::Transition::opacity())
                                 .zIndex(10)
                                 .tag(QStringLiteral("mac.gallery.layer")));
        else
            layers.push_back(kit::empty());

        // Media that went away close the gallery for good, so that media
        // coming back later do not open it by themselves.
        const int items = MacGallery::itemCount(self.choice);
        // From here on the name pageArea means this view and hides the static method, which was
        // already used for the area above. Clipping keeps a subpage that slides in from the
        // trailing edge within the page area.
        const kit::View pageArea = kit::zstack(kit::Alignment::top(), std::move(layers))
                                       .frame(area.width(), area.height())
                                       .clipped()
                                       .task(QVariant(items),
                                             [gallery, items](kit::CancelToken) {
                                                 // The captured handle is const inside this lambda,
                                                 // so the write goes through a local copy. It clears
                                                 // the state without an animation.
                                                 kit::State<std::optional<int>> state = gallery;
                                                 if (items == 0 && state.get())
                                                     state.set(std::nullopt);
                                             })
                                       .tag(QStringLiteral("mac.pageArea"));
        // The sidebar is a sibling of the clipped page area, so neither the subpage nor the
        // gallery covers it.
        return kit::hstack(kit::VAlign::Center, 0, {MacSidebar{d.strings()}.view(), pageArea})
            .frame(screen.width(), screen.height())
            .tag(QStringLiteral("mac.page"));
    });
}
