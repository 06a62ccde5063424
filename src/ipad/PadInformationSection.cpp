/*
 * Draws the information section: a title, a grid of facts and a grid of links below it. view()
 * fetches both lists from PadInformation and turns their entries into views through infoItem() and
 * link(). Whether a fact is open is not stored here but in the scope, under the fact's label:
 * infoItem() reads it with isOpen() and a tap changes it with toggle(). Two facts with the same
 * label would therefore open and close together.
 */
#include "ipad/PadInformationSection.h"

#include "ipad/PadInformation.h"

namespace {

// The host check turns away addresses such as "https:" that name no server. QUrl keeps the scheme
// in lower case, so comparing with lower-case names is enough.
bool isWebAddress(const QUrl &url)
{
    return (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) && !url.host().isEmpty();
}

} // namespace

kit::View PadInformationSection::view(const PadScope &s) const
{
    std::vector<kit::View> items;
    // The id comes from the label rather than the position, so a fact keeps its identity when one
    // before it appears or drops out.
    for (const PadInformation::Item &item : PadInformation::items(s.data))
        items.push_back(infoItem(s, item.label, item.value, item.detail).id(QStringLiteral("item:") + item.label));
    std::vector<kit::View> links;
    for (const PadInformation::Link &l : PadInformation::links(s.data))
        links.push_back(link(s, l.title, l.symbol, l.url).id(QStringLiteral("link:") + l.title));
    return kit::vstack(kit::HAlign::Leading, 0,
                       {s.title(s.text(QStringLiteral("Informationen"), QStringLiteral("Information")), std::nullopt)
                            .tag(QStringLiteral("ipad.information.title")),
                        s.grid(22, std::move(items)).tag(QStringLiteral("ipad.information.items")).padding(kit::Edge::Top, 16),
                        s.grid(0, std::move(links)).tag(QStringLiteral("ipad.information.links")).padding(kit::Edge::Top, 26)})
        .tag(QStringLiteral("ipad.information"));
}

kit::View PadInformationSection::infoItem(const PadScope &s, const QString &label, const QString &value,
                                          const std::optional<QStringList> &detail)
{
    // Callers may pass an empty list as well as none; both give a plain row without chevron or
    // tap. Since open also requires hasDetail, the detail can be dereferenced below even if the
    // scope still holds this label as open.
    const bool hasDetail = detail && !detail->isEmpty();
    const bool open = hasDetail && s.isOpen(label);
    const QString tag = QStringLiteral("ipad.item.") + label;

    std::vector<kit::View> head{kit::text(label).foreground(s.colors.secondaryText), kit::spacer()};
    if (hasDetail)
        head.push_back(kit::symbol(QStringLiteral("chevron.down"))
                           .font(kit::Font::system(s.P(IOSTextStyle::subheadline) * 1.15))
                           .foreground(s.colors.secondaryText)
                           .rotation(open ? 180 : 0)
                           .tag(tag + QStringLiteral(".chevron")));
    std::vector<kit::View> parts{kit::hstack(kit::VAlign::Top, std::nullopt, std::move(head))};
    // The detail takes the place of the value instead of following it: an opened languages row
    // shows the full list where its summary stood.
    if (open) {
        std::vector<kit::View> lines;
        // Equal lines may repeat (two purchases of one name and price);
        // their place tells them apart.
        for (qsizetype i = 0; i < detail->size(); ++i)
            lines.push_back(kit::text(detail->at(i)).fixedSize(kit::Axis::Vertical).id(QString::number(i)));
        parts.push_back(kit::vstack(kit::HAlign::Leading, 3, std::move(lines)).tag(tag + QStringLiteral(".detail")));
    } else {
        // Above the default text size a long value takes more lines rather than being cut.
        const kit::View text =
            s.t.value() > IOSTextSize::large ? kit::text(value).fixedSize(kit::Axis::Vertical) : kit::text(value).lineLimit(1);
        parts.push_back(text.tag(tag + QStringLiteral(".value")));
    }

    // The frame gives the item the full column width, and the rectangular content shape covers the
    // empty stretch between label and chevron too, so a tap there also counts.
    kit::View item = kit::vstack(kit::HAlign::Leading, 3, std::move(parts))
                         .font(s.font(IOSTextStyle::subheadline))
                         .frame(s.measures.columnWidth, std::nullopt, kit::Alignment::leading())
                         .contentShape(kit::Shape::rectangle());
    if (hasDetail) {
        // The tap comes after this function has returned, when the reference s may no longer be
        // valid, so the handler holds its own copy of the scope.
        const PadScope scope = s;
        item = item.onTap([scope, label] { scope.toggle(label); }).pointingHand(true);
    }
    return item.tag(tag);
}

kit::View PadInformationSection::link(const PadScope &s, const QString &title, const QString &symbol, const QUrl &url)
{
    // Only web addresses leave the page, whoever built the row.
    const bool web = isWebAddress(url);
    // Copied for the tap handler, which outlives this call. It may be unset, hence the test before
    // it is called.
    const auto open = s.openUrl;
    return kit::hstack(kit::VAlign::Center, 10,
                       {kit::symbol(symbol).font(kit::Font::system(s.P(IOSTextStyle::subheadline) * 1.25)), kit::text(title)})
        .font(s.font(IOSTextStyle::subheadline))
        .foreground(s.colors.linkBlue)
        .frame(s.measures.columnWidth, std::nullopt, kit::Alignment::leading())
        .contentShape(kit::Shape::rectangle())
        .onTap([open, url, web] {
            // For any other address the tap does nothing; the row is still drawn, with the address
            // as its help text but without the pointing hand.
            if (open && web)
                open(url);
        })
        .pointingHand(web)
        .help(url.toString())
        .tag(QStringLiteral("ipad.link.") + title);
}
