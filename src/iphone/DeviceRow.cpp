/*
 * Builds one view per family together with its measured width, then chooses between a sideways
 * strip and wrapped lines. The wrapped form relies on flowLines, which works on widths alone and
 * returns indices into the list of views. Everything is built inside a component because measuring
 * the names needs the text engine from the environment.
 */
#include "iphone/DeviceRow.h"

#include "kit/text/SymbolTable.h"
#include "page/HorizontalStrip.h"
#include "page/PageEnvironment.h"

namespace {

constexpr double symbolGap = 14;
constexpr double symbolRelativeSize = 1.35;

} // namespace

std::vector<std::vector<int>> DeviceRow::flowLines(const std::vector<double> &widths, double room, double spacing)
{
    std::vector<std::vector<int>> lines;
    double used = 0;
    for (int i = 0; i < int(widths.size()); ++i) {
        // With widths 100, 120 and 90, spacing 18 and room 250, the second item reaches 238 and
        // stays; the third would reach 346 and starts a new line, giving {0, 1} and {2}. The test
        // for an empty list comes first because the first item has no line to join.
        if (lines.empty() || used + spacing + widths[size_t(i)] > room) {
            lines.push_back({i});
            used = widths[size_t(i)];
        } else {
            lines.back().push_back(i);
            used += spacing + widths[size_t(i)];
        }
    }
    return lines;
}

kit::View DeviceRow::view(const PageScope &s) const
{
    const QList<PageData::Family> all = families;
    return kit::component(QStringLiteral("DeviceRow"), [all, s](kit::Context &context) {
        const kit::Font symbolFont =
            kit::Font::system(s.pointSize(IOSTextStyle::callout) * symbolRelativeSize, kit::Weight::Light);
        const kit::Font nameFont = s.font(IOSTextStyle::callout);
        std::vector<kit::View> items;
        std::vector<double> widths;
        // Repeated families are kept; their place tells them apart.
        for (qsizetype i = 0; i < all.size(); ++i) {
            const PageData::Family &family = all[i];
            items.push_back(kit::hstack(kit::VAlign::Center, symbolGap,
                                        {kit::symbol(family.symbol).font(symbolFont),
                                         kit::text(family.name).font(nameFont).lineLimit(1).fixedSize()})
                                .id(QString::number(i) + QLatin1Char(':') + family.name));
            // The measured width must match the item built above: symbol, gap, name. Glyph widths
            // are relative to the font size, so a width of 1.2 at size 20 adds 24. A symbol
            // missing from the table counts as zero wide, with the gap still added.
            const kit::SymbolGlyph *glyph = kit::findSymbol(family.symbol);
            widths.push_back((glyph ? glyph->width * symbolFont.size + symbolGap : symbolGap)
                             + context.env().engine().advance(family.name, nameFont, 0));
        }
        // A still render without a usable width also takes the strip, since there is no room to
        // flow the items into.
        if (!PageEnvironment::staticRendering(context.env()) || s.width <= 0) {
            // Every item keeps its natural width; a row wider than the page scrolls sideways.
            return horizontalStrip(
                       s.inMargins(
                           kit::hstack(kit::VAlign::Center, itemSpacing, std::move(items)).foreground(s.colors.secondaryText)))
                .fixedSize(kit::Axis::Vertical);
        }
        std::vector<kit::View> lines;
        for (const std::vector<int> &line : flowLines(widths, s.width - 2 * s.margin, itemSpacing)) {
            std::vector<kit::View> members;
            for (int i : line)
                members.push_back(items[size_t(i)]);
            lines.push_back(kit::hstack(kit::VAlign::Center, itemSpacing, std::move(members)));
        }
        return s.inMargins(kit::vstack(kit::HAlign::Leading, lineSpacing, std::move(lines)).foreground(s.colors.secondaryText))
            .fixedSize(kit::Axis::Vertical);
    });
}
