/*
 * Builds one row of the developer page as a component that reads palette and text sizes from the
 * environment. The texts are collected first, since the subtitle is optional, and then placed
 * between icon and capsule; the separator is laid over the finished row and adds nothing to its
 * height.
 */
#include "subpages/DeveloperAppRow.h"

#include "page/AppIconView.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

kit::View DeveloperAppRow::view() const
{
    const DeveloperAppRow self = *this;
    return kit::component(QStringLiteral("DeveloperAppRow"), [self](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());

        std::vector<kit::View> texts{
            kit::text(self.app.name).font(t.font(IOSTextStyle::body)).lineLimit(2).tag(QStringLiteral("devapp.name"))};
        if (self.app.subtitle)
            texts.push_back(kit::text(*self.app.subtitle)
                                .font(t.font(IOSTextStyle::footnote))
                                .foreground(palette.secondaryText)
                                .lineLimit(1)
                                .tag(QStringLiteral("devapp.subtitle")));
        const QString label = self.app.price.value_or(self.strings.text(QStringLiteral("Laden"), QStringLiteral("Get")));
        // Padding comes before the minimum width, so it counts towards it: a label 30 points wide
        // makes 30 + 2 * 18 = 66 and is widened to 74, while one of 50 points makes 86 and stays
        // so.
        const kit::View capsule =
            kit::text(label)
                .font(t.font(IOSTextStyle::subheadline, kit::Weight::Bold))
                .foreground(palette.linkBlue)
                .padding(kit::Edge::Horizontal, capsulePadding)
                .frame(kit::FlexFrame{.minWidth = capsuleMinWidth, .minHeight = capsuleMinHeight})
                .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), palette.buttonFill))
                .tag(QStringLiteral("devapp.capsule"));

        kit::View row = kit::hstack(kit::VAlign::Center, 12,
                                    {AppIconView{self.app.artwork, iconSize}.view().tag(QStringLiteral("devapp.icon")),
                                     kit::vstack(kit::HAlign::Leading, 2, std::move(texts)), kit::spacer(8), capsule})
                            .frame(std::nullopt, height);
        // The inset of 76 is the icon's 64 plus the stack's spacing of 12, where the texts start.
        // It is applied after the hairline's frame, so it shifts the line and leaves its thickness
        // alone.
        if (!self.last)
            row = row.overlay(kit::color(palette.separator)
                                  .frame(std::nullopt, hairlineWidth)
                                  .tag(QStringLiteral("devapp.separator"))
                                  .padding(kit::Edge::Leading, separatorInset),
                              kit::Alignment::bottom());
        return row;
    });
}
