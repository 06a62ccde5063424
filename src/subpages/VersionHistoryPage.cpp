/*
 * Turns the catalog's version list into plain rows first and then draws one item per row. Deciding
 * what a row holds is left to rows(), which needs no view or environment, so the drawing code only
 * checks which optional parts are set. The width given to the folded notes and the padding round
 * the list both come from the same metrics and have to agree.
 */
#include "subpages/VersionHistoryPage.h"

#include "page/ClampedText.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

#include <algorithm>

QList<VersionHistoryPage::Row> VersionHistoryPage::rows(const PageData &data)
{
    QList<Row> rows;
    const PlatformAttributes *platform = data.platform();
    // Without a platform or a history the result is an empty list, and the page draws as an empty
    // stack.
    if (!platform || !platform->versionHistory)
        return rows;
    const QList<VersionInfo> &history = *platform->versionHistory;
    for (qsizetype i = 0; i < history.size(); ++i) {
        const VersionInfo &entry = history[i];
        Row row;
        row.version = entry.versionDisplay.value_or(QString());
        if (const std::optional<QDateTime> date = entry.date())
            row.date = data.strings().relative(*date);
        // Empty notes count as missing, so the row gets no blank line with its spacing of 6.
        if (entry.releaseNotes && !entry.releaseNotes->isEmpty())
            row.notes = entry.releaseNotes;
        // Of three entries, the first two get a line; a single entry gets none.
        row.separator = i + 1 < history.size();
        rows.append(row);
    }
    return rows;
}

double VersionHistoryPage::notesWidth(const PageMetrics &metrics)
{
    // Subtracts the same margin that view() pads on both sides, so change the two together.
    // Margins wider than the page would give a negative width, which becomes 0.
    return std::max(0.0, metrics.width() - 2 * metrics.margin());
}

kit::View VersionHistoryPage::view() const
{
    const VersionHistoryPage self = *this;
    return kit::component(QStringLiteral("VersionHistoryPage"), [self](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        const QString more = self.data.strings().text(QStringLiteral("Mehr"), QStringLiteral("more"));
        const QList<Row> rows = VersionHistoryPage::rows(self.data);

        std::vector<kit::View> items;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const Row &row = rows[i];
            // The spacer pushes the date to the trailing edge.
            std::vector<kit::View> header{
                kit::text(row.version).font(t.font(IOSTextStyle::headline)).tag(QStringLiteral("version.number")), kit::spacer()};
            if (row.date)
                header.push_back(kit::text(*row.date)
                                     .font(t.font(IOSTextStyle::subheadline))
                                     .foreground(palette.secondaryText)
                                     .tag(QStringLiteral("version.date")));
            std::vector<kit::View> lines{kit::hstack(kit::VAlign::FirstTextBaseline, std::nullopt, std::move(header))};
            if (row.notes)
                lines.push_back(ClampedText{*row.notes, int(noteLines), more, t.pointSize(IOSTextStyle::subheadline),
                                            notesWidth(self.metrics)}
                                    .view()
                                    .tag(QStringLiteral("version.notes")));
            kit::View item =
                kit::vstack(kit::HAlign::Leading, rowSpacing, std::move(lines)).padding(kit::Edge::Vertical, rowPadding);
            // Drawn as an overlay, the line adds no height to the row. Bottom alignment puts it
            // just inside the edge, and the shift by half its width centres it there.
            if (row.separator) {
                // Centred on the row's bottom edge.
                const kit::View line = kit::color(palette.separator)
                                           .frame(std::nullopt, hairlineWidth)
                                           .offset(0, hairlineWidth / 2)
                                           .tag(QStringLiteral("version.separator"));
                item = item.overlay(line, kit::Alignment::bottom());
            }
            // The id is the position, so an entry added at the front takes over id 0 and moves the
            // others on by one.
            items.push_back(item.tag(QStringLiteral("version.row.%1").arg(i)).id(QString::number(i)));
        }
        return kit::vstack(kit::HAlign::Leading, 0, std::move(items)).padding(kit::Edge::Horizontal, self.metrics.margin());
    });
}
