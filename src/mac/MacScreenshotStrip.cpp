// The media strip, the device row and the description with its side links.
#include "mac/MacPageContent.h"

#include "catalog/WebAddress.h"
#include "devices/MediaKeys.h"
#include "page/ClampedText.h"
#include "page/HorizontalStrip.h"
#include "page/RemoteImage.h"
#include "page/StripVideo.h"
#include "page/WidgetStyle.h"

#include <algorithm>

namespace {

constexpr double tileGap = 20;
constexpr double minimumCorner = 6;
constexpr double sideColumn = 180;
constexpr double descriptionGap = 40;
// The Mac screenshot's 16:10, for an artwork without a usable pixel size.
constexpr double fallbackAspect = 0.625;

} // namespace

QSizeF MacPageContent::tileSize(double pageWidth, qint64 pixelWidth, qint64 pixelHeight)
{
    const double content = contentWidth(pageWidth);
    const double landscape = WidgetStyle::sane((content - tileGap) * 0.5);
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return {landscape, landscape * fallbackAspect};
    const bool portrait = pixelHeight >= pixelWidth;
    const double width = portrait ? WidgetStyle::sane((content - 3 * tileGap) * 0.25) : landscape;
    return {width, WidgetStyle::sane(width * double(pixelHeight) / double(pixelWidth))};
}

double MacPageContent::tileCorner(double cornerFactor, double tileWidth)
{
    return std::max(cornerFactor * tileWidth, minimumCorner);
}

kit::View MacPageContent::shot(const Scope &s, qint64 pixelWidth, qint64 pixelHeight, double factor, int index,
                               const std::function<kit::View(double)> &content) const
{
    const QSizeF size = tileSize(pageWidth(), pixelWidth, pixelHeight);
    const kit::Shape shape = kit::Shape::roundedRectangle(tileCorner(factor, size.width()), kit::CornerStyle::Continuous);
    kit::View tile = content(size.width())
                         .frame(size.width(), size.height())
                         .clipShape(shape)
                         .overlay(kit::stroke(shape, s.p.separator(), 0.5));
    if (openGallery) {
        const auto open = openGallery;
        tile = tile.contentShape(kit::Shape::rectangle()).onTap([open, index] { open(index); });
    }
    return tile.pointingHand(bool(openGallery)).tag(QStringLiteral("mac.tile"));
}

kit::View MacPageContent::screenshots(const Scope &s) const
{
    const MediaChoice &choice = data.choice();
    const double factor = MediaKeys::cornerFactor(choice.pick ? choice.pick->key : QString());
    std::vector<kit::View> tiles;
    const int videos = int(choice.videos.size());
    for (int i = 0; i < videos; ++i) {
        const VideoPreview video = choice.videos[i];
        tiles.push_back(shot(s, video.previewFrame.width, video.previewFrame.height, factor, i, [video](double width) {
                            return StripVideo{video, width}.view();
                        }).id(QString::number(i)));
    }
    for (int i = 0; i < int(choice.screenshots.size()); ++i) {
        const Artwork art = choice.screenshots[i];
        tiles.push_back(shot(s, art.width, art.height, factor, videos + i, [art](double width) {
                            return RemoteImage(art, width, kit::ContentMode::Fill, QStringLiteral("jpg")).view();
                        }).id(QString::number(videos + i)));
    }
    // A live strip is a scroll view, which takes any height it is offered;
    // the column gives it only the height of its tiles.
    return horizontalStrip(kit::hstack(kit::VAlign::Top, tileGap, std::move(tiles)))
        .frame(contentWidth(pageWidth()), std::nullopt, kit::Alignment::leading())
        .fixedSize(kit::Axis::Vertical);
}

kit::View MacPageContent::deviceRow(const Scope &s) const
{
    std::vector<kit::View> entries;
    for (const PageData::Family &family : data.families())
        entries.push_back(kit::hstack(kit::VAlign::Center, 10,
                                      {kit::symbol(family.symbol).font(kit::Font::system(15)),
                                       kit::text(family.name).font(kit::Font::system(13, kit::Weight::Semibold))})
                              .tag(QStringLiteral("mac.device"))
                              .id(family.name));
    return kit::hstack(kit::VAlign::Center, 22, std::move(entries)).foreground(s.p.secondary());
}

kit::View MacPageContent::description(const Scope &s) const
{
    const double textWidth = WidgetStyle::sane(pageWidth() - 300);
    std::vector<kit::View> items;
    if (const std::optional<QString> text = data.description())
        items.push_back(ClampedText{*text, 3, data.strings().text(QStringLiteral("Mehr"), QStringLiteral("more")), 13, textWidth}
                            .view()
                            .frame(textWidth, std::nullopt, kit::Alignment::leading())
                            .tag(QStringLiteral("mac.description.text")));
    // The gap of 40 is the spacer's least length, so text, gap and side
    // column fill the content width exactly.
    items.push_back(kit::spacer(descriptionGap));

    kit::View developer = kit::text(data.product().attributes.artistName.value_or(QString()))
                              .font(kit::Font::system(13))
                              .foreground(s.p.tint())
                              .lineLimit(1);
    if (openSubpage) {
        const auto open = openSubpage;
        developer = developer.contentShape(kit::Shape::rectangle()).onTap([open] { open(Subpage::developer); });
    }
    std::vector<kit::View> side{developer.pointingHand(bool(openSubpage)).tag(QStringLiteral("mac.description.developer"))};
    const PlatformAttributes *platform = data.platform();
    if (platform && platform->websiteUrl)
        if (const std::optional<QUrl> url = webAddress(*platform->websiteUrl))
            side.push_back(sideLink(s, QStringLiteral("Website"), QStringLiteral("safari"), *url));
    if (platform && platform->supportURLForLanguage)
        if (const std::optional<QUrl> url = webAddress(*platform->supportURLForLanguage))
            side.push_back(sideLink(s, QStringLiteral("Support"), QStringLiteral("questionmark.circle"), *url));
    items.push_back(kit::vstack(kit::HAlign::Trailing, 6, std::move(side))
                        .frame(sideColumn, std::nullopt, kit::Alignment::trailing())
                        .tag(QStringLiteral("mac.description.side")));
    return kit::hstack(kit::VAlign::Top, 0, std::move(items));
}

kit::View MacPageContent::sideLink(const Scope &s, const QString &title, const QString &symbol, const QUrl &url) const
{
    const kit::View label = kit::hstack(kit::VAlign::Center, 8, {kit::text(title), kit::symbol(symbol)})
                                .font(kit::Font::system(15))
                                .foreground(s.p.secondary());
    return openingLink(label, s.openUrl, url).tag(QStringLiteral("mac.sideLink.") + title);
}
