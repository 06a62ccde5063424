#include "ipad/PadInfoRow.h"

#include "page/InfoCarousel.h"
#include "page/RemoteImage.h"
#include "page/Stars.h"

#include <algorithm>

namespace {

constexpr double rowHeight = 74;
constexpr double dividerHeight = 36;
constexpr double cellSpacing = 4;
constexpr double cellPadding = 4;
constexpr double valueHeight = 26;
constexpr double captionSize = 11;
constexpr double captionKerning = 0.3;
// A caption too wide for its cell shrinks this far before it is cut.
constexpr double captionMinimumScale = 0.8;
constexpr double genreIconSize = 26;
// A value never wraps: it shrinks to half its size, then is cut.
constexpr double valueMinimumScale = 0.5;

using Cell = InfoCarousel::Cell;

// The value font's size at the default text size, whose line valueHeight holds.
double defaultValueSize()
{
    return IOSTextSize().pointSize(IOSTextStyle::title2);
}

double valueRowHeight(double valueSize)
{
    return valueHeight * std::max(1.0, valueSize / defaultValueSize());
}
using Kind = InfoCarousel::CellKind;

kit::View valueOf(const PadScope &s, const Cell &cell, const kit::Font &valueFont)
{
    switch (cell.kind) {
    case Kind::category:
        // The monochrome genre artwork shows through a square of the
        // secondary colour.
        if (const std::optional<Artwork> icon = s.data.genreIcon())
            return kit::color(s.colors.secondaryText)
                .frame(genreIconSize, genreIconSize)
                .mask(RemoteImage(icon, genreIconSize, kit::ContentMode::Fit, QStringLiteral("png")).view())
                .tag(QStringLiteral("ipad.genreIcon"));
        return kit::symbol(QStringLiteral("square.grid.2x2")).font(valueFont);
    case Kind::developer:
        return kit::symbol(QStringLiteral("person.crop.square")).font(kit::Font::system(valueFont.size * 1.1));
    default:
        return kit::text(cell.value)
            .font(valueFont)
            .lineLimit(1)
            .minimumScaleFactor(valueMinimumScale)
            .tag(QStringLiteral("ipad.infoValue"));
    }
}

kit::View bottomOf(const PadScope &s, const Cell &cell, const kit::Font &bottomFont, double lineHeight)
{
    // The stars take a text line's height, so every cell is as high as its
    // neighbours and the captions line up.
    if (cell.kind == Kind::ratings)
        return Stars{cell.rating, s.P(IOSTextStyle::caption) * 0.9, s.colors.secondaryText}.view().frame(std::nullopt,
                                                                                                         lineHeight);
    return kit::text(cell.bottom).font(bottomFont).lineLimit(1);
}

} // namespace

kit::View PadInfoRow::view(const PadScope &s) const
{
    return kit::component(QStringLiteral("PadInfoRow"), [s](kit::Context &context) {
        // The value grows with the text size; its row is valueHeight high up
        // to the default size and grows with the font above it, and the
        // whole row grows when its cells need more than rowHeight.
        const kit::Font valueFont = s.font(IOSTextStyle::title2, kit::Weight::Bold);
        const double valueRow = valueRowHeight(valueFont.size);
        const kit::Font bottomFont = s.font(IOSTextStyle::footnote);
        const double lineHeight = context.env().engine().metrics(bottomFont).height();
        const kit::Font captionFont = kit::Font::system(captionSize, kit::Weight::Semibold);
        const double captionLine = context.env().engine().metrics(captionFont).height();
        // Above the default text size the cells' texts outgrow the hairline,
        // which then reaches from the captions' top to the bottom lines' foot.
        const double texts = captionLine + cellSpacing + valueRow + cellSpacing + lineHeight;
        const double divider = s.t.value() > IOSTextSize::large ? std::max(dividerHeight, texts) : dividerHeight;
        std::vector<kit::View> row;
        for (const Cell &cell : InfoCarousel::cells(s.data)) {
            if (!row.empty())
                row.push_back(kit::color(s.colors.separator).frame(0.5, divider).tag(QStringLiteral("ipad.infoDivider")));
            // A shrunk caption keeps the line height of the others, so
            // every caption of the row stands on one line.
            const kit::View caption = kit::text(cell.caption)
                                          .font(captionFont)
                                          .kerning(captionKerning)
                                          .lineLimit(1)
                                          .minimumScaleFactor(captionMinimumScale)
                                          .frame(std::nullopt, captionLine)
                                          .tag(QStringLiteral("ipad.infoCaption"));
            row.push_back(kit::vstack(kit::HAlign::Center, cellSpacing,
                                      {caption, valueOf(s, cell, valueFont).frame(std::nullopt, valueRow),
                                       bottomOf(s, cell, bottomFont, lineHeight)})
                              .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                              .padding(kit::Edge::Horizontal, cellPadding)
                              .tag(QStringLiteral("ipad.infoCell")));
        }
        return kit::hstack(kit::VAlign::Center, 0, std::move(row))
            .frame(kit::FlexFrame{.minHeight = rowHeight})
            .foreground(s.colors.secondaryText)
            .tag(QStringLiteral("ipad.infoRow"));
    });
}
