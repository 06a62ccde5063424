/*
 * Collects whichever of title and text is present in a leading column, then sets the optional
 * trailing text beside that column.
 */
#include "iphone/DetailLineView.h"

kit::View DetailLineView::view(const PageScope &s) const
{
    const kit::Font subheadline = s.font(IOSTextStyle::subheadline);
    std::vector<kit::View> column;
    if (line.title)
        column.push_back(kit::text(*line.title)
                             .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                             .foreground(s.colors.primaryText)
                             .fixedSize(kit::Axis::Vertical)
                             .tag(QStringLiteral("detail.title")));
    // Without a title the text is the line's main content and takes the primary colour; under a
    // title it steps back to the secondary one.
    if (!line.text.isEmpty())
        column.push_back(kit::text(line.text)
                             .font(subheadline)
                             .foreground(line.title ? s.colors.secondaryText : s.colors.primaryText)
                             .fixedSize(kit::Axis::Vertical)
                             .tag(QStringLiteral("detail.text")));
    std::vector<kit::View> row{kit::vstack(kit::HAlign::Leading, 3, std::move(column))};
    if (line.trailing) {
        // The spacer keeps a gap of 12 between a long column and the trailing text.
        row.push_back(kit::spacer(12));
        row.push_back(kit::text(*line.trailing)
                          .font(subheadline)
                          .foreground(s.colors.secondaryText)
                          .tag(QStringLiteral("detail.trailing")));
    }
    // Aligning on the first baseline keeps the trailing text level with the column's top line when
    // the column wraps.
    return kit::hstack(kit::VAlign::FirstTextBaseline, std::nullopt, std::move(row)).tag(QStringLiteral("detail.line"));
}
