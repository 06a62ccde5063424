#include "page/OtherAppRow.h"

#include "page/AppIconView.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

namespace {

constexpr double iconSize = 64;
constexpr double partSpacing = 12;
constexpr double buttonPadding = 18;
constexpr double buttonMinWidth = 74;
constexpr double buttonMinHeight = 30;
// A price never wraps: it shrinks to half its size, then is cut.
constexpr double capsuleMinimumScale = 0.5;
// The name and subtitle keep this much of the row: a long price shrinks
// before the name is cut down to its ellipsis.
constexpr double nameMinWidth = 72;

} // namespace

std::optional<RelatedItem::Attributes::Platform> OtherAppRow::platform(const RelatedItem &app)
{
    if (!app.attributes || !app.attributes->platformAttributes || app.attributes->platformAttributes->isEmpty())
        return std::nullopt;
    const auto &platforms = *app.attributes->platformAttributes;
    auto ios = platforms.constFind(QStringLiteral("ios"));
    if (ios != platforms.constEnd())
        return *ios;
    return platforms.constBegin().value();
}

QString OtherAppRow::priceLabel(const RelatedItem &app, const StoreStrings &strings)
{
    const QString get = strings.text(QStringLiteral("Laden"), QStringLiteral("Get"));
    const auto data = platform(app);
    if (!data || !data->offers)
        return get;
    return Offer::paidPrice(*data->offers).value_or(get);
}

kit::View OtherAppRow::view() const
{
    const OtherAppRow self = *this;
    return kit::component(QStringLiteral("OtherAppRow"), [self](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        const auto data = platform(self.app);
        const QString name = self.app.attributes && self.app.attributes->name ? *self.app.attributes->name : QString();

        std::vector<kit::View> lines;
        lines.push_back(kit::text(name).font(t.font(IOSTextStyle::body)).lineLimit(1).tag(QStringLiteral("otherapp.name")));
        if (data && data->subtitle)
            lines.push_back(kit::text(*data->subtitle)
                                .font(t.font(IOSTextStyle::footnote))
                                .foreground(palette.secondaryText)
                                .lineLimit(1)
                                .tag(QStringLiteral("otherapp.subtitle")));

        const kit::View button =
            kit::text(priceLabel(self.app, self.strings))
                .font(t.font(IOSTextStyle::subheadline, kit::Weight::Bold))
                .foreground(palette.linkBlue)
                .lineLimit(1)
                .minimumScaleFactor(capsuleMinimumScale)
                .padding(kit::Edge::Horizontal, buttonPadding)
                .frame(kit::FlexFrame{.minWidth = buttonMinWidth, .minHeight = buttonMinHeight})
                .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), palette.buttonFill))
                .tag(QStringLiteral("otherapp.button"))
                // The capsule keeps its label whole; name and subtitle give way first.
                .layoutPriority(1);

        const kit::View row =
            kit::hstack(kit::VAlign::Center, partSpacing,
                        {AppIconView{data ? data->artwork : std::nullopt, iconSize}.view().tag(QStringLiteral("otherapp.icon")),
                         kit::vstack(kit::HAlign::Leading, 2, std::move(lines))
                             .frame(kit::FlexFrame{.minWidth = nameMinWidth, .alignment = kit::Alignment::leading()}),
                         kit::spacer(8), button})
                .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                .frame(std::nullopt, height);
        if (self.last)
            return row.tag(QStringLiteral("otherapp.row"));
        const kit::View separator = kit::color(palette.separator)
                                        .frame(std::nullopt, 0.5)
                                        .tag(QStringLiteral("otherapp.separator"))
                                        .padding(kit::Edge::Leading, separatorInset);
        return row.overlay(separator, kit::Alignment::bottom()).tag(QStringLiteral("otherapp.row"));
    });
}
