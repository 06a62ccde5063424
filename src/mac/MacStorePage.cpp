#include "mac/MacStorePage.h"

#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

kit::View MacStorePage::view() const
{
    const MacStorePage self = *this;
    return kit::component(QStringLiteral("MacStorePage"), [self](kit::Context &ctx) {
        const bool dark = WidgetStyle::isDark(ctx.env());
        const IOSPalette palette = WidgetStyle::palette(ctx.env());
        const QSizeF screen = self.choice.config.screen();
        const kit::View sidebar = kit::color(palette.cardFill)
                                      .frame(sidebarWidth, std::nullopt)
                                      .frame(kit::FlexFrame{.maxHeight = kit::infinity})
                                      .tag(QStringLiteral("mac.sidebar"));
        const kit::View title = kit::text(self.product.attributes.name)
                                    .font(kit::Font::system(26, kit::Weight::Bold))
                                    .foreground(WidgetStyle::primary(dark))
                                    .padding(40)
                                    .frame(kit::FlexFrame{.maxWidth = kit::infinity,
                                                          .alignment = kit::Alignment::topLeading()})
                                    .tag(QStringLiteral("mac.title"));
        kit::View page = kit::hstack(kit::VAlign::Top, 0, {sidebar, title})
                             .background(kit::color(dark ? QColor(Qt::black) : QColor(Qt::white)));
        if (self.fullLength)
            return PageEnvironment::withStaticRendering(
                page.frame(screen.width(), screen.height(), kit::Alignment::top()).tag(QStringLiteral("mac.page")), true);
        return page.frame(screen.width(), screen.height(), kit::Alignment::top()).tag(QStringLiteral("mac.page"));
    });
}
