/*
 * Builds the privacy sub-page from catalog data alone, with no load and no state of its own.
 * view() makes the introduction, turns it into a link when policyAddress() yields an address, then
 * adds one card for each entry of types(). A card puts its centred header above either one block
 * per purpose or a single list, and both forms draw their rows through categories(). Optional
 * catalog fields are replaced by empty text or an empty list, or their part is left out.
 */
#include "subpages/PrivacyDetailPage.h"

#include "catalog/WebAddress.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"
#include "subpages/PrivacySymbols.h"
#include "subpages/SubpageStyle.h"

namespace {

// Treats a missing list as an empty one, so callers can loop or test without checking the optional
// first.
template <typename T> QList<T> orEmpty(const std::optional<QList<T>> &list)
{
    return list.value_or(QList<T>{});
}

} // namespace

QList<PrivacyInfo::PrivacyType> PrivacyDetailPage::types(const AppAttributes &attributes)
{
    // Presence decides, not length: a privacyDetails list that is present but empty is returned as
    // it is, and the types under privacy are not consulted.
    if (attributes.privacyDetails && attributes.privacyDetails->privacyTypes)
        return *attributes.privacyDetails->privacyTypes;
    if (attributes.privacy && attributes.privacy->privacyTypes)
        return *attributes.privacy->privacyTypes;
    return {};
}

std::optional<QUrl> PrivacyDetailPage::policyAddress(const PageData &data)
{
    const PlatformAttributes *platform = data.platform();
    if (!platform || !platform->privacyPolicyUrl)
        return std::nullopt;
    return webAddress(*platform->privacyPolicyUrl);
}

bool PrivacyDetailPage::groupsByPurpose(const PrivacyInfo::PrivacyType &type)
{
    // An empty purposes list counts as none, so such a type falls back to its own dataCategories
    // in card().
    return type.purposes && !type.purposes->isEmpty();
}

double PrivacyDetailPage::symbolSize(IOSTextSize size, double n)
{
    // At a scale of 1.5 the type symbol's 34 points become 51 and the category symbol's 20 become
    // 30.
    return SubpageStyle::scale(size) * n;
}

kit::View PrivacyDetailPage::categories(const QList<PrivacyInfo::Category> &categories, const IOSPalette &palette,
                                        IOSTextSize size)
{
    std::vector<kit::View> rows;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const PrivacyInfo::Category &category = categories[i];
        std::vector<kit::View> texts{kit::text(category.dataCategory.value_or(QString()))
                                         .font(size.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                                         .fixedSize(kit::Axis::Vertical)
                                         .tag(QStringLiteral("privacy.categoryName"))};
        const QStringList dataTypes = orEmpty(category.dataTypes);
        if (!dataTypes.isEmpty())
            texts.push_back(kit::text(dataTypes.join(QStringLiteral(", ")))
                                .font(size.font(IOSTextStyle::subheadline))
                                .foreground(palette.secondaryText)
                                .fixedSize(kit::Axis::Vertical)
                                .tag(QStringLiteral("privacy.dataTypes")));
        // The glyph grows with the text size, but its frame is a constant 28 wide, so the names
        // start at the same place from row to row.
        const kit::View symbol = kit::symbol(PrivacySymbols::category(category.identifier))
                                     .font(kit::Font::system(symbolSize(size, categorySymbol)))
                                     .foreground(palette.secondaryText)
                                     .tag(QStringLiteral("privacy.categorySymbol"))
                                     .frame(categorySymbolWidth, std::nullopt);
        // Equal records may repeat in a list; their place tells them apart.
        rows.push_back(kit::hstack(kit::VAlign::Top, 12, {symbol, kit::vstack(kit::HAlign::Leading, 2, std::move(texts))})
                           .tag(QStringLiteral("privacy.category"))
                           .id(QString::number(i)));
    }
    return kit::vstack(kit::HAlign::Leading, 10, std::move(rows));
}

kit::View PrivacyDetailPage::card(const PrivacyInfo::PrivacyType &type, const IOSPalette &palette, IOSTextSize size)
{
    std::vector<kit::View> header{
        kit::symbol(PrivacySymbols::type(type.identifier))
            .font(kit::Font::system(symbolSize(size, typeSymbol)))
            .foreground(palette.linkBlue)
            .tag(QStringLiteral("privacy.typeSymbol")),
        kit::text(type.privacyType.value_or(QString()))
            .font(size.font(IOSTextStyle::title3, kit::Weight::Bold))
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("privacy.typeTitle")),
    };
    // A missing description adds no view, while a missing title above still leaves an empty text
    // in the header.
    if (type.description)
        header.push_back(kit::text(*type.description)
                             .font(size.font(IOSTextStyle::subheadline))
                             .foreground(palette.secondaryText)
                             .fixedSize(kit::Axis::Vertical)
                             .tag(QStringLiteral("privacy.typeDescription")));

    // The card's stack is leading-aligned; stretching the header to the full width is what lets
    // its content sit in the middle of the card.
    std::vector<kit::View> parts{kit::vstack(kit::HAlign::Center, 6, std::move(header))
                                     .multilineTextAlignment(kit::HAlign::Center)
                                     .frame(kit::FlexFrame{.maxWidth = kit::infinity})};
    // With purposes present only their own categories are drawn; the type's dataCategories is not
    // read on this path.
    if (groupsByPurpose(type)) {
        const QList<PrivacyInfo::Purpose> purposes = *type.purposes;
        for (qsizetype i = 0; i < purposes.size(); ++i) {
            const PrivacyInfo::Purpose &purpose = purposes[i];
            // The id uses the position, so two purposes with the same name, or with none, stay
            // distinct.
            parts.push_back(kit::vstack(kit::HAlign::Leading, 10,
                                        {kit::text(purpose.purpose.value_or(QString()))
                                             .font(size.font(IOSTextStyle::headline))
                                             .fixedSize(kit::Axis::Vertical)
                                             .tag(QStringLiteral("privacy.purpose")),
                                         categories(orEmpty(purpose.dataCategories), palette, size)})
                                .id(QStringLiteral("purpose:%1").arg(i)));
        }
    } else {
        parts.push_back(categories(orEmpty(type.dataCategories), palette, size));
    }
    // Padding and stretching come before the background, so the rounded fill covers both; placed
    // earlier, it would hug the bare content.
    return kit::vstack(kit::HAlign::Leading, cardSpacing, std::move(parts))
        .padding(cardPadding)
        .frame(kit::FlexFrame{.maxWidth = kit::infinity, .alignment = kit::Alignment::leading()})
        .background(kit::fill(kit::Shape::roundedRectangle(cardRadius, kit::CornerStyle::Continuous), palette.cardFill));
}

kit::View PrivacyDetailPage::view() const
{
    const PrivacyDetailPage self = *this;
    return kit::component(QStringLiteral("PrivacyDetailPage"), [self](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        const StoreStrings &s = self.data.strings();
        const std::optional<QUrl> policy = policyAddress(self.data);

        kit::View intro =
            kit::text({kit::TextRun{s.privacyIntro(self.data.seller()), std::nullopt, palette.secondaryText},
                       kit::TextRun{s.text(QStringLiteral("Weitere Informationen findest du in den Datenschutzrichtlinien "
                                                          "des Entwicklers."),
                                           QStringLiteral("For more information, see the developer\u2019s privacy policy.")),
                                    std::nullopt, palette.linkBlue}})
                .font(t.font(IOSTextStyle::subheadline))
                .fixedSize(kit::Axis::Vertical);
        if (policy) {
            const std::function<void(const QUrl &)> open = context.env().openUrl;
            const QUrl address = *policy;
            // The handler sits on the text as a whole, so a tap on the grey introduction opens the
            // policy just as one on the blue sentence does.
            intro = intro.contentShape(kit::Shape::rectangle())
                        .onTap([open, address] {
                            // The environment may carry no opener; calling an empty std::function
                            // would throw std::bad_function_call.
                            if (open)
                                open(address);
                        })
                        .pointingHand(true);
        }

        std::vector<kit::View> column{intro.tag(QStringLiteral("privacy.intro"))};
        // The variable hides the static method of the same name even in its own initialiser, so
        // the call has to be qualified.
        const QList<PrivacyInfo::PrivacyType> types = PrivacyDetailPage::types(self.data.product().attributes);
        // The gap is on top of each card, which also separates the first card from the
        // introduction. With no types the column holds the introduction alone.
        for (qsizetype i = 0; i < types.size(); ++i)
            column.push_back(card(types[i], palette, t)
                                 .tag(QStringLiteral("privacy.card.%1").arg(i))
                                 .padding(kit::Edge::Top, cardGap)
                                 .id(QStringLiteral("card:%1").arg(i)));
        return kit::vstack(kit::HAlign::Leading, 0, std::move(column)).padding(kit::Edge::Horizontal, self.metrics.margin());
    });
}
