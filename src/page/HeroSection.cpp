#include "page/HeroSection.h"

#include "page/AppIconView.h"

kit::View HeroSection::view(const PageScope &s) const
{
    std::vector<kit::View> texts{
        kit::text(name)
            .font(kit::Font::system(s.pointSize(IOSTextStyle::title2) + 1, kit::Weight::Medium))
            .lineLimit(3)
            .minimumScaleFactor(textMinimumScale)
            .fixedSize(kit::Axis::Vertical)
            .tag(QStringLiteral("heroName")),
    };
    if (subtitle)
        texts.push_back(kit::text(*subtitle)
                             .font(s.font(IOSTextStyle::subheadline))
                             .foreground(s.colors.secondaryText)
                             .lineLimit(2)
                             .minimumScaleFactor(textMinimumScale)
                             .tag(QStringLiteral("heroSubtitle")));
    // Name and subtitle take the lines they need whatever height the column
    // is offered; the column is as high as the icon or, with large text, as
    // high as its parts. The button stands at the column's foot: a hidden
    // copy holds its room below the texts, the drawn one is laid over the
    // column's bottom edge, wherever that ends.
    const kit::View button = kit::text(buttonTitle)
                                 .font(s.font(IOSTextStyle::subheadline, kit::Weight::Semibold))
                                 .foreground(QColor(Qt::white))
                                 .lineLimit(1)
                                 .minimumScaleFactor(capsuleMinimumScale)
                                 .padding(kit::Edge::Horizontal, buyPadding)
                                 .frame(kit::FlexFrame{.minWidth = buyMinWidth, .minHeight = buyMinHeight})
                                 .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.colors.linkBlue));
    const kit::View column =
        kit::vstack(kit::HAlign::Leading, 0,
                    {kit::vstack(kit::HAlign::Leading, 0, std::move(texts)).fixedSize(kit::Axis::Vertical), kit::spacer(8),
                     button.opacity(0).allowsHitTesting(false)})
            .frame(kit::FlexFrame{.minHeight = iconSize, .alignment = kit::Alignment::topLeading()})
            .overlay(button.tag(QStringLiteral("buyButton")), kit::Alignment::bottomLeading());

    return kit::hstack(kit::VAlign::Top, 16,
                       {AppIconView{icon, iconSize}.view().tag(QStringLiteral("heroIcon")),
                        column.tag(QStringLiteral("heroColumn")), kit::spacer()})
        // Its own height whatever the page offers: a taller offer would only
        // stretch the gap above the button.
        .fixedSize(kit::Axis::Vertical);
}
