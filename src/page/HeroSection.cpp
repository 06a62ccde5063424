#include "page/HeroSection.h"

#include "page/AppIconView.h"

kit::View HeroSection::view(const PageScope &s) const
{
    std::vector<kit::View> column{
        kit::text(name)
            .font(kit::Font::system(s.pointSize(IOSTextStyle::title2) + 1, kit::Weight::Medium))
            .lineLimit(3)
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("heroName")),
    };
    if (subtitle)
        column.push_back(kit::text(*subtitle)
                             .font(s.font(IOSTextStyle::subheadline))
                             .foreground(s.colors.secondaryText)
                             .lineLimit(2)
                             .tag(QStringLiteral("heroSubtitle")));
    column.push_back(kit::spacer(8));
    column.push_back(kit::text(buttonTitle)
                         .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                         .foreground(QColor(Qt::white))
                         .padding(kit::Edge::Horizontal, buyPadding)
                         .frame(kit::FlexFrame{.minWidth = buyMinWidth, .minHeight = buyMinHeight})
                         .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.colors.linkBlue))
                         .tag(QStringLiteral("buyButton")));

    return kit::hstack(kit::VAlign::Top, 16,
                       {AppIconView{icon, iconSize}.view().tag(QStringLiteral("heroIcon")),
                        kit::vstack(kit::HAlign::Leading, 0, std::move(column))
                            .frame(std::nullopt, iconSize, kit::Alignment::topLeading())
                            .tag(QStringLiteral("heroColumn")),
                        kit::spacer()});
}
