/*
 * Wraps a row in a scroll view, or in a clipped frame when the page is rendered as a still.
 */
#include "page/HorizontalStrip.h"

#include "page/PageEnvironment.h"

#include <limits>

kit::View horizontalStrip(const kit::View &content)
{
    return kit::component(QStringLiteral("HorizontalStrip"), [content](kit::Context &context) {
        if (!PageEnvironment::staticRendering(context.env()))
            return kit::scrollView(kit::Axis::Horizontal, content);
        // Zero to unlimited: exactly the offered width, whatever the row needs.
        kit::FlexFrame fullWidth;
        fullWidth.minWidth = 0;
        fullWidth.maxWidth = std::numeric_limits<double>::infinity();
        fullWidth.alignment = kit::Alignment::leading();
        // The order matters: the row first takes its natural width, then the frame narrows to the
        // offer, then the overhang is cut.
        return content.fixedSize(kit::Axis::Horizontal).frame(fullWidth).clipped();
    });
}
