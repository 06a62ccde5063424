/*
 * Splits the chips by position into rows of at most two and draws each row as a stack of its own.
 * rows() deals in indexes alone; view() uses them both to look up the chips and as ids.
 */
#include "mac/MacFlow.h"

#include "mac/MacPalette.h"

QList<QList<int>> MacFlow::rows(int count)
{
    QList<QList<int>> out;
    // For a count of 5 this gives (0, 1), (2, 3) and (4): at i = 4 the next position, 5, is past
    // the end.
    for (int i = 0; i < count; i += 2)
        out.append(i + 1 < count ? QList<int>{i, i + 1} : QList<int>{i});
    return out;
}

kit::View MacFlow::view() const
{
    const QList<Chip> chips = items;
    return kit::component(QStringLiteral("MacFlow"), [chips](kit::Context &ctx) {
        const MacPalette p = MacPalette::of(ctx.env());
        std::vector<kit::View> lines;
        for (const QList<int> &row : rows(int(chips.size()))) {
            std::vector<kit::View> cells;
            QString id;
            for (int i : row) {
                const Chip &chip = chips[i];
                cells.push_back(kit::hstack(kit::VAlign::Center, 7,
                                            {kit::symbol(chip.symbol).font(kit::Font::system(14)),
                                             kit::text(chip.title).font(kit::Font::system(13))})
                                    .tag(QStringLiteral("mac.flow.chip"))
                                    .id(QString::number(i)));
                // The row's id joins its positions, so the first full row is "0,1," and a lone
                // fifth chip's row is "4,".
                id += QString::number(i) + QLatin1Char(',');
            }
            lines.push_back(kit::hstack(kit::VAlign::Center, 22, std::move(cells)).tag(QStringLiteral("mac.flow.row")).id(id));
        }
        return kit::vstack(kit::HAlign::Center, 10, std::move(lines)).foreground(p.noteText());
    });
}
