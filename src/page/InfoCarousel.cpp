/*
 * Builds a horizontal strip of product facts in two stages. cells() first turns the page data into
 * plain texts, leaving out optional facts the product lacks; view() then draws each cell as
 * caption, value and bottom line, choosing stars, an icon or a symbol by the cell's kind. Because
 * the gap beside a separator depends on how wide the neighbouring texts are, view() also measures
 * every cell with the text engine, and those measurements have to use the same fonts, kerning and
 * size factors as the views they stand for.
 */
#include "page/InfoCarousel.h"

#include "kit/text/SymbolTable.h"
#include "page/HorizontalStrip.h"
#include "page/PageEnvironment.h"
#include "page/RemoteImage.h"
#include "page/Stars.h"
#include "page/WidgetStyle.h"

#include <unicode/uloc.h>

#include <algorithm>

namespace {

constexpr double cellSpacing = 5;
constexpr double valueHeight = 26;
constexpr double captionSize = 11;
constexpr double captionKerning = 0.3;
constexpr double dividerHeight = 32;
constexpr double genreIconSize = 26;

} // namespace

QList<InfoCarousel::Cell> InfoCarousel::cells(const PageData &data)
{
    const StoreStrings &s = data.strings();
    const AppAttributes &a = data.product().attributes;
    QList<Cell> out;
    // A missing value, a missing count or a count below 1 drops the cell, so an unrated product
    // shows no empty stars.
    if (a.userRating && a.userRating->value && a.userRating->ratingCount && *a.userRating->ratingCount >= 1) {
        const double value = *a.userRating->value;
        out.append({CellKind::ratings, s.ratings(*a.userRating->ratingCount).toUpper(), s.decimal(value), QString(), value});
    }
    if (a.ageRating && a.ageRating->name)
        out.append({CellKind::age, s.text(QStringLiteral("ALTERSFREIGABE"), QStringLiteral("AGES")), *a.ageRating->name,
                    s.text(QStringLiteral("Jahre"), QStringLiteral("Years"))});
    if (a.genreDisplayName)
        out.append({CellKind::category, s.text(QStringLiteral("KATEGORIE"), QStringLiteral("CATEGORY")), QString(),
                    *a.genreDisplayName});
    // Added without a condition: with no artist name the cell still appears, with its symbol and
    // an empty bottom line.
    out.append({CellKind::developer, s.text(QStringLiteral("ENTWICKLUNGSTEAM"), QStringLiteral("DEVELOPER")), QString(),
                a.artistName.value_or(QString())});
    const QStringList languages = data.languages();
    if (!languages.isEmpty()) {
        // The first language is the one shown: three languages give its code above
        // moreLanguages(2), a single one gives its code above its own name.
        const QString bottom = languages.size() >= 2 ? s.moreLanguages(languages.size() - 1) : languages.first();
        out.append({CellKind::language, s.text(QStringLiteral("SPRACHE"), QStringLiteral("LANGUAGE")),
                    languageCode(languages.first(), s.localeName()), bottom});
    }
    if (const auto size = data.sizeText()) {
        const auto [value, unit] = splitSize(*size);
        out.append({CellKind::size, s.text(QStringLiteral("GRÖSSE"), QStringLiteral("SIZE")), value, unit});
    }
    return out;
}

double InfoCarousel::cellWidth(double contentWidth)
{
    return std::max(minimumCellWidth, WidgetStyle::sane(contentWidth)) + 2 * cellPadding;
}

double InfoCarousel::dividerInset(double leadingContent, double trailingContent)
{
    // Half the room left over when a text is narrower than minimumCellWidth, since it is centred
    // there: a width of 100 leaves 3 on each side, 106 or more leaves none.
    const auto margin = [](double content) { return std::max(0.0, minimumCellWidth - WidgetStyle::sane(content)) / 2; };
    const double gap = margin(leadingContent) + margin(trailingContent) + 2 * cellPadding + dividerWidth;
    // Two texts of 106 or wider have 2 * 2 + 0.5 = 4.5 between them, so each side of the separator
    // gets (8 - 4.5) / 2 = 1.75. One neighbour of 99 or less brings 3.5 of its own, and the result
    // is 0.
    return std::max(0.0, minimumTextGap - gap) / 2;
}

std::pair<QString, QString> InfoCarousel::splitSize(const QString &sizeText)
{
    // At most one split at a blank; empty pieces are dropped and do not
    // use up the split, so leading blanks are skipped.
    qsizetype start = 0;
    while (start < sizeText.size() && sizeText[start] == QLatin1Char(' '))
        ++start;
    if (start == sizeText.size())
        return {sizeText, QString()};
    const qsizetype blank = sizeText.indexOf(QLatin1Char(' '), start);
    if (blank < 0)
        return {sizeText.mid(start), QString()};
    // Only the first blank after the number separates: "12 MB" gives "12" and "MB", while a second
    // blank in a row stays at the front of the unit.
    const QString rest = sizeText.mid(blank + 1);
    return {sizeText.mid(start, blank - start), rest};
}

QString InfoCarousel::languageCode(const QString &name, const QString &locale)
{
    const QByteArray display = locale.toUtf8();
    // Searches backwards from name to code by asking ICU for each language's name in the given
    // locale until one matches, ignoring case. The list ends with a null pointer.
    for (const char *const *code = uloc_getISOLanguages(); code && *code; ++code) {
        UChar buffer[128];
        // Reset for each code, because ICU calls return at once when handed a failed status. A
        // name too long for the buffer counts as a failure and is skipped.
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = uloc_getDisplayLanguage(*code, display.constData(), buffer, 128, &status);
        // ICU answers a code it has no name for with the code itself.
        if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
            continue;
        const QString localized = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
        if (localized.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(*code).toUpper();
    }
    // No name matched, for example because the name is not written in the locale's language; these
    // two letters need not be an ISO code.
    return name.left(2).toUpper();
}

kit::Font InfoCarousel::valueFontAt(IOSTextSize size)
{
    const kit::Font font = size.font(IOSTextStyle::title2, kit::Weight::Bold);
    const kit::Font largest = IOSTextSize().font(IOSTextStyle::title2, kit::Weight::Bold);
    return font.size <= largest.size ? font : largest;
}

kit::View InfoCarousel::view() const
{
    // Copied into the closure, which may run after this InfoCarousel is gone.
    const PageData page = data;
    const double inset = margin - 8;
    return kit::component(QStringLiteral("InfoCarousel"), [page, inset](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        // The value row is valueHeight high at every text size: its font
        // grows no larger than at the default size, whose line fits it.
        const kit::TextEngine &engine = context.env().engine();
        const kit::Font valueFont = valueFontAt(t);
        const kit::Font bottomFont = t.font(IOSTextStyle::footnote);

        auto valueOf = [&](const Cell &cell) -> kit::View {
            switch (cell.kind) {
            case CellKind::category:
                // The icon only masks a plain colour, so it appears in the secondary text colour
                // whatever its own colours; without an icon a symbol stands in.
                if (const auto icon = page.genreIcon())
                    return kit::color(palette.secondaryText)
                        .frame(genreIconSize, genreIconSize)
                        .mask(RemoteImage(icon, genreIconSize, kit::ContentMode::Fit, QStringLiteral("png")).view());
                return kit::symbol(QStringLiteral("square.grid.2x2")).font(valueFont);
            case CellKind::developer:
                return kit::symbol(QStringLiteral("person.crop.square")).font(kit::Font::system(valueFont.size * 1.1));
            default:
                return kit::text(cell.value).font(valueFont).lineLimit(1);
            }
        };
        auto bottomOf = [&](const Cell &cell) -> kit::View {
            // The stars take a text line's height, so every cell is as high as
            // its neighbours and the captions line up.
            if (cell.kind == CellKind::ratings)
                return Stars{cell.rating, t.pointSize(IOSTextStyle::caption) * 0.9, palette.secondaryText}.view().frame(
                    std::nullopt, engine.metrics(bottomFont).height());
            return kit::text(cell.bottom).font(bottomFont).lineLimit(1).fixedSize();
        };

        const kit::Font captionFont = kit::Font::system(captionSize, kit::Weight::Semibold);
        // Must equal the size bottomOf gives Stars, and the 1.1 for the developer symbol below
        // must match valueOf, or the separator gaps are worked out from wrong widths.
        const double starSize = t.pointSize(IOSTextStyle::caption) * 0.9;
        auto symbolWidth = [](const QString &name, double size) {
            const kit::SymbolGlyph *glyph = kit::findSymbol(name);
            return size * (glyph ? glyph->width : 1);
        };
        // How wide a cell's widest line is, measured as its views lay out.
        auto contentWidth = [&](const Cell &cell) {
            double value = 0, bottom = 0;
            switch (cell.kind) {
            case CellKind::category:
                value = page.genreIcon() ? genreIconSize : symbolWidth(QStringLiteral("square.grid.2x2"), valueFont.size);
                break;
            case CellKind::developer:
                value = symbolWidth(QStringLiteral("person.crop.square"), valueFont.size * 1.1);
                break;
            default:
                value = engine.advance(cell.value, valueFont, 0);
            }
            if (cell.kind == CellKind::ratings) {
                // Five stars have four gaps between them; each star is measured by the symbol its
                // position and the rating select, as widths may differ.
                bottom = 4 * Stars::spacing(starSize);
                for (int i = 0; i < 5; ++i)
                    bottom += symbolWidth(Stars::symbol(cell.rating, i), starSize);
            } else {
                bottom = engine.advance(cell.bottom, bottomFont, 0);
            }
            return std::max({engine.advance(cell.caption, captionFont, captionKerning), value, bottom});
        };
        // Above the default size the bottom lines grow and widen their
        // cells; the separators then reach over every line of the cells.
        const double cellHeight =
            engine.metrics(captionFont).height() + 2 * cellSpacing + valueHeight + engine.metrics(bottomFont).height();
        const double separatorHeight = t.value() > IOSTextSize::large ? std::max(dividerHeight, cellHeight) : dividerHeight;

        std::vector<kit::View> row;
        const QList<Cell> list = cells(page);
        double before = 0;
        for (const Cell &cell : list) {
            const double width = contentWidth(cell);
            // Separators go between cells only, so the first cell gets none. Each one's padding
            // comes from the widths of the cell before it and the cell about to be added, which is
            // why before is updated afterwards.
            if (!row.empty())
                row.push_back(kit::color(palette.separator)
                                  .frame(dividerWidth, separatorHeight)
                                  .tag(QStringLiteral("carousel.divider"))
                                  .padding(kit::Edge::Horizontal, dividerInset(before, width)));
            before = width;
            const kit::View caption = kit::text(cell.caption)
                                          .font(captionFont)
                                          .kerning(captionKerning)
                                          .lineLimit(1)
                                          .tag(QStringLiteral("carousel.caption"));
            // The frame sets only a least width, so a cell with longer texts grows past 106 and
            // pushes the following cells along.
            row.push_back(kit::vstack(kit::HAlign::Center, cellSpacing,
                                      {caption, valueOf(cell).frame(std::nullopt, valueHeight), bottomOf(cell)})
                              .frame(kit::FlexFrame{.minWidth = minimumCellWidth})
                              .padding(kit::Edge::Horizontal, cellPadding)
                              .tag(QStringLiteral("carousel.cell")));
        }
        return horizontalStrip(kit::hstack(kit::VAlign::Center, 0, std::move(row)).padding(kit::Edge::Horizontal, inset))
            .foreground(palette.secondaryText)
            .frame(std::nullopt, height);
    });
}
