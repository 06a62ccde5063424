/*
 * Computes the frames of a hull's parts in one coordinate system with its origin at the canvas's
 * top-left corner. make() works outwards from the screen size: the bezel gives the body, the
 * padding gives the canvas, and these sizes then feed compositeFits() and buttonOrigin().
 */
#include "frames/ChromeLayout.h"

#include <cmath>

ChromeLayout ChromeLayout::make(const ChromeSpec &chrome, QSizeF screenSize)
{
    const EdgeInsetsF &b = chrome.bezel;
    const EdgeInsetsF &d = chrome.devicePadding;
    ChromeLayout layout;
    const QSizeF body(b.left + screenSize.width() + b.right, b.top + screenSize.height() + b.bottom);
    layout.body = QRectF(QPointF(d.left, d.top), body);
    layout.canvas = QSizeF(d.left + body.width() + d.right, d.top + body.height() + d.bottom);
    layout.screen = QRectF(QPointF(d.left + b.left, d.top + b.top), screenSize);
    layout.composite = compositeFits(chrome.composite, body);
    for (int i = 0; i < chrome.inputs.size(); ++i) {
        const ChromeSpec::Input &input = chrome.inputs.at(i);
        const QPointF origin = buttonOrigin(input, body, layout.body.topLeft(), layout.canvas);
        layout.buttons.append(Button{i, QRectF(origin, input.image.size), input.onTop});
    }
    return layout;
}

bool ChromeLayout::compositeFits(const std::optional<DeviceImage> &composite, QSizeF body)
{
    // An absent composite gives false. For a body 400 wide, a picture 400.9 wide still fits and
    // one 401 wide does not.
    return composite && std::abs(composite->size.width() - body.width()) < 1
           && std::abs(composite->size.height() - body.height()) < 1;
}

QPointF ChromeLayout::buttonOrigin(const ChromeSpec::Input &input, QSizeF body, QPointF origin, QSizeF canvas)
{
    const double w = input.image.size.width();
    const double dx = input.offset.x();
    const double dy = input.offset.y();
    // Along the top and bottom sides the alignment places x within the body.
    auto aligned = [&] {
        // With the body at x 20 and 400 wide, a button 60 wide and dx -10, trailing gives 350,
        // center 180 and leading 10.
        if (input.align == QLatin1String("trailing"))
            return origin.x() + body.width() - w + dx;
        if (input.align == QLatin1String("center"))
            return origin.x() + (body.width() - w) / 2 + dx;
        return origin.x() + dx;
    };
    // dx is added here too, so a negative offset moves the button inwards: canvas 440, width 10
    // and dx -5 give x 425.
    if (input.anchor == QLatin1String("right"))
        return {canvas.width() - w + dx, origin.y() + dy};
    if (input.anchor == QLatin1String("top"))
        return {aligned(), dy};
    if (input.anchor == QLatin1String("bottom"))
        return {aligned(), origin.y() + body.height() + dy};
    return {dx, origin.y() + dy};
}
