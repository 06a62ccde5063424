/*
 * Gives page sections their common side margin and builds the paragraph of note and link, which
 * callers can pass on to inMargins for placement.
 */
#include "page/PageScope.h"

kit::View PageScope::inMargins(const kit::View &view, double spaceAbove) const
{
    kit::View inset = view.padding(kit::Edge::Horizontal, margin);
    // With 0 or a negative space the view gets no top padding at all.
    if (spaceAbove > 0)
        inset = inset.padding(kit::Edge::Top, spaceAbove);
    return inset;
}

kit::View PageScope::noteWithLink(const QString &note, const QString &link) const
{
    return kit::text({kit::TextRun{note, std::nullopt, colors.secondaryText}, kit::TextRun{link, std::nullopt, colors.linkBlue}})
        .font(font(IOSTextStyle::subheadline))
        .fixedSize(kit::Axis::Vertical);
}
