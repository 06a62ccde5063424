/*
 * Draws remote artwork cropped to a rounded square and outlines it. One shape serves both clip and
 * outline, so they always match, and its radius grows with the edge: 64 points give about 14.3.
 */
#include "page/AppIconView.h"

#include "page/RemoteImage.h"
#include "page/WidgetStyle.h"

kit::View AppIconView::view() const
{
    const std::optional<Artwork> art = artwork;
    const double edge = WidgetStyle::sane(size);
    return kit::component(QStringLiteral("AppIconView"), [art, edge](kit::Context &context) {
        const kit::Shape shape = kit::Shape::roundedRectangle(cornerRadius(edge), kit::CornerStyle::Continuous);
        return RemoteImage(art, edge, kit::ContentMode::Fill, QStringLiteral("jpg"))
            .view()
            .frame(edge, edge)
            .clipShape(shape)
            .overlay(kit::stroke(shape, WidgetStyle::palette(context.env()).separator, 0.5));
    });
}
