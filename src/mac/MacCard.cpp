/*
 * Applies padding, then a fixed frame, then the fill, an order that keeps the insets inside the
 * 212-point height and puts the fill behind the whole card.
 */
#include "mac/MacCard.h"

#include "page/WidgetStyle.h"

namespace MacCard {

kit::View framed(kit::View content, double width, const MacPalette &palette)
{
    const QColor fill = palette.cardFill();
    return content.padding(kit::Insets{verticalInset, sideInset, verticalInset, sideInset})
        .frame(WidgetStyle::sane(width), height, kit::Alignment::topLeading())
        .background(kit::fill(kit::Shape::roundedRectangle(radius, kit::CornerStyle::Continuous), fill))
        .environment([fill](kit::Environment &e) { e.textBackground = fill; });
}

} // namespace MacCard
