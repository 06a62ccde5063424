/*
 * Subtracts paddings and gap from the page's width: 1000 gives 920 in full and 450 for each half.
 */
#include "mac/MacMeasures.h"

#include "page/WidgetStyle.h"

double MacMeasures::contentWidth(double pageWidth)
{
    return WidgetStyle::sane(pageWidth - 2 * sidePadding);
}

double MacMeasures::halfWidth(double pageWidth)
{
    return WidgetStyle::sane((pageWidth - 2 * sidePadding - columnGap) / 2);
}
