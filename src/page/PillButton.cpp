#include "page/PillButton.h"

kit::View PillButton::view(const PageScope &s) const
{
    return kit::hstack(kit::VAlign::Center, std::nullopt,
                       {kit::symbol(symbol).font(
                            kit::Font::system(s.pointSize(IOSTextStyle::headline) * 0.82, kit::Weight::Semibold)),
                        kit::text(title).font(s.font(IOSTextStyle::headline))})
        .lineLimit(1)
        .minimumScaleFactor(minimumScale)
        .frame(kit::FlexFrame{.maxWidth = kit::infinity, .minHeight = minHeight})
        .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.colors.cardFill))
        .tag(QStringLiteral("pill"));
}
