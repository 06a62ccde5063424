#include "ipad/IPadPageContent.h"

#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

kit::View IPadPageContent::view() const
{
    const IPadPageContent self = *this;
    return kit::component(QStringLiteral("IPadPageContent"), [self](kit::Context &ctx) {
        const bool dark = WidgetStyle::isDark(ctx.env());
        const IOSTextSize size = PageEnvironment::iosTextSize(ctx.env());
        const QSizeF screen = self.metrics.screen();
        return kit::text(self.data.product().attributes.name)
            .font(size.font(IOSTextStyle::largeTitle, kit::Weight::Bold))
            .foreground(WidgetStyle::primary(dark))
            .tag(QStringLiteral("ipad.title"))
            .frame(kit::FlexFrame{.maxWidth = kit::infinity, .alignment = kit::Alignment::leading()})
            .padding(kit::Edge::Horizontal, self.metrics.margin())
            .padding(kit::Edge::Top, self.metrics.heroTop())
            .frame(screen.width(), screen.height(), kit::Alignment::top())
            .tag(QStringLiteral("ipad.content"));
    });
}
