/*
 * Draws the privacy part of the page: a paragraph naming the seller, one card for each declared
 * privacy type in two columns, and a closing note. A card shows the type's symbol, name and
 * description above a flow of its data categories. Without a privacy record the list of types is
 * empty, and the section still has its head, paragraph and note.
 */
#include "mac/MacPrivacySection.h"

#include "mac/MacFlow.h"
#include "mac/MacMeasures.h"
#include "page/InformationRows.h"
#include "page/PageSymbols.h"
#include "page/PrivacySection.h"

#include <QCoreApplication>

namespace {

constexpr double cardMinHeight = 190;

kit::View privacyCard(const MacPalette &p, const PrivacyInfo::PrivacyType &type, double width)
{
    MacFlow flow;
    // A category without a name keeps its place in the flow, as a symbol with an empty text.
    for (const PrivacyInfo::Category &category : type.dataCategories.value_or(QList<PrivacyInfo::Category>{}))
        flow.items.append({PageSymbols::categorySymbol(category.identifier), category.dataCategory.value_or(QString())});
    // The fixed height of 38 around the symbol levels the titles of neighbouring cards, whatever
    // the symbol's own height.
    std::vector<kit::View> parts{
        kit::symbol(PageSymbols::privacySymbol(type.identifier))
            .font(kit::Font::system(30))
            .foreground(p.tint())
            .frame(std::nullopt, 38),
        kit::text(type.privacyType.value_or(QString())).font(kit::Font::system(15, kit::Weight::Bold)).foreground(p.text()),
    };
    if (type.description)
        parts.push_back(
            kit::text(*type.description).font(kit::Font::system(13)).foreground(p.secondary()).fixedSize(kit::Axis::Vertical));
    parts.push_back(flow.view().padding(kit::Edge::Top, 12));
    // The padding counts towards the card's width, so a card of 450 has 402 for its texts. The
    // fill comes after both frames and thus covers the full minimum height, with the content held
    // at the top when it is shorter.
    return kit::vstack(kit::HAlign::Center, 6, std::move(parts))
        .multilineTextAlignment(kit::HAlign::Center)
        .padding(kit::Edge::Vertical, 22)
        .padding(kit::Edge::Horizontal, 24)
        .frame(width, std::nullopt)
        .frame(kit::FlexFrame{.minHeight = cardMinHeight, .alignment = kit::Alignment::top()})
        .background(kit::fill(kit::Shape::roundedRectangle(12, kit::CornerStyle::Continuous), p.cardFill()))
        .tag(QStringLiteral("mac.privacy.card"));
}

} // namespace

kit::View MacPrivacySection::view(const MacScope &s) const
{
    const auto &record = s.data.product().attributes.privacy;
    const QList<PrivacyInfo::PrivacyType> types =
        record ? record->privacyTypes.value_or(QList<PrivacyInfo::PrivacyType>{}) : QList<PrivacyInfo::PrivacyType>{};
    const double half = MacMeasures::halfWidth(s.pageWidth());
    const QColor note = s.p.noteText();
    // The sentence is one text of five runs so that it wraps as a whole. Runs without a font of
    // their own take the 13 points set at the end.
    kit::View intro =
        kit::text(
            {kit::TextRun{s.text(QStringLiteral("Das Entwicklungsteam, "), QStringLiteral("The developer, ")), std::nullopt,
                          note},
             kit::TextRun{s.data.seller(), kit::Font::system(13, kit::Weight::Bold), note},
             kit::TextRun{s.text(QStringLiteral(", hat darauf hingewiesen, dass die Datenschutzrichtlinien der App den unten "
                                                "stehenden Umgang mit Daten einschließen können. Weitere Informationen findest "
                                                "du in den "),
                                 QStringLiteral(", indicated that the app’s privacy practices may include handling of data as "
                                                "described below. For more information, see the ")),
                          std::nullopt, note},
             kit::TextRun{s.text(QStringLiteral("Datenschutzrichtlinien des Entwicklungsteams"),
                                 QStringLiteral("developer’s privacy policy")),
                          std::nullopt, s.p.tint()},
             kit::TextRun{QCoreApplication::translate("MacPageContent", "."), std::nullopt, note}})
            .font(kit::Font::system(13))
            .fixedSize(kit::Axis::Vertical);
    // The tap belongs to the paragraph as a whole, not just to its tinted words. Handler and
    // address are copied, as s is only borrowed for this call; with no handler set, the tap does
    // nothing.
    if (const std::optional<QUrl> policy = InformationRows::privacyPolicyAddress(s.data)) {
        const auto open = s.openUrl;
        const QUrl url = *policy;
        intro = intro.contentShape(kit::Shape::rectangle()).onTap([open, url] {
            if (open)
                open(url);
        });
    }
    std::vector<kit::View> cards;
    // Two types may carry equal texts, so the place in the list is the id.
    for (qsizetype i = 0; i < types.size(); ++i)
        cards.push_back(privacyCard(s.p, types[i], half).id(QString::number(i)));
    return kit::vstack(kit::HAlign::Leading, 0,
                       {s.title(s.text(QStringLiteral("App-Datenschutz"), QStringLiteral("App Privacy")),
                                s.text(QStringLiteral("Details ansehen"), QStringLiteral("See Details")), Subpage::privacy),
                        intro.tag(QStringLiteral("mac.privacy.intro")).padding(kit::Edge::Top, 12),
                        MacScope::grid(std::move(cards), half, 20).padding(kit::Edge::Top, 22),
                        s.learnMore(PrivacySection::footnote(s.data.strings()))
                            .tag(QStringLiteral("mac.privacy.note"))
                            .padding(kit::Edge::Top, 22)});
}
