/*
 * Stacks a hull, a finished screen and the side buttons into one view. body() first has
 * ChromeLayout::make work out the frames, then pushes layers back to front, so the push order is
 * the stacking order. Those frames are canvas coordinates, and placed() turns each into a size
 * plus an offset, which holds only while the stack and its outer frame stay aligned top-leading.
 */
#include "frames/ChromeFrame.h"

#include "frames/ChromeLayout.h"
#include "frames/DeviceImageView.h"
#include "frames/NineSlice.h"

namespace {

// The drop shadow every drawn hull body casts.
kit::View withBodyShadow(const kit::View &body)
{
    return body.shadow(QColor::fromRgbF(0, 0, 0, 0.25), 20, 0, 10);
}

kit::View placed(const kit::View &view, const QRectF &frame)
{
    return view.frame(frame.width(), frame.height()).offset(frame.x(), frame.y());
}

// The hull body: the composite picture where the layout found it fits, else the pieces.
kit::View housing(const ChromeSpec &chrome, const ChromeLayout &layout)
{
    const QSizeF size = layout.body.size();
    // The flag is true only when chrome.composite holds a value, because compositeFits() tests
    // that first; the dereference relies on it.
    if (layout.composite)
        return deviceImage(*chrome.composite).frame(size.width(), size.height());
    return NineSlice{chrome.pieces, size}.body();
}

} // namespace

kit::View ChromeFrame::body() const
{
    const ChromeLayout layout = ChromeLayout::make(chrome, screenSize);
    auto button = [&](const ChromeLayout::Button &b) {
        // The tag carries the index into chrome.inputs, so it stays the same although the two
        // loops below split the list by onTop.
        return placed(deviceImage(chrome.inputs.at(b.index).image), b.frame).tag(QStringLiteral("button%1").arg(b.index));
    };
    std::vector<kit::View> layers;
    for (const ChromeLayout::Button &b : layout.buttons) {
        if (!b.onTop)
            layers.push_back(button(b));
    }
    layers.push_back(placed(withBodyShadow(housing(chrome, layout)), layout.body).tag(QStringLiteral("housing")));
    layers.push_back(placed(screen, layout.screen).tag(QStringLiteral("screenPlace")));
    for (const ChromeLayout::Button &b : layout.buttons) {
        if (b.onTop)
            layers.push_back(button(b));
    }
    return kit::zstack(kit::Alignment::topLeading(), std::move(layers))
        .frame(layout.canvas.width(), layout.canvas.height(), kit::Alignment::topLeading());
}
