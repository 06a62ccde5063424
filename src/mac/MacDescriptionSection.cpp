/*
 * Lays the clamped description and a fixed side column in one row, with a spacer between them that
 * still holds the column off when there is no description. The side column starts with the
 * developer's name, and each link joins it only if its attribute is present and webAddress yields
 * a URL for it. Data, colours and actions all come from the scope.
 */
#include "mac/MacDescriptionSection.h"

#include "catalog/WebAddress.h"
#include "page/ClampedText.h"
#include "page/WidgetStyle.h"

namespace {

constexpr double sideColumn = 180;
constexpr double descriptionGap = 40;

} // namespace

kit::View MacDescriptionSection::view(const MacScope &s) const
{
    // The 300 is the side column's 180, the gap's 40 and another 80 by which the page is wider
    // than its content. A page of 1000 gives a text of 700, and 700 + 40 + 180 fills a content
    // width of 920.
    const double textWidth = WidgetStyle::sane(s.pageWidth() - 300);
    std::vector<kit::View> items;
    if (const std::optional<QString> text = s.data.description())
        items.push_back(
            ClampedText{*text, 3, s.data.strings().text(QStringLiteral("Mehr"), QStringLiteral("more")), 13, textWidth}
                .view()
                .frame(textWidth, std::nullopt, kit::Alignment::leading())
                .tag(QStringLiteral("mac.description.text")));
    // The gap of 40 is the spacer's least length, so text, gap and side
    // column fill the content width exactly.
    items.push_back(kit::spacer(descriptionGap));

    kit::View developer = kit::text(s.data.product().attributes.artistName.value_or(QString()))
                              .font(kit::Font::system(13))
                              .foreground(s.p.tint())
                              .lineLimit(1);
    // Without an openSubpage handler the name stays plain text, with no tap and no pointing hand.
    // The handler is copied so that the tap closure does not hold on to the scope, which is only a
    // reference here.
    if (s.openSubpage) {
        const auto open = s.openSubpage;
        developer = developer.contentShape(kit::Shape::rectangle()).onTap([open] { open(Subpage::developer); });
    }
    std::vector<kit::View> side{developer.pointingHand(bool(s.openSubpage)).tag(QStringLiteral("mac.description.developer"))};
    const PlatformAttributes *platform = s.data.platform();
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

kit::View MacDescriptionSection::sideLink(const MacScope &s, const QString &title, const QString &symbol, const QUrl &url)
{
    const kit::View label = kit::hstack(kit::VAlign::Center, 8, {kit::text(title), kit::symbol(symbol)})
                                .font(kit::Font::system(15))
                                .foreground(s.p.secondary());
    // The title ends the tag, so the two links stay distinct as mac.sideLink.Website and
    // mac.sideLink.Support.
    return MacScope::openingLink(label, s.openUrl, url).tag(QStringLiteral("mac.sideLink.") + title);
}
