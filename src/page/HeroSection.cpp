#include "page/HeroSection.h"

#include "page/AppIconView.h"

#include "kit/layout/FirstFitting.h"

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
    const kit::View button = buyCapsule(buttonTitle, s.font(IOSTextStyle::subheadline, kit::Weight::Semibold), s.colors.linkBlue);
    // The button ends level with the icon while name, subtitle and button
    // fit beside it, however little room that leaves above the button;
    // taller texts take it below them, the gap kept, to the column's foot.
    const kit::View textStack = kit::vstack(kit::HAlign::Leading, 0, std::move(texts));
    const QString tag = QStringLiteral("buyButton");
    const kit::View column = kit::firstFitting(iconSize, {columnWithButton(textStack, 0, button, tag, iconSize),
                                                          columnWithButton(textStack, buttonGap, button, tag, iconSize)});

    return kit::hstack(kit::VAlign::Top, 16,
                       {AppIconView{icon, iconSize}.view().tag(QStringLiteral("heroIcon")),
                        column.tag(QStringLiteral("heroColumn")), kit::spacer()})
        // Its own height whatever the page offers: a taller offer would only
        // stretch the gap above the button.
        .fixedSize(kit::Axis::Vertical);
}

kit::View HeroSection::buyCapsule(const QString &title, const kit::Font &font, const QColor &fill)
{
    return kit::text(title)
        .font(font)
        .foreground(QColor(Qt::white))
        .lineLimit(1)
        .minimumScaleFactor(capsuleMinimumScale)
        .padding(kit::Edge::Horizontal, buyPadding)
        .frame(kit::FlexFrame{.minWidth = buyMinWidth, .minHeight = buyMinHeight})
        .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), fill));
}

kit::View HeroSection::columnWithButton(const kit::View &texts, double gap, const kit::View &button, const QString &buttonTag,
                                        double minHeight)
{
    // The texts take the lines they need whatever height the column is
    // offered; the column is minHeight high or, with large text, as high as
    // its parts. A hidden copy of the button holds its room below the texts;
    // the drawn one is laid over the column's bottom edge, wherever that ends.
    return kit::vstack(kit::HAlign::Leading, 0,
                       {texts.fixedSize(kit::Axis::Vertical), kit::spacer(gap), button.opacity(0).allowsHitTesting(false)})
        .frame(kit::FlexFrame{.minHeight = minHeight, .alignment = kit::Alignment::topLeading()})
        .overlay(button.tag(buttonTag), kit::Alignment::bottomLeading());
}
