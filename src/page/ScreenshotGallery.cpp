/*
 * Shows an app's videos and screenshots as full-screen pages that turn sideways. Each drawing
 * derives its measures from the chrome geometry, sizes a page per media item and places the
 * scroller, the close button and the status bar over a plain background. The current page lives in
 * the view state, and drags, arrow keys and the scroller all write to it, which brings about the
 * next drawing. Indices are clamped both when the state is read and when a drag or key picks a
 * target, so an empty or shortened list is harmless to them.
 */
#include "page/ScreenshotGallery.h"

#include "page/ArtworkAspect.h"
#include "page/GalleryVideo.h"
#include "page/PageMetrics.h"
#include "page/RemoteImage.h"
#include "page/ScreenshotStrip.h"
#include "page/StatusBar.h"
#include "page/WidgetStyle.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The top measure in measures() counts this size as part of its 66 points, so the two have to
// change together.
constexpr double closeButtonSize = 44;
constexpr double closeSymbolSize = 20;

} // namespace

// Reduces the page metrics to their chrome geometry and leaves the rest to the other constructor,
// so both ways of creating a gallery store the same fields.
ScreenshotGallery::ScreenshotGallery(MediaChoice choice, int start, const PageMetrics &metrics, QString date,
                                     std::function<void()> onClose)
    : ScreenshotGallery(std::move(choice), start, ChromeGeometry::of(metrics), std::move(date), std::move(onClose))
{
}

ScreenshotGallery::ScreenshotGallery(MediaChoice choice, int start, ChromeGeometry geometry, QString date,
                                     std::function<void()> onClose)
    : choice(std::move(choice)), start(start), geometry(geometry), date(std::move(date)), onClose(std::move(onClose))
{
}

ScreenshotGallery::Measures ScreenshotGallery::measures(const ChromeGeometry &g)
{
    Measures m;
    m.width = g.width();
    m.height = WidgetStyle::sane(g.screen.height());
    // A folded Duo is laid out like an iPhone, an unfolded one like the wide devices.
    m.narrow = g.family == DeviceFamily::iPhone || (g.family == DeviceFamily::duo && !g.duoOpen);
    // 3 above the close button, 44 for it, 19 below it.
    m.top = g.isMac() ? 66 : WidgetStyle::sane(g.topInset) + 66;
    m.bottomReserve = m.narrow ? 44 : 32;
    m.sideInset = m.narrow ? 39 : 60;
    return m;
}

// Computes the width that would fill the free height and the width that the side insets leave,
// then takes the smaller. On a screen of 400 by 800 with top 120, bottom reserve 44 and side inset
// 39, 636 points of height and 322 of width are free. An artwork twice as tall as wide becomes 318
// by 636, limited by the height; one twice as wide as tall becomes 322 by 161, limited by the
// width.
QSizeF ScreenshotGallery::pageSize(qint64 w, qint64 h, const Measures &m)
{
    const double aspect = ArtworkAspect::heightPerWidth(w, h).value_or(1.0);
    const double byHeight = (m.height - m.top - m.bottomReserve) / aspect;
    const double byWidth = m.width - 2 * m.sideInset;
    const double width = WidgetStyle::sane(std::min(byHeight, byWidth));
    return {width, WidgetStyle::sane(aspect * width)};
}

int ScreenshotGallery::clampIndex(int index, int count)
{
    // With no items the upper bound would be -1, below the lower one, and std::clamp is undefined
    // for such a range.
    if (count <= 0)
        return 0;
    return std::clamp(index, 0, count - 1);
}

int ScreenshotGallery::pageAfterDrag(int current, QPointF translation, int count)
{
    // The length of the whole movement counts, not just its sideways part: 20 points left and 15
    // up make 25, enough to turn the page.
    if (std::hypot(translation.x(), translation.y()) < minimumDrag)
        return clampIndex(current, count);
    const int step = translation.x() < 0 ? 1 : -1;
    // At either end the step is clamped away, so dragging right on page 0 stays on page 0.
    return clampIndex(current + step, count);
}

kit::View ScreenshotGallery::view() const
{
    // The component's function works on this copy, so it does not depend on how long the gallery
    // struct lives.
    const ScreenshotGallery self = *this;
    return kit::component(QStringLiteral("ScreenshotGallery"), [self](kit::Context &context) {
        const kit::ColorScheme scheme = context.env().colorScheme;
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const Measures m = measures(self.geometry);
        const double factor = ScreenshotStrip::cornerFactor(self.choice);
        const QList<Artwork> items = ScreenshotStrip::mediaArtworks(self.choice);
        const int count = int(items.size());

        // The start page is only the initial value. Once the state exists, the stored position
        // decides, even when the gallery is built again with another start.
        auto position = context.state<int>(QStringLiteral("position"), self.start);
        // The media may have changed since the position was stored: clamp
        // at every drawing, so no page outside the list is ever asked for.
        const int current = clampIndex(position.get(), count);

        std::vector<kit::View> pages;
        for (int i = 0; i < count; ++i) {
            const QSizeF size = pageSize(items[i].width, items[i].height, m);
            // The list holds one preview frame per video ahead of all screenshots, so an index
            // below the number of videos also fits the video list. A different order in
            // mediaArtworks would pair pages with the wrong media.
            kit::View content = i < self.choice.videos.size()
                                    ? GalleryVideo{self.choice.videos[i], size.width(), i == current}.view()
                                    : RemoteImage(items[i], size.width(), kit::ContentMode::Fill, QStringLiteral("jpg")).view();
            pages.push_back(
                WidgetStyle::mediaTile(content, size, factor).id(QString::number(i)).tag(QStringLiteral("gallery.page")));
        }
        // A screen lower than the top area would make this negative, so it stops at zero.
        const double pagerHeight = std::max(0.0, m.height - m.top);
        // The scroller shows `current` (moving there, animated when paging
        // animates) and hands back the page a wheel or trackpad scroll came
        // to rest on, so the video of that page plays.
        kit::ScrollOptions scrolling;
        scrolling.viewAligned = true;
        scrolling.contentMargin = m.sideInset;
        scrolling.position = current;
        // No animation is given here, because the scroller has already come to rest on that page.
        scrolling.onPosition = [position](int page) mutable { position.set(page); };
        // A drag or an arrow key turns to a page, eased out.
        auto turnTo = [position, current](int target) mutable {
            // Short drags and turns past either end arrive with the current page as target and
            // leave the state untouched.
            if (target != current)
                position.set(target, kit::Animation::easeOut(0.25));
        };
        const kit::View pager =
            kit::scrollView(kit::Axis::Horizontal, kit::hstack(kit::VAlign::Top, pageSpacing, std::move(pages)),
                            std::move(scrolling))
                .frame(m.width, pagerHeight, kit::Alignment::topLeading())
                .contentShape(kit::Shape::rectangle())
                .onDrag([turnTo, current, count](kit::DragPhase phase, QPointF translation) mutable {
                    // The page is chosen once, from the total movement when the drag ends; earlier
                    // phases change nothing.
                    if (phase == kit::DragPhase::Ended)
                        turnTo(pageAfterDrag(current, translation, count));
                })
                .padding(kit::Edge::Top, m.top)
                .tag(QStringLiteral("gallery.pager"));

        const auto close = self.onClose;
        const kit::Shape circle = kit::Shape::circle();
        const kit::View closeButton = kit::symbol(QStringLiteral("xmark"))
                                          .font(kit::Font::system(closeSymbolSize, kit::Weight::Semibold))
                                          .foreground(WidgetStyle::primary(scheme))
                                          .frame(closeButtonSize, closeButtonSize)
                                          .background(kit::fill(circle, palette.glassFill))
                                          .overlay(kit::stroke(circle, palette.glassRing, 0.5))
                                          .contentShape(circle)
                                          .onTap([close] {
                                              // The callback may be empty, and calling an empty
                                              // std::function throws.
                                              if (close)
                                                  close();
                                          })
                                          .pointingHand(true)
                                          .help(QCoreApplication::translate("ScreenshotGallery", "Schließen"))
                                          .tag(QStringLiteral("gallery.close"));
        // The button starts 3 points below the status area, which is the same 3 that the top
        // measure counts, so the pages begin 19 points under it.
        const kit::View closeRow = kit::hstack({kit::spacer(), closeButton})
                                       .padding(kit::Edge::Horizontal, self.geometry.margin)
                                       .padding(kit::Edge::Top, self.geometry.isMac() ? 3 : self.geometry.topInset + 3);

        // Later entries lie over earlier ones: the background comes first, the close button stays
        // above the pager and the status bar is on top.
        return kit::zstack(kit::Alignment::top(),
                           {kit::color(scheme == kit::ColorScheme::Dark ? QColor(Qt::black) : QColor(Qt::white)), pager, closeRow,
                            StatusBar(self.geometry, WidgetStyle::primary(scheme), self.date).view()})
            .frame(m.width, m.height, kit::Alignment::top())
            .onKey([close, turnTo, current, count](int key) mutable {
                // Keys the gallery uses return true even if nothing moves, such as the left arrow
                // on the first page; the others return false.
                switch (key) {
                case Qt::Key_Escape:
                    if (close)
                        close();
                    return true;
                // The arrow keys page as a drag does.
                case Qt::Key_Left:
                case Qt::Key_Right:
                    turnTo(clampIndex(current + (key == Qt::Key_Left ? -1 : 1), count));
                    return true;
                default:
                    return false;
                }
            })
            .tag(QStringLiteral("gallery"));
    });
}
