/*
 * Builds the card inside a component because its palette comes from the environment, which is at
 * hand only when the component's closure runs. The text passes through note() before it is
 * clamped, and MacCard supplies both the frame and the text width that fits it.
 */
#include "mac/MacEditorialCard.h"

#include "mac/MacCard.h"
#include "mac/MacPalette.h"
#include "page/ClampedText.h"

QString MacEditorialCard::note(const QString &text)
{
    // QString::replace works in place, so it runs on a copy and the caller's string stays as it
    // was.
    QString out = text;
    return out.replace(QStringLiteral("&#xa0;"), QString(QChar(0x00A0)));
}

kit::View MacEditorialCard::view() const
{
    // The closure keeps its own copy of the card and so does not depend on how long this object
    // lives.
    const MacEditorialCard self = *this;
    return kit::component(QStringLiteral("MacEditorialCard"), [self](kit::Context &ctx) {
        const MacPalette p = MacPalette::of(ctx.env());
        const auto laurel = [](const QString &symbol) {
            return kit::symbol(symbol).font(kit::Font::system(34)).tag(QStringLiteral("mac.editorial.laurel"));
        };
        const kit::View badge = kit::hstack(kit::VAlign::Center, 6,
                                            {laurel(QStringLiteral("laurel.leading")),
                                             kit::text(self.title)
                                                 .font(kit::Font::system(19, kit::Weight::Semibold))
                                                 .tag(QStringLiteral("mac.editorial.title")),
                                             laurel(QStringLiteral("laurel.trailing"))})
                                    .foreground(p.secondary())
                                    .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                                    .tag(QStringLiteral("mac.editorial.badge"));
        // The clamping width leaves out both side insets: a card 400 wide gives its text 400 - 2 ×
        // 22 = 356.
        const kit::View note =
            ClampedText{MacEditorialCard::note(self.text), 6, self.strings.text(QStringLiteral("Mehr"), QStringLiteral("more")),
                        13, MacCard::textWidth(self.width)}
                .view()
                .tag(QStringLiteral("mac.editorial.text"));
        return MacCard::framed(kit::vstack(kit::HAlign::Leading, 16, {badge, note}), self.width, p)
            .tag(QStringLiteral("mac.editorial"));
    });
}
