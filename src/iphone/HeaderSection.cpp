/*
 * Turns the sizes from PageLayout::bannerGeometry into views: a background colour, the artwork
 * over it when it has a usable shape, and a fixed gap under the box.
 */
#include "iphone/HeaderSection.h"

#include "iphone/PageLayout.h"
#include "page/HexColor.h"
#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

kit::View HeaderSection::view() const
{
    if (!banner)
        return kit::color(kit::Fill()).frame(std::nullopt, WidgetStyle::sane(metrics.heroTop()));

    const PageLayout::BannerGeometry g = PageLayout::bannerGeometry(metrics, *banner);
    const QColor background = HexColor::color(banner->bgColor).value_or(QColor(Qt::black));
    std::vector<kit::View> layers{kit::color(background)};
    // Artwork without a usable pixel size has no width here, and the box then shows its background
    // colour alone.
    if (g.imageWidth) {
        // The inner frame gives the image its full proportional width and the outer one cuts it to
        // the box, so wide artwork loses its sides, not its height.
        layers.push_back(RemoteImage(banner, *g.imageWidth, kit::ContentMode::Fill, QStringLiteral("jpg"))
                             .view()
                             .frame(*g.imageWidth, g.imageHeight)
                             .tag(QStringLiteral("bannerImage"))
                             .frame(g.boxWidth, g.imageHeight)
                             .clipped());
    }
    // The box is taller than the image; bottom alignment leaves the extra height above it, filled
    // by the background colour.
    const kit::View box = kit::zstack(kit::Alignment::bottom(), std::move(layers))
                              .frame(g.boxWidth, g.boxHeight)
                              .clipped()
                              .tag(QStringLiteral("banner"));
    return kit::vstack(kit::HAlign::Leading, 0,
                       {box, kit::color(kit::Fill()).frame(std::nullopt, PageLayout::BannerGeometry::gapBelow)});
}
