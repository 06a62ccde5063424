/*
 * Builds the app privacy part of the iPad page: a sentence naming the seller, a grid of cards and
 * a footer. The cards are sized in two passes. First every privacy type is measured with the text
 * engine for how many of its categories fit side by side, then the resulting column counts give
 * one row count that all cards share. The measuring and the drawing are separate methods that
 * agree only because both use the same inner width, gaps, symbol size and font, so a change to one
 * of these has to reach both.
 */
#include "ipad/PadPrivacySection.h"

#include "ipad/PadLayout.h"
#include "kit/text/SymbolTable.h"
#include "kit/text/TextEngine.h"
#include "page/InformationRows.h"
#include "page/PageSymbols.h"
#include "page/PrivacySection.h"
#include "page/WidgetStyle.h"

#include <QCoreApplication>

namespace {

constexpr double cardRadius = 22;
constexpr double cardVertical = 20;
// Taken off the column width twice for the category list and used again as the card's side
// padding; the two uses have to match or the list no longer fills the card.
constexpr double cardHorizontal = 22;
constexpr int maxCategoryColumns = 3;
// The kit's default spacing of stacks, here between grid columns.
constexpr double categoryColumnGap = 8;
// Part of each measured category width as well as the drawn spacing between symbol and name.
constexpr double categorySymbolGap = 10;

// The width a card's category list lays out in.
double categoryInnerWidth(const PadScope &s)
{
    // A column 350 wide leaves 350 - 2 * 22 = 306 for the categories.
    return WidgetStyle::sane(s.measures.columnWidth - 2 * cardHorizontal);
}

} // namespace

kit::View PadPrivacySection::view(const PadScope &s) const
{
    const auto &record = s.data.product().attributes.privacy;
    // A product without a privacy record and a record without types both end as an empty list, so
    // no card is made while title, introduction and footer still show.
    const QList<PrivacyInfo::PrivacyType> types =
        record ? record->privacyTypes.value_or(QList<PrivacyInfo::PrivacyType>{}) : QList<PrivacyInfo::PrivacyType>{};
    const QColor secondary = s.colors.secondaryText;

    // One text made of five runs, so the paragraph wraps as a whole. The runs are joined as they
    // stand, which is why blanks and commas sit inside the strings. Only the seller's name brings
    // its own font; the last run but one is coloured as a link, yet the tap added below covers the
    // entire paragraph.
    kit::View intro =
        kit::text({kit::TextRun{s.text(QStringLiteral("Das Entwicklungsteam, "), QStringLiteral("The developer, ")), std::nullopt,
                                secondary},
                   kit::TextRun{s.data.seller(), s.font(IOSTextStyle::subheadline, kit::Weight::Bold), secondary},
                   kit::TextRun{s.text(QStringLiteral(", hat darauf hingewiesen, dass die Datenschutzrichtlinien der "
                                                      "App den unten stehenden Umgang mit Daten einschließen können. "
                                                      "Weitere Informationen findest du in den "),
                                       QStringLiteral(", indicated that the app\u2019s privacy practices may include "
                                                      "handling of data as described below. For more information, see "
                                                      "the ")),
                                std::nullopt, secondary},
                   kit::TextRun{s.text(QStringLiteral("Datenschutzrichtlinien des Entwicklungsteams"),
                                       QStringLiteral("developer\u2019s privacy policy")),
                                std::nullopt, s.colors.linkBlue},
                   kit::TextRun{QCoreApplication::translate("IPadPageContent", "."), std::nullopt, secondary}})
            .font(s.font(IOSTextStyle::subheadline))
            .fixedSize(kit::Axis::Vertical);
    // Only a web address from the catalog leaves the page.
    if (const std::optional<QUrl> policy = InformationRows::privacyPolicyAddress(s.data); policy && s.openUrl) {
        // The tap handler runs long after this call has returned, so it holds its own copies of
        // the action and the address instead of a reference to the scope.
        const auto open = s.openUrl;
        const QUrl url = *policy;
        intro = intro.contentShape(kit::Shape::rectangle()).onTap([open, url] { open(url); });
    }

    // How many categories stand side by side depends on how wide their
    // names are drawn, so the cards are made where the text engine is known.
    const kit::View cards = kit::component(QStringLiteral("PadPrivacyCards"), [s, types](kit::Context &context) {
        // One entry per type in the order of the types, since the loop below reads both lists at
        // the same index.
        QList<int> columns;
        for (const PrivacyInfo::PrivacyType &type : types)
            columns.append(categoryColumns(s, type, context.env().engine()));
        // A single number for the whole grid: every card gets it, and so the same minimum height,
        // however few categories the card itself lists.
        const int rows = PadLayout::privacyCardRows(types, columns);
        std::vector<kit::View> cells;
        // The position makes the id, so two types with the same identifier remain distinct.
        for (qsizetype i = 0; i < types.size(); ++i)
            cells.push_back(privacyCard(s, types[i], rows, columns[i]).id(QStringLiteral("card:") + QString::number(i)));
        // Asks for equal rows, which works because a card's frame has no upper limit to its
        // height.
        return s.grid(20, std::move(cells), true);
    });

    return kit::vstack(kit::HAlign::Leading, 0,
                       {s.title(s.text(QStringLiteral("App-Datenschutz"), QStringLiteral("App Privacy")), Subpage::privacy)
                            .tag(QStringLiteral("ipad.privacy.title")),
                        intro.tag(QStringLiteral("ipad.privacy.intro")).padding(kit::Edge::Top, 10),
                        cards.tag(QStringLiteral("ipad.privacy.cards")).padding(kit::Edge::Top, 16),
                        s.learnMore(PrivacySection::footnote(s.data.strings()))
                            .tag(QStringLiteral("ipad.privacy.footer"))
                            .padding(kit::Edge::Top, 22)})
        .tag(QStringLiteral("ipad.privacy"));
}

// Measures each category as it will be drawn on one line: symbol, gap, name. With a 15 point font,
// a symbol 1.2 wide and a name of 80, that is 18 + 10 + 80 = 108. Needs the engine of the current
// context, hence the call from inside the component.
int PadPrivacySection::categoryColumns(const PadScope &s, const PrivacyInfo::PrivacyType &type, const kit::TextEngine &engine)
{
    const double sub = s.P(IOSTextStyle::subheadline);
    const kit::Font font = s.font(IOSTextStyle::subheadline);
    QList<double> widths;
    for (const PrivacyInfo::Category &category : type.dataCategories.value_or(QList<PrivacyInfo::Category>{})) {
        // Glyph widths are relative to the font size; a symbol missing from the table counts as
        // one full font size wide.
        const kit::SymbolGlyph *glyph = kit::findSymbol(PageSymbols::categorySymbol(category.identifier));
        widths.append(sub * (glyph ? glyph->width : 1.0) + categorySymbolGap
                      + engine.advance(category.dataCategory.value_or(QString()), font, 0));
    }
    return PadLayout::categoryColumns(widths, categoryInnerWidth(s), categoryColumnGap, maxCategoryColumns);
}

// Draws one card from top to bottom: symbol, name, optional description, category list. The column
// count must come from categoryColumns for the same type, because with two or more columns names
// are held to a single line and rely on having been measured to fit.
kit::View PadPrivacySection::privacyCard(const PadScope &s, const PrivacyInfo::PrivacyType &type, int rows, int columns)
{
    const double L = s.scale();
    const double sub = s.P(IOSTextStyle::subheadline);
    const double inner = categoryInnerWidth(s);
    // Every cell gets this same fixed width, so the symbols of one column line up from row to row.
    const double categoryWidth = PadLayout::categoryCellWidth(inner, columns, categoryColumnGap);
    // Alone on its row a name too long for the card wraps rather than being cut.
    const std::optional<int> nameLines = columns > 1 ? std::optional<int>(1) : std::nullopt;

    // The symbol sits in a box of fixed height, 38 for a 30 point symbol at default text size, so
    // the names below start level across cards whatever the glyph's own height.
    std::vector<kit::View> lines{
        kit::symbol(PageSymbols::privacySymbol(type.identifier))
            .font(kit::Font::system(L * 30))
            .foreground(s.colors.linkBlue)
            .frame(std::nullopt, L * 38),
        kit::text(type.privacyType.value_or(QString())).font(s.font(IOSTextStyle::headline)).fixedSize(kit::Axis::Vertical),
    };
    if (type.description)
        lines.push_back(kit::text(*type.description)
                            .font(s.font(IOSTextStyle::subheadline))
                            .foreground(s.colors.secondaryText)
                            .fixedSize(kit::Axis::Vertical));

    const QList<PrivacyInfo::Category> categories = type.dataCategories.value_or(QList<PrivacyInfo::Category>{});
    std::vector<kit::View> gridRows;
    for (const QList<int> &positions : PadLayout::gridRows(int(categories.size()), columns)) {
        std::vector<kit::View> row;
        for (int i : positions)
            row.push_back(
                kit::hstack(kit::VAlign::Center, categorySymbolGap,
                            {kit::symbol(PageSymbols::categorySymbol(categories[i].identifier)).font(kit::Font::system(sub)),
                             kit::text(categories[i].dataCategory.value_or(QString()))
                                 .font(s.font(IOSTextStyle::subheadline))
                                 .lineLimit(nameLines)
                                 .fixedSize(kit::Axis::Vertical)})
                    .frame(categoryWidth, std::nullopt, kit::Alignment::leading())
                    .tag(QStringLiteral("ipad.privacy.category"))
                    .id(QString::number(i)));
        gridRows.push_back(kit::hstack(kit::VAlign::Center, categoryColumnGap, std::move(row)));
    }
    // The outer stack centres its lines, so the list is framed to the full inner width to keep its
    // rows at the leading edge.
    lines.push_back(kit::vstack(kit::HAlign::Leading, 14, std::move(gridRows))
                        .frame(inner, std::nullopt, kit::Alignment::leading())
                        .padding(kit::Edge::Top, 16));
    // Takes up the spare height when a card is stretched to its row, which keeps the content at
    // the top.
    lines.push_back(kit::spacer(0));

    // The minimum height allows one line of text plus the list's row spacing of 14 for each shared
    // row. At default scale with a 15 point font and three rows it is 185 + 3 * (15 + 14) = 272.
    // The background comes after both frames, so it fills the stretched card and not just its
    // content.
    return kit::vstack(kit::HAlign::Center, 4, std::move(lines))
        .multilineTextAlignment(kit::HAlign::Center)
        .padding(kit::Insets{cardVertical, cardHorizontal, cardVertical, cardHorizontal})
        .frame(s.measures.columnWidth, std::nullopt, kit::Alignment::top())
        // Cards of one grid row grow to the tallest of them.
        .frame(kit::FlexFrame{
            .minHeight = L * 185 + rows * (sub + 14), .maxHeight = kit::infinity, .alignment = kit::Alignment::top()})
        .background(kit::fill(kit::Shape::roundedRectangle(cardRadius, kit::CornerStyle::Continuous), s.colors.cardFill))
        .tag(QStringLiteral("ipad.privacy.card"));
}
