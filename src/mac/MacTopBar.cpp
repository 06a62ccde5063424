#include "mac/MacTopBar.h"

#include "mac/MacAppIcon.h"

kit::View MacTopBar::circle(const QString &symbol, const MacPalette &palette)
{
    return kit::symbol(symbol)
        .font(kit::Font::system(15, kit::Weight::Medium))
        .foreground(palette.barSymbol())
        .frame(34, 34)
        .background(kit::fill(kit::Shape::circle(), palette.circleFill()))
        .tag(QStringLiteral("mac.topBar.circle"));
}

kit::View MacTopBar::view() const
{
    const MacTopBar self = *this;
    return kit::component(QStringLiteral("MacTopBar"), [self](kit::Context &ctx) {
        const MacPalette p = MacPalette::of(ctx.env());
        std::vector<kit::View> layers;
        std::vector<kit::View> row{circle(QStringLiteral("chevron.left"), p), kit::spacer()};
        if (self.compact) {
            const PlatformAttributes *platform = self.data.platform();
            const bool isMac = self.data.choice().platformKey == QStringLiteral("osx");
            layers.push_back(kit::color(p.compactBarFill()).tag(QStringLiteral("mac.topBar.fill")));
            layers.push_back(kit::hstack(kit::VAlign::Center, 8,
                                         {MacAppIcon{platform ? platform->artwork : std::nullopt, 18, isMac}.view(),
                                          kit::text(self.data.product().attributes.name)
                                              .font(kit::Font::system(15, kit::Weight::Semibold))
                                              .foreground(p.secondary())
                                              .lineLimit(1)})
                                 .tag(QStringLiteral("mac.topBar.title")));
            row.push_back(kit::text(self.data.buttonTitle())
                              .font(kit::Font::system(15, kit::Weight::Bold))
                              .foreground(p.text())
                              .padding(kit::Edge::Horizontal, 16)
                              .frame(std::nullopt, 34)
                              .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), p.capsuleFill()))
                              .tag(QStringLiteral("mac.topBar.price")));
        }
        row.push_back(circle(QStringLiteral("square.and.arrow.up"), p));
        layers.push_back(kit::hstack(kit::VAlign::Center, 8, std::move(row)).padding(kit::Edge::Horizontal, 9));
        return kit::zstack(kit::Alignment::center(), std::move(layers))
            .frame(std::nullopt, height)
            .tag(self.compact ? QStringLiteral("mac.topBar.compact") : QStringLiteral("mac.topBar.full"));
    });
}
