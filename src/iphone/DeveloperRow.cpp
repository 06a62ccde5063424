/*
 * Lays out the two-line label, a spacer and the chevron inside the page margins, and adds the tap
 * handling last, around the finished row.
 */
#include "iphone/DeveloperRow.h"

kit::View DeveloperRow::view(const PageScope &s) const
{
    kit::View row = s.inMargins(
        kit::hstack(kit::VAlign::Center, std::nullopt,
                    {kit::vstack(kit::HAlign::Leading, 2,
                                 {kit::text(developer).font(s.font(IOSTextStyle::subheadline)).foreground(s.colors.linkBlue),
                                  kit::text(strings.text(QStringLiteral("Entwicklungsteam"), QStringLiteral("Developer")))
                                      .font(s.font(IOSTextStyle::subheadline))
                                      .foreground(s.colors.secondaryText)}),
                     kit::spacer(),
                     kit::symbol(QStringLiteral("chevron.right"))
                         .font(kit::Font::system(s.pointSize(IOSTextStyle::body) * 1.15))
                         .foreground(s.colors.secondaryText)}));
    // An empty function marks a still page: the row looks the same but gets neither a tap handler
    // nor a pointing hand.
    if (open) {
        const auto tap = open;
        row = row.contentShape(kit::Shape::rectangle()).onTap([tap] { tap(); }).pointingHand(true);
    }
    return row;
}
