/*
 * Builds a row from three parts: a label, an optional detail block and a hairline. Whether the row
 * is open is held in the page scope under the row's title; a tap toggles it there, and the next
 * build reads it back through isOpen. The label is a component of its own because choosing between
 * one line and a stacked layout needs the text engine. The title also forms the tags, so titles
 * must differ between rows.
 */
#include "iphone/InformationRow.h"

#include "iphone/DetailLineView.h"
#include "kit/Transition.h"
#include "kit/text/SymbolTable.h"

kit::View InformationRow::rowLine(const PageScope &s)
{
    return kit::color(s.colors.separator).frame(std::nullopt, hairlineWidth).tag(QStringLiteral("info.rowLine"));
}

bool InformationRow::fitsOneLine(double room, double titleWidth, double valueWidth, double chevronWidth)
{
    // The spacer is an item of the row too, so the row's spacing stands on both sides of it. Title
    // 80 and value 150 need 80 + 10 + 12 + 10 + 150 = 262; a chevron of 15 brings that to 287,
    // which fits a room of 300 but not one of 280.
    double needed = titleWidth + spacing + titleValueGap + spacing + valueWidth;
    if (chevronWidth > 0)
        needed += spacing + chevronWidth;
    return needed <= room;
}

kit::View InformationRow::view(const PageScope &s) const
{
    const bool open = s.isOpen(row.title);
    const bool hasDetail = row.detail.has_value();
    const QString tag = QStringLiteral("info.") + row.title;

    // The label builder takes copies of the row and its width, so it does not depend on this
    // struct still being there when it runs.
    const InformationRows::InfoRow self = row;
    const double width = room;
    // The label is built where the text engine is known: whether the value
    // fits beside the title is measured with the engine that draws it.
    const auto build = [self, width, open, hasDetail, tag, s](kit::Context &context) {
        const kit::Font font = s.font(IOSTextStyle::subheadline);
        const double chevronSize = s.pointSize(IOSTextStyle::subheadline) * 1.15;
        const kit::View title = kit::text(self.title).foreground(s.colors.secondaryText);
        const kit::View value = kit::text(self.value).foreground(s.colors.primaryText).tag(tag + QStringLiteral(".value"));
        const kit::View chevron = kit::symbol(QStringLiteral("chevron.down"))
                                      .font(kit::Font::system(chevronSize))
                                      .foreground(s.colors.secondaryText)
                                      .rotation(open ? 180 : 0)
                                      .tag(tag + QStringLiteral(".chevron"));

        const kit::TextEngine &engine = context.env().engine();
        const kit::SymbolGlyph *glyph = kit::findSymbol(QStringLiteral("chevron.down"));
        // A width of 0 tells fitsOneLine that there is no chevron and hence no gap before it. If
        // the symbol is not in the table, the chevron is taken to be as wide as its font size.
        const double chevronWidth = hasDetail ? chevronSize * (glyph ? glyph->width : 1) : 0;
        // An open row has no value to place, so it never stacks. The order of the tests also means
        // the texts are measured only for a closed row above the default size.
        const bool stacked =
            !open && s.textSize.value() > IOSTextSize::large
            && !fitsOneLine(width, engine.advance(self.title, font, 0), engine.advance(self.value, font, 0), chevronWidth);
        if (stacked) {
            std::vector<kit::View> head{title.fixedSize(kit::Axis::Vertical), kit::spacer(titleValueGap)};
            if (hasDetail)
                head.push_back(chevron);
            // The height is a minimum here, not a fixed value as on the one-line row, because the
            // title and value may wrap and must be able to push the row taller.
            return kit::vstack(kit::HAlign::Leading, stackedSpacing,
                               {kit::hstack(kit::VAlign::Center, spacing, std::move(head)),
                                value.fixedSize(kit::Axis::Vertical)
                                    .frame(kit::FlexFrame{.maxWidth = kit::infinity, .alignment = kit::Alignment::leading()})})
                .font(font)
                .padding(kit::Edge::Vertical, stackedPadding)
                .frame(kit::FlexFrame{.minHeight = height});
        }
        std::vector<kit::View> label{title, kit::spacer(titleValueGap)};
        // On one line a value that is too long is cut instead of wrapped, since the row's height
        // is fixed.
        if (!open)
            label.push_back(value.lineLimit(1));
        if (hasDetail)
            label.push_back(chevron);
        return kit::hstack(kit::VAlign::Center, spacing, std::move(label)).font(font).frame(std::nullopt, height);
    };
    kit::View button = kit::component(QStringLiteral("InformationRowLabel"), build).contentShape(kit::Shape::rectangle());
    if (hasDetail) {
        // The handler outlives the reference to the scope, so it holds a copy of the scope and of
        // the title that serves as the key.
        const PageScope scope = s;
        const QString title = row.title;
        button = button.onTap([scope, title] { scope.toggle(title); }).pointingHand(true);
    }

    // A closed row leaves this view at its default; kit::when below receives the same condition
    // and decides whether it shows.
    kit::View detail;
    if (hasDetail && open) {
        std::vector<kit::View> lines;
        // Equal lines may repeat (two purchases of one name and price);
        // their place tells them apart.
        for (qsizetype i = 0; i < row.detail->size(); ++i)
            lines.push_back(DetailLineView{row.detail->at(i)}.view(s).id(QString::number(i)));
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
