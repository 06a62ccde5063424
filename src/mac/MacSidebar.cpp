/*
 * Draws the store window's left column from fixed lists of labels and symbols and the colours of
 * the current palette. The view stacks the window buttons, the search field, the section rows and
 * the account row, with a flexible space that takes up the height left over. Rows are built by
 * walking the labels and taking the symbol at the same position, so the two lists have to stay in
 * step. The language changes the texts but not the order or the symbols.
 */
#include "mac/MacSidebar.h"

#include "mac/MacPalette.h"

#include <QCoreApplication>

namespace {

kit::View windowButtons()
{
    std::vector<kit::View> dots;
    // The palette decides how many dots there are and in which order they stand.
    for (const QColor &color : MacPalette::windowButtons())
        dots.push_back(kit::fill(kit::Shape::circle(), color).frame(13, 13));
    return kit::hstack(kit::VAlign::Center, 9, std::move(dots))
        .tag(QStringLiteral("mac.sidebar.buttons"))
        .padding(kit::Edge::Leading | kit::Edge::Top, 20);
}

kit::View searchField(const MacPalette &p, const StoreStrings &strings)
{
    // The inner padding and the height come before the background, so the capsule covers them; the
    // outer padding stays clear of it. In the column of 220 the capsule is 200 wide and its
    // content starts 19 from the left edge.
    return kit::hstack(kit::VAlign::Center, 6,
                       {kit::symbol(QStringLiteral("magnifyingglass")).font(kit::Font::system(13, kit::Weight::Medium)),
                        kit::text(strings.text(QStringLiteral("Suchen"), QStringLiteral("Search"))).font(kit::Font::system(13)),
                        kit::spacer()})
        .foreground(p.secondary())
        .padding(kit::Edge::Horizontal, 9)
        .frame(std::nullopt, 30)
        .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), p.capsuleFill()))
        .tag(QStringLiteral("mac.sidebar.search"))
        .padding(kit::Edge::Horizontal, 10)
        .padding(kit::Edge::Top, 21);
}

kit::View sectionRow(const MacPalette &p, int index, const QString &label, const QString &symbol, bool last)
{
    // The symbol sits in a fixed width of 22, so the labels start at the same place however wide
    // their symbols are. The spacer stretches the row and pushes a badge to the trailing end.
    std::vector<kit::View> items{
        kit::symbol(symbol).font(kit::Font::system(16)).frame(22, std::nullopt),
        kit::text(label).font(kit::Font::system(13, kit::Weight::Semibold)),
        kit::spacer(),
    };
    if (last)
        // The badge count passes through the string table like the program's own texts.
        items.push_back(kit::text(QCoreApplication::translate("MacSidebar", "4"))
                            .font(kit::Font::system(11, kit::Weight::Semibold))
                            .frame(22, 22)
                            .background(kit::fill(kit::Shape::circle(), p.badge()))
                            .tag(QStringLiteral("mac.sidebar.badge")));
    kit::View row = kit::hstack(kit::VAlign::Center, 10, std::move(items))
                        .foreground(p.text())
                        .padding(kit::Edge::Horizontal, 10)
                        .frame(std::nullopt, MacSidebar::rowHeight);
    // The highlight lies behind the row after its padding and height are set, so it fills the full
    // row of 38.
    if (index == 0)
        row = row.background(kit::fill(kit::Shape::roundedRectangle(9, kit::CornerStyle::Continuous), p.highlight()))
                  .tag(QStringLiteral("mac.sidebar.highlight"));
    return row.tag(QStringLiteral("mac.sidebar.row")).id(QString::number(index));
}

} // namespace

// The German and the English list have to keep the same order and length, since symbols, highlight
// and badge go by position and not by label.
QStringList MacSidebar::labels(const StoreStrings &strings)
{
    if (strings.german())
        return {QStringLiteral("Entdecken"),  QStringLiteral("Arcade"),  QStringLiteral("Erstellen"),
                QStringLiteral("Arbeiten"),   QStringLiteral("Spielen"), QStringLiteral("Entwickeln"),
                QStringLiteral("Kategorien"), QStringLiteral("Updates")};
    return {QStringLiteral("Discover"), QStringLiteral("Arcade"),  QStringLiteral("Create"),     QStringLiteral("Work"),
            QStringLiteral("Play"),     QStringLiteral("Develop"), QStringLiteral("Categories"), QStringLiteral("Updates")};
}

// One symbol for each label, in the order of the labels. The length of this list also decides
// which row gets the badge.
QStringList MacSidebar::symbols()
{
    return {QStringLiteral("star"),
            QStringLiteral("arcade.stick"),
            QStringLiteral("paintbrush.pointed"),
            QStringLiteral("paperplane"),
            QStringLiteral("gamecontroller"),
            QStringLiteral("hammer"),
            QStringLiteral("square.grid.2x2"),
            QStringLiteral("square.and.arrow.down")};
}

kit::View MacSidebar::view() const
{
    const StoreStrings s = strings;
    return kit::component(QStringLiteral("MacSidebar"), [s](kit::Context &ctx) {
        const MacPalette p = MacPalette::of(ctx.env());
        const QStringList names = labels(s);
        const QStringList icons = symbols();
        std::vector<kit::View> rows;
        // A label without a symbol at its position gets an empty name from value(), where indexing
        // would run past the end. With eight entries the badge falls on index 7, the updates row.
        for (int i = 0; i < names.size(); ++i)
            rows.push_back(sectionRow(p, i, names[i], icons.value(i), i == icons.size() - 1));
        const kit::View account =
            kit::hstack(
                kit::VAlign::Center, 10,
                {kit::symbol(QStringLiteral("person.crop.circle.fill")).font(kit::Font::system(32)).foreground(p.secondary()),
                 kit::text(QStringLiteral("Apple Account"))
                     .font(kit::Font::system(13, kit::Weight::Semibold))
                     .foreground(p.text())})
                .padding(kit::Edge::Leading, 18)
                .frame(std::nullopt, accountHeight)
                .tag(QStringLiteral("mac.sidebar.account"));
        // The order of the modifiers matters: the column takes its width, then stretches to the
        // height it is offered with its content at the top, and only then gets its fill and edge
        // line. With the fill applied earlier, the colour would end where the content ends.
        return kit::vstack(kit::HAlign::Leading, 0,
                           {windowButtons(), searchField(p, s),
                            kit::vstack(kit::HAlign::Leading, 0, std::move(rows))
                                .padding(kit::Edge::Horizontal, 10)
                                .padding(kit::Edge::Top, 17),
                            kit::spacer(0), account})
            .frame(width, std::nullopt)
            .frame(kit::FlexFrame{.maxHeight = kit::infinity, .alignment = kit::Alignment::top()})
            .background(kit::color(p.sidebarFill()))
            .overlay(kit::color(p.sidebarEdge()).frame(0.5, std::nullopt), kit::Alignment::trailing())
            .tag(QStringLiteral("mac.sidebar"));
    });
}
