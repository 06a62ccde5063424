/*
 * Draws one row of an information table: title, short value and, when there is detail, a chevron
 * and a tap that opens it. The open state lives in the page scope under the row's title, not here:
 * a tap calls toggle(), and view() reads the state through isOpen() when it builds the row. Rows
 * sharing a title in one scope would therefore open together.
 */
#include "page/InformationRow.h"

#include "kit/Transition.h"
#include "page/DetailLineView.h"

kit::View InformationRow::rowLine(const PageScope &s)
{
    return kit::color(s.colors.separator).frame(std::nullopt, hairlineWidth).tag(QStringLiteral("info.rowLine"));
}

kit::View InformationRow::view(const PageScope &s) const
{
    const bool open = s.isOpen(row.title);
    const bool hasDetail = row.detail.has_value();
    const QString tag = QStringLiteral("info.") + row.title;

    std::vector<kit::View> label{
        kit::text(row.title).foreground(s.colors.secondaryText),
        kit::spacer(12),
    };
    // The value shows only while the row is closed; once opened, the detail lines take over.
    if (!open)
        label.push_back(kit::text(row.value).foreground(s.colors.primaryText).lineLimit(1).tag(tag + QStringLiteral(".value")));
    if (hasDetail)
        label.push_back(kit::symbol(QStringLiteral("chevron.down"))
                            .font(kit::Font::system(s.pointSize(IOSTextStyle::subheadline) * 1.15))
                            .foreground(s.colors.secondaryText)
                            .rotation(open ? 180 : 0)
                            .tag(tag + QStringLiteral(".chevron")));
    kit::View button = kit::hstack(kit::VAlign::Center, 10, std::move(label))
                           .font(s.font(IOSTextStyle::subheadline))
                           .frame(std::nullopt, height)
                           .contentShape(kit::Shape::rectangle());
    if (hasDetail) {
        // The tap runs after this call has returned, so the closure holds its own copies of the
        // scope and title rather than the reference s.
        const PageScope scope = s;
        const QString title = row.title;
        button = button.onTap([scope, title] { scope.toggle(title); }).pointingHand(true);
    }

    kit::View detail;
    if (hasDetail && open) {
        std::vector<kit::View> lines;
        // Equal lines may repeat (two purchases of one name and price);
        // their place tells them apart.
        for (qsizetype i = 0; i < row.detail->size(); ++i)
            lines.push_back(DetailLineView{row.detail->at(i)}.view(s).id(QString::number(i)));
        // The bottom space belongs to the detail, so a closed row has no extra gap above its line.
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
