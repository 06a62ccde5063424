/*
 * Builds the privacy section from the declared types and an introduction prepared by the caller.
 * The view collects a title, the introduction, one card for each type and a closing note, then
 * stacks them in that order. PageScope supplies fonts, colours and margins as well as the
 * paragraph pattern that the introduction and closing note share, while PageSymbols picks the
 * symbol of a card.
 */
#include "page/PrivacySection.h"

#include "page/PageSymbols.h"
#include "page/SectionTitle.h"

// Static, so another page can show the same sentence without building a section. The blank at the
// end of both texts matters, because noteWithLink adds none before the link.
QString PrivacySection::footnote(const StoreStrings &strings)
{
    return strings.text(QStringLiteral("Die Datenschutzpraktiken variieren beispielsweise abhängig von den verwendeten "
                                       "Funktionen und von deinem Alter. "),
                        QStringLiteral("Privacy practices may vary, for example, based on the features you use or "
                                       "your age. "));
}

// An empty list of types leaves out the cards but keeps the title and both notes.
kit::View PrivacySection::view(const PageScope &s) const
{
    const kit::Font subheadline = s.font(IOSTextStyle::subheadline);

    // The title receives the `open` callback. The introduction is used as it is given, so it has
    // to end in a blank to stand apart from the link that follows.
    std::vector<kit::View> rows{
        SectionTitle{strings.text(QStringLiteral("App-Datenschutz"), QStringLiteral("App Privacy")), true, open}.view(s).tag(
            QStringLiteral("privacy.title")),
        s.inMargins(s.noteWithLink(intro, strings.text(QStringLiteral("Weitere Informationen findest du in den "
                                                                      "Datenschutzrichtlinien des Entwicklers."),
                                                       QStringLiteral("For more information, see the developer\u2019s "
                                                                      "privacy policy.")))
                        .tag(QStringLiteral("privacy.intro")),
                    12),
    };

    // Equal records may repeat in a list; their place tells them apart.
    for (qsizetype i = 0; i < types.size(); ++i) {
        const PrivacyInfo::PrivacyType &type = types[i];
        // The symbol is 30/34 of the large title, so it grows with the page's text size: 34 gives
        // 30 and 51 gives 45. A type without a name keeps an empty heading line.
        std::vector<kit::View> lines{
            kit::symbol(PageSymbols::privacySymbol(type.identifier))
                .font(kit::Font::system(s.pointSize(IOSTextStyle::largeTitle) * 30 / 34))
                .foreground(s.colors.linkBlue)
                .tag(QStringLiteral("privacy.symbol")),
            kit::text(type.privacyType.value_or(QString()))
                .font(s.font(IOSTextStyle::headline))
                .foreground(s.colors.primaryText)
                .fixedSize(kit::Axis::Vertical),
        };
        // Tests for presence, not content: an empty description still adds a line, a missing one
        // does not.
        if (type.description)
            lines.push_back(kit::text(*type.description)
                                .font(subheadline)
                                .foreground(s.colors.secondaryText)
                                .fixedSize(kit::Axis::Vertical)
                                .tag(QStringLiteral("privacy.description")));
        // A missing list of categories behaves like an empty one, and a category without a name
        // gives an empty line.
        for (const PrivacyInfo::Category &category : type.dataCategories.value_or(QList<PrivacyInfo::Category>{}))
            lines.push_back(kit::text(category.dataCategory.value_or(QString()))
                                .font(subheadline)
                                .foreground(s.colors.primaryText)
                                .fixedSize(kit::Axis::Vertical)
                                .tag(QStringLiteral("privacy.category")));
        // The fill is applied after the inner padding and before inMargins, so it covers the
        // padded card but neither the side margins nor the gap above. The full-width frame makes
        // cards equally wide whatever their text. The id goes on the finished row and follows the
        // position, so a card's id changes when an earlier record is removed.
        rows.push_back(
            s.inMargins(
                 kit::vstack(kit::HAlign::Center, 4, std::move(lines))
                     .multilineTextAlignment(kit::HAlign::Center)
                     .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                     .padding(kit::Insets{cardVerticalPadding, cardHorizontalPadding, cardVerticalPadding, cardHorizontalPadding})
                     .background(
                         kit::fill(kit::Shape::roundedRectangle(cardRadius, kit::CornerStyle::Continuous), s.colors.cardFill))
                     .tag(QStringLiteral("privacy.card")),
                 cardSpacing)
                .id(QStringLiteral("card:") + QString::number(i)));
    }

    // This row follows the cards and stays 16 points below the last one, or below the introduction
    // if there are none.
    rows.push_back(
        s.inMargins(s.noteWithLink(footnote(strings), strings.text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")))
                        .tag(QStringLiteral("privacy.footnote")),
                    16));
    // The stack adds no spacing, because inMargins has already put the gaps above the rows.
    return kit::vstack(kit::HAlign::Leading, 0, std::move(rows));
}
