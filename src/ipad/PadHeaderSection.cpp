/*
 * Draws the top of the page in one of two forms, depending on whether PadLayout finds a banner.
 * Both carry the same tag, so the header can be found either way.
 */
#include "ipad/PadHeaderSection.h"

#include "ipad/PadLayout.h"
#include "page/HexColor.h"
#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

kit::View PadHeaderSection::view(const PadScope &s) const
{
    const std::optional<Artwork> banner = PadLayout::banner(s.data);
    if (!banner)
        return kit::color(kit::Fill())
            .frame(s.measures.width, WidgetStyle::sane(s.metrics.heroTop()))
            .tag(QStringLiteral("ipad.header"));

    // The geometry needs the banner itself, so it is worked out only after the check above.
    const PadLayout::BannerGeometry g = PadLayout::bannerGeometry(s.metrics, *banner);
    // Shows wherever the image does not cover the box; black is used when the colour cannot be
    // read.
    const QColor backdrop = HexColor::color(banner->bgColor).value_or(QColor(Qt::black));
    const kit::View image = RemoteImage(banner, g.boxWidth, kit::ContentMode::Fill, QStringLiteral("jpg"))
                                .view()
                                .frame(g.boxWidth, g.imageHeight)
                                .offset(0, g.imageTop)
                                .tag(QStringLiteral("ipad.bannerImage"));
    // The box clips, not the image: the image may be taller than the box and is shifted inside it.
    const kit::View box = kit::zstack(kit::Alignment::top(), {kit::color(backdrop), image})
                              .frame(g.boxWidth, g.boxHeight, kit::Alignment::top())
                              .clipped()
                              .tag(QStringLiteral("ipad.banner"));
    return kit::vstack(kit::HAlign::Leading, 0, {box, kit::color(kit::Fill()).frame(g.boxWidth, PadLayout::bannerGap)})
        .tag(QStringLiteral("ipad.header"));
}
