// The last two sections: family sharing and the developer's other apps.
#include "page/PageContent.h"

#include "page/HorizontalStrip.h"
#include "page/OtherAppRow.h"
#include "page/WidgetStyle.h"

namespace {

// The family symbol's box, so the texts beside it line up whatever its size.
constexpr double familySymbolWidth = 46;
// The symbol's font grows with the text size but this box doesn't, so both have to be considered
// together when either is changed.
constexpr double familySymbolHeight = 40;
constexpr double columnGap = 16;

} // namespace

// Builds the section from a title and one symbol-and-text row. The notice depends on
// data.hasInAppPurchases(), which is true if either the platform's flag or the product's purchase
// list says so; the rest of the section is the same in both cases.
kit::View PageContent::supports(const Scope &s) const
{
    const QString notice = data.hasInAppPurchases()
        ? text(QStringLiteral("Einige In-App-Käufe und Abonnements können möglicherweise mit deiner Familie geteilt "
                              "werden, wenn die Familienfreigabe aktiviert ist."),
               QStringLiteral("Some in-app purchases and subscriptions may be shareable with your family when Family "
                              "Sharing is enabled."))
        : text(QStringLiteral("Ist die Familienfreigabe aktiviert, können bis zu sechs Familienmitglieder diese App "
                              "verwenden."),
               QStringLiteral("Up to six family members can use this app with Family Sharing enabled."));
    // There is no separate dark flag here: the scheme is inferred from the primary text colour.
    // The match must be exact, so a palette with an off-white primary text would get the light
    // gradient.
    const bool dark = s.colors.primaryText == QColor(Qt::white);
    // The symbol follows the large title at a ratio of 26 to 34: a large title of 34 points gives
    // 26, and one of 40.8 gives 31.2.
    const kit::View body =
        kit::hstack(kit::VAlign::Top, 14,
                    {kit::symbol(QStringLiteral("person.3.fill"))
                         .font(kit::Font::system(s.P(IOSTextStyle::largeTitle) / 34 * 26))
                         .foreground(WidgetStyle::familyGradient(dark))
                         .tag(QStringLiteral("familySharing.symbol"))
                         .frame(familySymbolWidth, familySymbolHeight),
                     kit::vstack(kit::HAlign::Leading, 4,
                                 {kit::text(text(QStringLiteral("Familienfreigabe"), QStringLiteral("Family Sharing")))
                                      .font(s.font(IOSTextStyle::body))
                                      .foreground(s.colors.primaryText),
                                  kit::text(notice)
                                      .font(s.font(IOSTextStyle::subheadline))
                                      .foreground(s.colors.secondaryText)
                                      .fixedSize(kit::Axis::Vertical)
                                      .tag(QStringLiteral("familySharing.notice"))})});
    return kit::vstack(kit::HAlign::Leading, 0,
                       {sectionTitle(s, text(QStringLiteral("Unterstützt"), QStringLiteral("Supports")), false, {})
                            .tag(QStringLiteral("familySharing.title")),
                        body.padding(kit::Edge::Horizontal, metrics.margin()).padding(kit::Edge::Top, 13)});
}

// Lays the apps out as columns of equal width inside a sideways strip. PageLayout decides the
// column width and which apps share a column; this method only turns those index groups into
// views.
kit::View PageContent::moreBy(const Scope &s, const QList<RelatedItem> &apps) const
{
    const double width = PageLayout::moreByColumnWidth(metrics);
    std::vector<kit::View> columns;
    // Each group holds positions in `apps`, so they must lie within the list, and a group must not
    // be empty because its first and last entries are read below. If the groups were 0, 1, 2 and
    // 3, 4, the columns would get the ids 0 and 3, and rows 2 and 4 would be marked as the last of
    // their column. Using positions as ids keeps repeated apps apart.
    for (const QList<int> &group : PageLayout::moreByColumns(int(apps.size()))) {
        std::vector<kit::View> rows;
        for (int index : group)
            rows.push_back(OtherAppRow{apps[index], data.strings(), index == group.last()}
                               .view()
                               .tag(QStringLiteral("moreBy.row"))
                               .id(QString::number(index)));
        // The width is fixed but the height is left open, and the rows are aligned to the top, so
        // a column with fewer rows starts level with the others.
        columns.push_back(kit::vstack(kit::HAlign::Leading, 0, std::move(rows))
                              .frame(width, std::nullopt, kit::Alignment::top())
                              .tag(QStringLiteral("moreBy.column"))
                              .id(QString::number(group.first())));
    }
    const QString developer = data.product().attributes.artistName.value_or(QString());
    // The margin is padding on the strip's content and not on the strip itself, so it scrolls away
    // with the columns and they can reach the screen edge. Without an artist name the title is
    // just its prefix.
    return kit::vstack(
        kit::HAlign::Leading, 0,
        {sectionTitle(s, text(QStringLiteral("Mehr von "), QStringLiteral("More by ")) + developer, true,
                      Subpage::developer)
             .tag(QStringLiteral("moreBy.title")),
         horizontalStrip(kit::hstack(kit::VAlign::Top, columnGap, std::move(columns))
                             .padding(kit::Edge::Horizontal, metrics.margin()))
             .fixedSize(kit::Axis::Vertical) // only as high as its rows, also while it scrolls
             .padding(kit::Edge::Top, 12)});
}
