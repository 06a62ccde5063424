/*
 * Builds the title and symbol as one fixed-height button, attaches the address behaviour if the
 * row has one, and adds the hairline shared with InformationRow unless the row is the last.
 */
#include "iphone/InformationLinkRow.h"

#include "iphone/InformationRow.h"

kit::View InformationLinkRow::view(const PageScope &s) const
{
    const QString tag = QStringLiteral("link.") + row.title;
    kit::View button =
        kit::hstack(kit::VAlign::Center, std::nullopt,
                    {kit::text(row.title), kit::spacer(),
                     kit::symbol(row.symbol).font(kit::Font::system(s.pointSize(IOSTextStyle::subheadline) * 1.35))})
            .font(s.font(IOSTextStyle::subheadline))
            .foreground(s.colors.linkBlue)
            .frame(std::nullopt, height)
            .contentShape(kit::Shape::rectangle());
    if (row.url) {
        const QUrl url = *row.url;
        // The action and address are copied into the tap handler, which runs after this call has
        // returned.
        const auto open = s.openUrl;
        // Only web addresses leave the page, whoever built the row.
        const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
        // For an address of another scheme the tap does nothing and the hand pointer stays off,
        // but the help text still shows where it points.
        button = button
                     .onTap([open, url, web] {
                         if (open && web)
                             open(url);
                     })
                     .pointingHand(web)
                     .help(url.toString());
    } else {
        button = button.help(QString());
    }
    std::vector<kit::View> parts{button.tag(tag)};
    if (!row.last)
        parts.push_back(InformationRow::rowLine(s));
    return kit::vstack(kit::HAlign::Leading, 0, std::move(parts));
}
