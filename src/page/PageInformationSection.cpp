// Information: title-and-value rows, those with detail lines opening on a
// tap, and the two link rows.
#include "page/PageContent.h"

#include "kit/Transition.h"

#include <cmath>

namespace {

// This height applies to the tappable line alone; an opened row adds its detail and the hairline
// to it.
constexpr double infoRowHeight = 45;
constexpr double linkRowHeight = 40;
constexpr double detailLineSpacing = 12;
constexpr double detailBottomSpace = 16;

// The hairline that ends a row; the rows are already inset by the margin.
kit::View rowLine(const PageContent::Scope &s)
{
    return kit::color(s.colors.separator).frame(std::nullopt, hairlineWidth).tag(QStringLiteral("info.rowLine"));
}

// Builds one line of an opened row: an optional title above an optional text, with an optional
// trailing value on the right.
kit::View detailLine(const PageContent::Scope &s, const DetailLine &line)
{
    const kit::Font subheadline = s.font(IOSTextStyle::subheadline);
    std::vector<kit::View> column;
    if (line.title)
        column.push_back(kit::text(*line.title)
                             .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                             .foreground(s.colors.primaryText)
                             .fixedSize(kit::Axis::Vertical)
                             .tag(QStringLiteral("detail.title")));
    if (!line.text.isEmpty())
        column.push_back(kit::text(line.text)
                             .font(subheadline)
                             .foreground(line.title ? s.colors.secondaryText : s.colors.primaryText)
                             .fixedSize(kit::Axis::Vertical)
                             .tag(QStringLiteral("detail.text")));
    std::vector<kit::View> row{kit::vstack(kit::HAlign::Leading, 3, std::move(column))};
    if (line.trailing) {
        row.push_back(kit::spacer(12));
        row.push_back(kit::text(*line.trailing)
                          .font(subheadline)
                          .foreground(s.colors.secondaryText)
                          .tag(QStringLiteral("detail.trailing")));
    }
    // Aligning on the first baseline keeps the trailing value level with the top line of the
    // column when the text wraps or has a title above it.
    return kit::hstack(kit::VAlign::FirstTextBaseline, std::nullopt, std::move(row)).tag(QStringLiteral("detail.line"));
}

} // namespace

// Lists the information rows first and the link rows after them. The id prefixes keep an
// information row and a link row of the same title apart, but within one kind the titles have to
// be unique.
kit::View PageContent::information(const Scope &s) const
{
    std::vector<kit::View> rows;
    for (const InfoRow &row : infoRows())
        rows.push_back(infoRow(s, row).id(QStringLiteral("info:") + row.title));
    for (const LinkRow &row : linkRows())
        rows.push_back(linkRow(s, row).id(QStringLiteral("link:") + row.title));
    return kit::vstack(kit::HAlign::Leading, 0,
                       {sectionTitle(s, text(QStringLiteral("Informationen"), QStringLiteral("Information")), false, {})
                            .tag(QStringLiteral("information.title")),
                        kit::vstack(kit::HAlign::Leading, 0, std::move(rows))
                            .padding(kit::Edge::Horizontal, metrics.margin())
                            .padding(kit::Edge::Top, 2)});
}

// Builds a row from a line with title and value, the detail when opened, and a closing hairline.
// The open state isn't held here: it is read from the scope by title and changed through the
// scope's toggle, so two rows sharing a title would open and close together.
kit::View PageContent::infoRow(const Scope &s, const InfoRow &row) const
{
    const bool open = s.isOpen(row.title);
    const bool hasDetail = row.detail.has_value();
    const QString tag = QStringLiteral("info.") + row.title;

    std::vector<kit::View> label{
        kit::text(row.title).foreground(s.colors.secondaryText),
        kit::spacer(12),
    };
    // The short value gives way to the detail while the row is open. Only rows with a detail get a
    // tap handler below, so tapping can't hide the value of a plain row.
    if (!open)
        label.push_back(kit::text(row.value).foreground(s.colors.primaryText).lineLimit(1).tag(tag + QStringLiteral(".value")));
    if (hasDetail)
        label.push_back(kit::symbol(QStringLiteral("chevron.down"))
                            .font(kit::Font::system(s.P(IOSTextStyle::subheadline) * 1.15))
                            .foreground(s.colors.secondaryText)
                            .rotation(open ? 180 : 0)
                            .tag(tag + QStringLiteral(".chevron")));
    kit::View button = kit::hstack(kit::VAlign::Center, 10, std::move(label))
                           .font(s.font(IOSTextStyle::subheadline))
                           .frame(std::nullopt, infoRowHeight)
                           .contentShape(kit::Shape::rectangle());
    if (hasDetail) {
        // Scope and title are copied because the tap comes after this call, when the references
        // passed in may no longer be valid.
        const Scope scope = s;
        const QString title = row.title;
        button = button.onTap([scope, title] { scope.toggle(title); }).pointingHand(true);
    }

    kit::View detail;
    // The detail is read only if it exists. A detail that exists but holds no lines still gives
    // the row a chevron, and opening it shows just the bottom space of 16.
    if (hasDetail && open) {
        std::vector<kit::View> lines;
        // Equal lines may repeat (two purchases of one name and price);
        // their place tells them apart.
        for (qsizetype i = 0; i < row.detail->size(); ++i)
            lines.push_back(detailLine(s, row.detail->at(i)).id(QString::number(i)));
        // The stack is stretched to the full width and aligned to the leading edge, so trailing
        // values can sit at the row's far end. The bottom space is part of the fading view and
        // therefore comes and goes with it.
        detail = kit::vstack(kit::HAlign::Leading, detailLineSpacing, std::move(lines))
                     .frame(kit::FlexFrame{.maxWidth = kit::infinity, .alignment = kit::Alignment::leading()})
                     .padding(kit::Edge::Bottom, detailBottomSpace)
                     .transition(kit::Transition::opacity())
                     .tag(tag + QStringLiteral(".detail"));
    }
    // The detail keeps a place of its own whether shown or not: it enters by
    // its fade, and the line below stays the same line while it moves down.
    return kit::vstack(kit::HAlign::Leading, 0, {button.tag(tag), kit::when(hasDetail && open, detail), rowLine(s)});
}

// Builds a link row whose whole rectangle takes the tap, including the gap between title and
// symbol. A row without an address keeps its look but gets no tap handler.
kit::View PageContent::linkRow(const Scope &s, const LinkRow &row) const
{
    const QString tag = QStringLiteral("link.") + row.title;
    kit::View button = kit::hstack(kit::VAlign::Center, std::nullopt,
                                   {kit::text(row.title), kit::spacer(),
                                    kit::symbol(row.symbol).font(kit::Font::system(s.P(IOSTextStyle::subheadline) * 1.35))})
                           .font(s.font(IOSTextStyle::subheadline))
                           .foreground(s.colors.linkBlue)
                           .frame(std::nullopt, linkRowHeight)
                           .contentShape(kit::Shape::rectangle());
    if (row.url) {
        // Address and handler are copied, as the tap comes after this call has returned.
        const QUrl url = *row.url;
        const auto open = s.openUrl;
        // Only web addresses leave the page, whoever built the row.
        const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
        // An address with another scheme, such as mailto, still gets its help text, but no
        // pointing hand, and a tap on it does nothing. The same goes for a tap when the scope has
        // no openUrl handler.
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
    // The hairline separates a row from the one below it, so the row marked as last has none. The
    // mark is set by whoever builds the rows; it isn't worked out from the position here.
    if (!row.last)
        parts.push_back(rowLine(s));
    return kit::vstack(kit::HAlign::Leading, 0, std::move(parts));
}
