/*
 * Draws one media item at a time over a given area and moves between items by arrows or keys. The
 * position lives in the component's state, which begins empty, so the start index applies until
 * the first step. Each drawing clamps the position, takes the item and its box from it, and builds
 * the step closure around it. Arrows and keys share that closure, while closing is left to the
 * owner's callback.
 */
#include "mac/MacGallery.h"

#include "page/GalleryVideo.h"
#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double stepSeconds = 0.2;
constexpr double sideRoom = 140;
constexpr double verticalRoom = 120;

} // namespace

int MacGallery::itemCount(const MediaChoice &choice)
{
    return int(choice.videos.size() + choice.screenshots.size());
}

std::optional<int> MacGallery::clamped(int index, int count)
{
    // This check has to come before the clamp: a count of 0 would make the upper bound -1, and
    // std::clamp requires the lower bound not to exceed the upper.
    if (count <= 0)
        return std::nullopt;
    return std::clamp(index, 0, count - 1);
}

int MacGallery::stepped(int current, int delta, int count)
{
    if (count <= 0)
        return current;
    // There is no wrap-around: with three items, +1 from 2 stays at 2 and -1 from 0 stays at 0.
    return std::clamp(current + delta, 0, count - 1);
}

double MacGallery::aspect(double pixelWidth, double pixelHeight)
{
    // The comparisons are negated so that NaN is caught too, since NaN > 0 is false. A zero height
    // must not get through either, because box() divides by the aspect.
    if (!(pixelWidth > 0) || !(pixelHeight > 0) || !std::isfinite(pixelWidth) || !std::isfinite(pixelHeight))
        return fallbackAspect;
    return pixelHeight / pixelWidth;
}

QSizeF MacGallery::box(QSizeF area, double pixelWidth, double pixelHeight)
{
    const double r = aspect(pixelWidth, pixelHeight);
    const double availableWidth = WidgetStyle::sane(area.width() - sideRoom);
    const double availableHeight = WidgetStyle::sane(area.height() - verticalRoom);
    // The width is the smaller of what the height permits and what is available. An area of 1140
    // by 720 leaves 1000 by 600; at an aspect of 0.625 the height permits 600 / 0.625 = 960, so
    // the box is 960 by 600.
    const double w = std::min(availableHeight / r, availableWidth);
    return {WidgetStyle::sane(w), WidgetStyle::sane(r * w)};
}

kit::View MacGallery::arrow(const QString &symbol, const MacPalette &palette, std::function<void()> action)
{
    return kit::symbol(symbol)
        .font(kit::Font::system(15, kit::Weight::Semibold))
        .foreground(palette.gallerySymbol())
        .frame(34, 34)
        .background(kit::fill(kit::Shape::circle(), palette.circleFill()))
        .contentShape(kit::Shape::circle())
        .onTap(std::move(action))
        .pointingHand(true);
}

kit::View MacGallery::view() const
{
    const MacGallery self = *this;
    return kit::component(QStringLiteral("MacGallery"), [self](kit::Context &ctx) {
        const int count = itemCount(self.choice);
        auto index = ctx.state<std::optional<int>>(QStringLiteral("index"), std::nullopt);
        // With three items, a start of 7 shows item 2. Only a step writes to the state; the
        // clamped value is not stored back.
        const std::optional<int> current = clamped(index.get().value_or(self.start), count);
        if (!current)
            return kit::empty();
        const int i = *current;
        const MacPalette p = MacPalette::of(ctx.env());
        const auto step = [index, i, count](int delta) {
            // The captured handle is const inside this lambda, so a copy is made to call set() on.
            // The step counts from i, the clamped position of this drawing, not from the stored
            // one.
            kit::State<std::optional<int>> state = index;
            state.set(stepped(i, delta, count), kit::Animation::easeOut(stepSeconds));
        };
        const auto close = self.onClose;
        const int videoCount = int(self.choice.videos.size());
        const bool isVideo = i < videoCount;
        // Positions run through the videos first, so a screenshot's index is i less the video
        // count: with two videos, position 3 is screenshots[1]. A video takes its size from its
        // preview frame.
        const Artwork art = isVideo ? self.choice.videos[i].previewFrame : self.choice.screenshots[i - videoCount];

        const QSizeF area = self.area;
        const QSizeF size = box(area, double(art.width), double(art.height));
        kit::View item = isVideo ? GalleryVideo{self.choice.videos[i], size.width(), true}.view()
                                 : RemoteImage(art, size.width(), kit::ContentMode::Fill, QStringLiteral("jpg")).view();
        item = item.frame(size.width(), size.height())
                   .clipShape(kit::Shape::roundedRectangle(10, kit::CornerStyle::Continuous))
                   .tag(QStringLiteral("mac.gallery.box"))
                   .id(QString::number(i));

        // At the first or last item the arrow with nowhere to go turns transparent but remains in
        // the row; stepped() holds the position if a step is asked for anyway.
        const kit::View arrows = kit::hstack(kit::VAlign::Center, std::nullopt,
                                             {arrow(QStringLiteral("chevron.left"), p, [step] { step(-1); })
                                                  .opacity(i > 0 ? 1 : 0)
                                                  .tag(QStringLiteral("mac.gallery.previous")),
                                              kit::spacer(),
                                              arrow(QStringLiteral("chevron.right"), p, [step] { step(+1); })
                                                  .opacity(i < count - 1 ? 1 : 0)
                                                  .tag(QStringLiteral("mac.gallery.next"))})
                                     .padding(kit::Edge::Horizontal, 20);
        const kit::View closeButton = kit::vstack(kit::HAlign::Center, std::nullopt,
                                                  {kit::hstack(kit::VAlign::Center, std::nullopt,
                                                               {kit::spacer(), arrow(QStringLiteral("xmark"), p,
                                                                                     [close] {
                                                                                         // The callback may be unset, and calling an empty
                                                                                         // std::function throws.
                                                                                         if (close)
                                                                                             close();
                                                                                     })
                                                                                   .tag(QStringLiteral("mac.gallery.close"))}),
                                                   kit::spacer()})
                                          .padding(14);
        QColor background = p.background();
        background.setAlphaF(0.97f);
        return kit::zstack(kit::Alignment::center(), {kit::color(background), item, arrows, closeButton})
            .onKey([step, close](int key) {
                // Escape and the two arrow keys return true even when nothing happens, as at the
                // last item or without a callback; other keys return false.
                switch (key) {
                case Qt::Key_Escape:
                    if (close)
                        close();
                    return true;
                case Qt::Key_Left:
                    step(-1);
                    return true;
                case Qt::Key_Right:
                    step(+1);
                    return true;
                default:
                    return false;
                }
            })
            .frame(area.width(), area.height())
            .tag(QStringLiteral("mac.gallery"));
    });
}
