/*
 * Builds a plain hull from the model's fallback bezel when given a screen and its portrait size.
 * canvas() and screenFrame() read the same insets, so the screen and the shell around it stay in
 * step; body() draws the shell first and the screen over it.
 */
#include "frames/FallbackFrame.h"

#include "kit/Shape.h"

QSizeF FallbackFrame::canvas() const
{
    const EdgeInsetsF &b = config.model.fallback.bezel;
    return {b.left + screenSize.width() + b.right, b.top + screenSize.height() + b.bottom};
}

QRectF FallbackFrame::screenFrame() const
{
    const EdgeInsetsF &b = config.model.fallback.bezel;
    return {QPointF(b.left, b.top), screenSize};
}

kit::View FallbackFrame::body() const
{
    const QSizeF size = canvas();
    const QRectF place = screenFrame();
    const kit::Shape outline = kit::Shape::roundedRectangle(config.model.fallback.outerRadius, kit::CornerStyle::Continuous);
    const kit::View shell = kit::fill(outline, QColor::fromRgbF(0.12, 0.12, 0.12))
                                .overlay(kit::stroke(outline, QColor::fromRgbF(0.35, 0.35, 0.35), 2))
                                .shadow(QColor::fromRgbF(0, 0, 0, 0.25), 20, 0, 10)
                                .frame(size.width(), size.height())
                                .tag(QStringLiteral("fallbackBody"));
    // The offset from the top-left corner respects unequal insets: with 20 above and 60 below, the
    // screen starts at y 20, where centring would put it at 40.
    const kit::View screenPlace =
        screen.frame(place.width(), place.height()).offset(place.x(), place.y()).tag(QStringLiteral("screenPlace"));
    return kit::zstack(kit::Alignment::topLeading(), {shell, screenPlace})
        .frame(size.width(), size.height(), kit::Alignment::topLeading());
}
