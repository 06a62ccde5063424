/*
 * Implements the pieces that the iPad sections share, mostly by passing the scope's text size,
 * colours and measures to the phone page's drawing code. Titles and grids are fitted to the inner
 * width, so they depend on the measures given at construction.
 */
#include "ipad/PadScope.h"

#include "ipad/PadLayout.h"
#include "kit/layout/EqualHeights.h"
#include "page/SectionTitle.h"

// The margin is 0 because these pieces are placed inside a column that already has its own.
PageScope PadScope::phone() const
{
    return PageScope{.textSize = t, .colors = colors, .margin = 0};
}

kit::View PadScope::learnMore(const QString &note) const
{
    return phone().noteWithLink(note, text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")));
}

kit::View PadScope::title(const QString &title, std::optional<Subpage> opens) const
{
    // The phone page's title between the column's margins: a long one breaks
    // to balance two lines, the chevron after its last word.
    const IOSTextSize size = t;
    const IOSPalette palette = colors;
    const double room = measures.innerWidth;
    // Without a target there is no tag, and the missing tag is what tells the title code to leave
    // the chevron out.
    const std::optional<QString> chevronTag = opens ? std::optional<QString>(QStringLiteral("ipad.chevron")) : std::nullopt;
    kit::View row = kit::component(QStringLiteral("PadTitle"), [title, size, palette, room, chevronTag](kit::Context &context) {
        return SectionTitle::lines(context, title, size, palette, chevronTag, room);
    });
    // The chevron shows on every page; only an interactive one opens.
    if (opens && openSubpage) {
        // Copied, because the tap comes after this scope may be gone.
        const auto open = openSubpage;
        const Subpage page = *opens;
        row = row.contentShape(kit::Shape::rectangle()).onTap([open, page] { open(page); }).pointingHand(true);
    }
    return row.tag(QStringLiteral("ipad.title"));
}

kit::View PadScope::separator() const
{
    return kit::color(colors.separator).frame(std::nullopt, hairlineWidth).tag(QStringLiteral("ipad.separator"));
}

kit::View PadScope::grid(double rowSpacing, std::vector<kit::View> cells, bool equalRows) const
{
    // Cells have a fixed column width and rows are leading aligned, so a last row with fewer cells
    // stays at the left under the columns above instead of stretching or centring.
    std::vector<kit::View> rows;
    for (const QList<int> &positions : PadLayout::gridRows(int(cells.size()), measures.columns)) {
        std::vector<kit::View> row;
        for (int i : positions)
            row.push_back(cells[size_t(i)].frame(measures.columnWidth, std::nullopt, kit::Alignment::topLeading()));
        const kit::View line = kit::hstack(kit::VAlign::Top, PadMeasures::gridGap, std::move(row));
        rows.push_back(equalRows ? kit::equalHeights(line) : line);
    }
    return kit::vstack(kit::HAlign::Leading, rowSpacing, std::move(rows))
        .frame(measures.innerWidth, std::nullopt, kit::Alignment::topLeading());
}
