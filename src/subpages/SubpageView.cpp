#include "subpages/SubpageView.h"

#include "page/IOSTextSize.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

QString SubpageView::title(Subpage page, const PageData &data)
{
    const StoreStrings &s = data.strings();
    switch (page) {
    case Subpage::versionHistory: return s.text(QStringLiteral("Versionsverlauf"), QStringLiteral("Version History"));
    case Subpage::privacy: return s.text(QStringLiteral("App-Datenschutz"), QStringLiteral("App Privacy"));
    case Subpage::reviews:
        return s.text(QStringLiteral("Bewertungen und Rezensionen"), QStringLiteral("Ratings & Reviews"));
    case Subpage::developer: break;
    }
    return data.seller();
}

kit::View SubpageView::view() const
{
    const SubpageView self = *this;
    return kit::component(QStringLiteral("SubpageView"), [self](kit::Context &ctx) {
        const bool dark = WidgetStyle::isDark(ctx.env());
        const IOSPalette palette = WidgetStyle::palette(ctx.env());
        const IOSTextSize size = PageEnvironment::iosTextSize(ctx.env());
        const QSizeF screen = self.metrics.screen();
        const double margin = self.metrics.margin();
        const auto back = self.onBack;

        const kit::View backButton =
            kit::hstack(kit::VAlign::Center, 4,
                        {kit::symbol(QStringLiteral("chevron.left")).font(kit::Font::system(20, kit::Weight::Semibold)),
                         kit::text(self.data.strings().text(QStringLiteral("Zurück"), QStringLiteral("Back")))
                             .font(size.font(IOSTextStyle::body))})
                .foreground(palette.linkBlue)
                .contentShape(kit::Shape::rectangle())
                .onTap([back] {
                    if (back)
                        back();
                })
                .tag(QStringLiteral("subpage.back"));
        const kit::View top = kit::hstack({backButton, kit::spacer()})
                                  .padding(kit::Edge::Horizontal, margin)
                                  .frame(std::nullopt, 44)
                                  .padding(kit::Edge::Top, self.metrics.topInset());
        const kit::View heading = kit::text(title(self.page, self.data))
                                      .font(size.font(IOSTextStyle::largeTitle, kit::Weight::Bold))
                                      .foreground(WidgetStyle::primary(dark))
                                      .frame(kit::FlexFrame{.maxWidth = kit::infinity, .alignment = kit::Alignment::leading()})
                                      .padding(kit::Edge::Horizontal, margin)
                                      .tag(QStringLiteral("subpage.title"));
        return kit::vstack(kit::HAlign::Leading, 8, {top, heading, kit::spacer()})
            .frame(screen.width(), screen.height(), kit::Alignment::top())
            .background(kit::color(dark ? QColor(Qt::black) : QColor(Qt::white)))
            .onKey([back](int key) {
                if (key != Qt::Key_Escape || !back)
                    return false;
                back();
                return true;
            })
            .tag(QStringLiteral("subpage"));
    });
}
