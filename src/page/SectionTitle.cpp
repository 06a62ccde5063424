/*
 * Draws a section title and decides where it breaks. The component built in view hands lines the
 * page width less both margins; lines measures the text through the engine and asks balancedBreak
 * for the index of a blank, then lays out one or two rows with the chevron in the last. Measuring
 * and drawing use the same font, so the widths compared are those of the text shown.
 */
#include "page/SectionTitle.h"

#include "kit/text/SymbolTable.h"

#include <algorithm>
#include <limits>

std::optional<qsizetype> SectionTitle::balancedBreak(const QString &title, const std::function<double(QStringView)> &width,
                                                     double room, double trailing)
{
    const QStringView whole(title);
    if (width(whole.trimmed()) + trailing <= room)
        return std::nullopt;
    // Of the breaks whose lines both fit, the most even; of two as even, the
    // later (the fuller first line, as text reads). When none fits, the
    // latest whose first line fits, so that only the second is cut.
    std::optional<qsizetype> best, firstLineFits, any;
    // Infinity lets the first break whose lines both fit win its comparison, however long its
    // lines are.
    double bestLongest = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QStringView first = whole.left(i).trimmed(), second = whole.mid(i + 1).trimmed();
        // A run of blanks is one break, at its first.
        if (whole[i] != QLatin1Char(' ') || (i > 0 && whole[i - 1] == QLatin1Char(' ')) || first.isEmpty() || second.isEmpty())
            continue;
        // With room 100 and trailing 20, lines of 70 and 50 count as 70 and 70, which beats 50 and
        // 70, counted as 50 and 90.
        const double a = width(first), b = width(second) + trailing;
        if (!any)
            any = i;
        // Overwritten at each fitting break, so the latest one remains when the loop ends.
        if (a <= room)
            firstLineFits = i;
        if (a <= room && b <= room && std::max(a, b) <= bestLongest) {
            best = i;
            bestLongest = std::max(a, b);
        }
    }
    return best ? best : firstLineFits ? firstLineFits : any;
}

kit::View SectionTitle::lines(kit::Context &context, const QString &title, const IOSTextSize &size, const IOSPalette &colors,
                              const std::optional<QString> &chevronTag, double room)
{
    const kit::Font font = size.font(IOSTextStyle::title2, kit::Weight::Bold);
    const kit::Font chevronFont =
        kit::Font::system(size.pointSize(IOSTextStyle::title2) * chevronRelativeSize, kit::Weight::Semibold);
    const auto words = [font](const QString &line) { return kit::text(line).font(font).lineLimit(1); };
    const kit::View chevron =
        chevronTag
            ? kit::symbol(QStringLiteral("chevron.right")).font(chevronFont).foreground(colors.secondaryText).tag(*chevronTag)
            : kit::empty();

    std::optional<qsizetype> split;
    // Without a known room nothing is measured and split stays empty, which selects the single
    // wrapping text below.
    if (room > 0) {
        const kit::TextEngine &engine = context.env().engine();
        const kit::SymbolGlyph *glyph = kit::findSymbol(QStringLiteral("chevron.right"));
        // The glyph's width is relative to the font size, hence the product; without a chevron or
        // its glyph the gap is not reserved either.
        const double trailing = chevronTag && glyph ? chevronGap + glyph->width * chevronFont.size : 0;
        split = balancedBreak(
            title, [&engine, font](QStringView text) { return engine.advance(text, font, 0); }, room, trailing);
    }
    return split ? kit::vstack(kit::HAlign::Leading, 0,
                               {words(title.left(*split).trimmed()),
                                kit::hstack(kit::VAlign::Center, chevronGap, {words(title.mid(*split + 1).trimmed()), chevron})})
                 // One line, or a single word too long for one: it wraps and is cut after a second line.
                 : kit::hstack(kit::VAlign::Center, chevronGap, {kit::text(title).font(font).lineLimit(2), chevron});
}

kit::View SectionTitle::view(const PageScope &s) const
{
    const SectionTitle self = *this;
    return kit::component(QStringLiteral("SectionTitle"), [self, s](kit::Context &context) {
        const std::optional<QString> chevronTag =
            self.chevron ? std::optional<QString>(QStringLiteral("chevron.") + self.title) : std::nullopt;
        // A width of 390 with margins of 20 leaves room 350; an unknown width is passed on as 0,
        // not as a negative room.
        const kit::View content =
            lines(context, self.title, s.textSize, s.colors, chevronTag, s.width > 0 ? s.width - 2 * s.margin : 0);
        kit::View row = s.inMargins(content.tag(QStringLiteral("sectionTitle")));
        if (self.open) {
            const auto tap = self.open;
            // The tap shape is set after the margins are added, so it covers them too.
            row = row.contentShape(kit::Shape::rectangle()).onTap([tap] { tap(); }).pointingHand(true);
        }
        return row;
    });
}
