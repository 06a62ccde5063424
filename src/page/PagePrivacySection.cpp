// App privacy: an introduction naming the developer, one card per declared
// privacy type with its data categories, and a closing note.
#include "page/PageContent.h"

namespace {

// These measures are in points. The radius and paddings shape the filled area of a card, while
// cardSpacing lies outside the fill.
constexpr double cardRadius = 22;
constexpr double cardVerticalPadding = 18;
constexpr double cardHorizontalPadding = 16;
// Space above each card, so it also separates the first card from the introduction.
constexpr double cardSpacing = 16;

} // namespace

// Collects the section's rows from top to bottom and stacks them at the end. With no types the
// section still shows its title, introduction and closing note.
kit::View PageContent::privacy(const Scope &s, const QList<PrivacyInfo::PrivacyType> &types) const
{
    const double margin = metrics.margin();
    const kit::Font subheadline = s.font(IOSTextStyle::subheadline);

    // The introduction is one paragraph of two runs, so the link-coloured sentence wraps on
    // directly after the note. Nothing is put between the runs, so any blank there has to come
    // from the end of the first text.
    std::vector<kit::View> rows{
        sectionTitle(s, text(QStringLiteral("App-Datenschutz"), QStringLiteral("App Privacy")), true, Subpage::privacy)
            .tag(QStringLiteral("privacy.title")),
        kit::text({kit::TextRun{data.strings().privacyIntro(data.seller()), std::nullopt, s.colors.secondaryText},
                   kit::TextRun{text(QStringLiteral("Weitere Informationen findest du in den Datenschutzrichtlinien des "
                                                    "Entwicklers."),
                                     QStringLiteral("For more information, see the developer\u2019s privacy policy.")),
                                std::nullopt, s.colors.linkBlue}})
            .font(subheadline)
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("privacy.intro"))
            .padding(kit::Edge::Horizontal, margin)
            .padding(kit::Edge::Top, 12),
    };

    // Equal records may repeat in a list; their place tells them apart.
    for (qsizetype i = 0; i < types.size(); ++i) {
        const PrivacyInfo::PrivacyType &type = types[i];
        // A card starts with its symbol and heading whatever the record holds; a missing
        // privacyType gives an empty heading. The symbol keeps the ratio 30 to 34 to the large
        // title: a large title of 34 gives 30, one of 40 about 35.3.
        std::vector<kit::View> lines{
            kit::symbol(privacySymbol(type.identifier))
                .font(kit::Font::system(s.P(IOSTextStyle::largeTitle) * 30 / 34))
                .foreground(s.colors.linkBlue)
                .tag(QStringLiteral("privacy.symbol")),
            kit::text(type.privacyType.value_or(QString()))
                .font(s.font(IOSTextStyle::headline))
                .foreground(s.colors.primaryText)
                .fixedSize(kit::Axis::Vertical),
        };
        // An absent description adds no line and so no gap, but one that is present and empty
        // still adds its line.
        if (type.description)
            lines.push_back(kit::text(*type.description)
                                .font(subheadline)
                                .foreground(s.colors.secondaryText)
                                .fixedSize(kit::Axis::Vertical)
                                .tag(QStringLiteral("privacy.description")));
        // An absent category list counts as an empty one. A category without a name still takes up
        // a line.
        for (const PrivacyInfo::Category &category : type.dataCategories.value_or(QList<PrivacyInfo::Category>{}))
            lines.push_back(kit::text(category.dataCategory.value_or(QString()))
                                .font(subheadline)
                                .foreground(s.colors.primaryText)
                                .fixedSize(kit::Axis::Vertical)
                                .tag(QStringLiteral("privacy.category")));
        // The order of these calls matters: the card is widened and padded first, then filled, and
        // only then inset by the margin and the top gap, which therefore stay uncoloured. In a
        // width of 400 with a margin of 20, the fill is 360 wide and the text has 328. The id is
        // the position, so two equal records become card:0 and card:1.
        rows.push_back(kit::vstack(kit::HAlign::Center, 4, std::move(lines))
                           .multilineTextAlignment(kit::HAlign::Center)
                           .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                           .padding(kit::Insets{cardVerticalPadding, cardHorizontalPadding, cardVerticalPadding,
                                                cardHorizontalPadding})
                           .background(kit::fill(kit::Shape::roundedRectangle(cardRadius, kit::CornerStyle::Continuous),
                                                 s.colors.cardFill))
                           .tag(QStringLiteral("privacy.card"))
                           .padding(kit::Edge::Horizontal, margin)
                           .padding(kit::Edge::Top, cardSpacing)
                           .id(QStringLiteral("card:") + QString::number(i)));
    }

    // The first run ends in a blank in both languages, because the runs are joined without one.
    rows.push_back(
        kit::text({kit::TextRun{text(QStringLiteral("Die Datenschutzpraktiken variieren beispielsweise abhängig von den "
                                                    "verwendeten Funktionen und von deinem Alter. "),
                                     QStringLiteral("Privacy practices may vary, for example, based on the features you "
                                                    "use or your age. ")),
                                std::nullopt, s.colors.secondaryText},
                   kit::TextRun{text(QStringLiteral("Weitere Infos"), QStringLiteral("Learn More")), std::nullopt,
                                s.colors.linkBlue}})
            .font(subheadline)
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("privacy.footnote"))
            .padding(kit::Edge::Horizontal, margin)
            .padding(kit::Edge::Top, 16));
    // The spacing is 0 because the rows carry their own top padding; a spacing here would be added
    // to those gaps.
    return kit::vstack(kit::HAlign::Leading, 0, std::move(rows));
}
