#include "page/SectionTitle.h"

kit::View SectionTitle::view(const PageScope &s) const
{
    std::vector<kit::View> items{kit::text(title).font(s.font(IOSTextStyle::title2, kit::Weight::Bold)).lineLimit(2)};
    if (chevron)
        items.push_back(kit::symbol(QStringLiteral("chevron.right"))
                            .font(kit::Font::system(s.pointSize(IOSTextStyle::title2) * 0.82, kit::Weight::Semibold))
                            .foreground(s.colors.secondaryText)
                            .tag(QStringLiteral("chevron.") + title));
    kit::View row = s.inMargins(kit::hstack(kit::VAlign::Center, 6, std::move(items)));
    if (open) {
        const auto tap = open;
        row = row.contentShape(kit::Shape::rectangle()).onTap([tap] { tap(); }).pointingHand(true);
    }
    return row;
}
