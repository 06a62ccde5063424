/*
 * Boils a product's attributes down to a row of short facts and draws them. infoCells() makes the
 * choice: it turns the page data into plain texts in drawing order and leaves out a fact whose
 * source is absent. view() passes each cell to infoCell(), which picks the drawing by the cell's
 * kind and adds the layout common to all. The rating's stars are drawn from the number in the
 * scope's data, not from the cell.
 */
#include "mac/MacInfoRow.h"

#include "page/InfoCarousel.h"
#include "page/Stars.h"

namespace {

// The award's name wraps between its words within the room between the
// laurels; a word wider than that room shrinks the name, as far as the iPad
// row's captions shrink, rather than break between two of its letters.
constexpr double awardNameMinimumScale = 0.8;

kit::View laurel(const QString &symbol)
{
    return kit::symbol(symbol).font(kit::Font::system(18));
}

} // namespace

// Leading blanks are skipped first, then the text is cut at the next blank. In " 45,3 MB" start is
// 1 and blank is 5, which gives "45,3" and "MB". Further blanks after the cut stay in the second
// piece.
std::pair<QString, QString> MacInfoRow::splitSize(const QString &sizeText)
{
    // At most one split at a blank; empty pieces do not count.
    qsizetype start = 0;
    while (start < sizeText.size() && sizeText[start] == QLatin1Char(' '))
        ++start;
    const qsizetype blank = sizeText.indexOf(QLatin1Char(' '), start);
    // A text of nothing but blanks, or an empty one, comes back unchanged; the branch for a
    // missing blank would turn it into an empty value.
    if (start == sizeText.size())
        return {sizeText, QString()};
    if (blank < 0)
        return {sizeText.mid(start), QString()};
    return {sizeText.mid(start, blank - start), sizeText.mid(blank + 1)};
}

QList<MacInfoRow::InfoCell> MacInfoRow::infoCells(const PageData &data)
{
    const StoreStrings &s = data.strings();
    const AppAttributes &a = data.product().attributes;
    QList<InfoCell> out;
    // An absent count stands for zero, so a value without ratings behind it gives no cell.
    if (a.userRating && a.userRating->value && a.userRating->ratingCount.value_or(0) >= 1)
        out.append({CellKind::rating, s.ratings(*a.userRating->ratingCount).toUpper(), s.decimal(*a.userRating->value), {}});
    if (const PlatformAttributes *platform = data.platform();
        platform && platform->editorialBadgeInfo && platform->editorialBadgeInfo->nameForDisplay)
        out.append({CellKind::award, s.text(QStringLiteral("AUSZEICHNUNG"), QStringLiteral("AWARD")),
                    *platform->editorialBadgeInfo->nameForDisplay, QStringLiteral("Apps")});
    if (a.ageRating && a.ageRating->name)
        out.append({CellKind::age, s.text(QStringLiteral("ALTERSFREIGABE"), QStringLiteral("AGES")), *a.ageRating->name,
                    s.text(QStringLiteral("Jahre"), QStringLiteral("Years"))});
    if (a.chartPositions) {
        const auto entry = a.chartPositions->find(QStringLiteral("appStore"));
        if (entry != a.chartPositions->end() && entry->position)
            out.append({CellKind::chart, QStringLiteral("CHART"), QString::number(*entry->position),
                        entry->genreName.value_or(QString())});
    }
    // The one cell without a condition, so the row is never empty. Its value stays empty because
    // infoCell() draws a symbol in its place.
    out.append({CellKind::developer,
                s.text(QStringLiteral("ENTWICKLUNGSTEAM"), QStringLiteral("DEVELOPER")),
                {},
                a.artistName.value_or(QString())});
    if (const QStringList languages = data.languages(); !languages.isEmpty())
        out.append({CellKind::language, s.text(QStringLiteral("SPRACHE"), QStringLiteral("LANGUAGE")),
                    InfoCarousel::languageCode(languages.first(), s.localeName()),
                    languages.size() >= 2 ? s.moreLanguages(languages.size() - 1) : languages.first()});
    if (const std::optional<QString> size = data.sizeText()) {
        const auto [value, unit] = splitSize(*size);
        out.append({CellKind::size, s.text(QStringLiteral("GRÖSSE"), QStringLiteral("SIZE")), value, unit});
    }
    return out;
}

kit::View MacInfoRow::view(const MacScope &s) const
{
    std::vector<kit::View> cells;
    // A kind occurs at most once in the list, so its number serves as id and stays with the fact
    // when a cell before it drops out, where a position would shift.
    for (const InfoCell &cell : infoCells(s.data))
        cells.push_back(infoCell(s, cell).id(QString::number(int(cell.kind))));
    return kit::hstack(kit::VAlign::Top, 0, std::move(cells)).foreground(s.p.secondary());
}

kit::View MacInfoRow::infoCell(const MacScope &s, const InfoCell &cell)
{
    // The palette's text colour is translucent already, and the factor thins it further: 0.88
    // becomes 0.704 in light appearance and 0.9 becomes 0.72 in dark.
    QColor valueColor = s.p.text();
    valueColor.setAlphaF(valueColor.alphaF() * 0.8f);
    kit::View value;
    kit::View bottom = kit::text(cell.bottom);
    switch (cell.kind) {
    // The name has two lines of at most 54 points and may shrink from 10 to 8 points. The pieces
    // set their own fonts because the chain at the end gives the value as a whole 20 points bold.
    case CellKind::award:
        value = kit::hstack(kit::VAlign::Center, 2,
                            {laurel(QStringLiteral("laurel.leading")),
                             kit::text(cell.value)
                                 .font(kit::Font::system(10, kit::Weight::Medium))
                                 .multilineTextAlignment(kit::HAlign::Center)
                                 .lineLimit(2)
                                 .minimumScaleFactor(awardNameMinimumScale)
                                 .frame(kit::FlexFrame{.maxWidth = 54}),
                             laurel(QStringLiteral("laurel.trailing"))});
        break;
    case CellKind::chart:
        value =
            kit::hstack(kit::VAlign::FirstTextBaseline, 2,
                        {kit::text(QStringLiteral("#")).font(kit::Font::system(15, kit::Weight::Bold)), kit::text(cell.value)});
        break;
    case CellKind::developer:
        value = kit::symbol(QStringLiteral("person.crop.square")).font(kit::Font::system(22));
        break;
    case CellKind::rating: {
        // A cell passed in while the product has no rating value gets stars for 0.
        const auto &rating = s.data.product().attributes.userRating;
        value = kit::text(cell.value);
        bottom = Stars{rating && rating->value ? *rating->value : 0, 10, s.p.secondary()}.view();
        break;
    }
    default:
        value = kit::text(cell.value);
        break;
    }
    const QString tag = QStringLiteral("mac.infoCell.") + QString::number(int(cell.kind));
    // The fixed height of 26 gives text, symbol and laurels the same room, which keeps the bottom
    // lines of neighbouring cells level. The unbounded maximum width lets the cells share the row
    // evenly.
    return kit::vstack(kit::HAlign::Center, 4,
                       {kit::text(cell.title)
                            .font(kit::Font::system(11, kit::Weight::Semibold))
                            .lineLimit(1)
                            .foreground(s.p.secondary())
                            .tag(tag + QStringLiteral(".title")),
                        value.font(kit::Font::system(20, kit::Weight::Bold))
                            .foreground(valueColor)
                            .frame(std::nullopt, 26)
                            .tag(tag + QStringLiteral(".value")),
                        bottom.font(kit::Font::system(11)).lineLimit(1).tag(tag + QStringLiteral(".bottom"))})
        .frame(kit::FlexFrame{.maxWidth = kit::infinity})
        .padding(kit::Edge::Horizontal, 6)
        .tag(tag);
}
