/*
 * Draws one app row and works out how its name and price capsule share a narrow width. view picks
 * the platform data and price label, measures the texts with the environment's text engine, and
 * passes the least widths to share. The scale and capsule width that come back are then set as
 * lower limits on the views, so the layout can still give both parts more room. The static helpers
 * take all they need as arguments and keep no state.
 */
#include "page/OtherAppRow.h"

#include "page/AppIconView.h"
#include "page/PageEnvironment.h"
#include "page/WidgetStyle.h"

namespace {

// Icon size and partSpacing together make the 76 of separatorInset in the header (64 + 12). Change
// one of them and the separator no longer starts under the text.
constexpr double iconSize = 64;
constexpr double partSpacing = 12;
constexpr double buttonPadding = 18;
constexpr double buttonMinHeight = 30;
constexpr double spacerMinWidth = 8;
// A price never wraps: it shrinks to half its size, then is cut.
constexpr double capsuleMinimumScale = 0.5;
} // namespace

std::optional<RelatedItem::Attributes::Platform> OtherAppRow::platform(const RelatedItem &app)
{
    // Each level is optional, and the map may be present but empty. The test for empty also guards
    // the last line, where constBegin must point at a real entry.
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
    // This label is the fallback for every gap: no platform data, no offers, or offers for which
    // paidPrice finds no price.
    const QString get = strings.text(QStringLiteral("Laden"), QStringLiteral("Get"));
    const auto data = platform(app);
    if (!data || !data->offers)
        return get;
    return Offer::paidPrice(*data->offers).value_or(get);
}

double OtherAppRow::nameLeastWidth(const QString &name, const std::function<double(QStringView)> &width, bool oneLine)
{
    // Trimming comes first, since a leading space would otherwise make the first word empty. The
    // view points into name, so no text is copied.
    const QStringView whole = QStringView(name).trimmed();
    const qsizetype space = whole.indexOf(QLatin1Char(' '));
    // A single word has nothing after it to cut, so no ellipsis is counted. Take "Photo Editor"
    // with a first word 60 wide and an ellipsis of 14: one line needs 74, while two lines need
    // only the minimum of 72.
    if (space < 0)
        return std::max(nameMinWidth, width(whole));
    // On one line the first word is followed by the ellipsis that ends the cut name.
    return std::max(nameMinWidth, width(whole.left(space)) + (oneLine ? width(QStringLiteral("\u2026")) : 0));
}

OtherAppRow::Share OtherAppRow::share(double room, double name, double capsuleHalf)
{
    // Takes capsuleHalf to be at least capsuleMinWidth, which view ensures. The test for an empty
    // width also keeps the divisions below from dividing by zero. With room 200 and capsule 90, a
    // name of 100 fits unscaled.
    if (name <= 0 || name + capsuleHalf <= room)
        return {1, capsuleHalf};
    // The capsule keeps its half-size width and the name takes the rest. With room 200 and capsule
    // 90, a name of 140 gets 110 / 140, about 0.79, which is still above 0.75.
    if ((room - capsuleHalf) / name >= nameComfortScale)
        return {(room - capsuleHalf) / name, capsuleHalf};
    // The name is held at 0.75 and the capsule gives way. With room 200, a name of 150 takes 112.5
    // and leaves the capsule 87.5 instead of 90.
    if (room - nameComfortScale * name >= capsuleMinWidth)
        return {nameComfortScale, std::min(capsuleHalf, room - nameComfortScale * name)};
    // The capsule is at its minimum and the name shrinks again: with room 200, a name of 200 gets
    // 126 / 200 = 0.63. At 300 the result would be 0.42, so the floor of 0.5 applies and the two
    // together need more than the room.
    return {std::max(nameLeastScale, (room - capsuleMinWidth) / name), capsuleMinWidth};
}

kit::View OtherAppRow::view() const
{
    // The component's closure holds its own copy of the row, so it does not depend on this object
    // still being there when it runs.
    const OtherAppRow self = *this;
    return kit::component(QStringLiteral("OtherAppRow"), [self](kit::Context &context) {
        const IOSPalette palette = WidgetStyle::palette(context.env());
        const IOSTextSize t = PageEnvironment::iosTextSize(context.env());
        const kit::TextEngine &engine = context.env().engine();
        const auto data = platform(self.app);
        const QString name = self.app.attributes && self.app.attributes->name ? *self.app.attributes->name : QString();
        // Above the default text size a long name may take a second line.
        const bool oneLine = t.value() <= IOSTextSize::large;
        const kit::Font nameFont = t.font(IOSTextStyle::body);
        const kit::Font priceFont = t.font(IOSTextStyle::subheadline, kit::Weight::Bold);
        const QString price = priceLabel(self.app, self.strings);

        // The capsule shrinks its label down to half size before it is cut.
        const double capsuleHalf =
            std::max(capsuleMinWidth, engine.advance(price, priceFont, 0) * capsuleMinimumScale + 2 * buttonPadding + 1);
        // The name is measured in the font it is drawn with below; another font would make the
        // least width wrong.
        const double nameLeast = nameLeastWidth(
            name, [&engine, nameFont](QStringView text) { return engine.advance(text, nameFont, 0); }, oneLine);
        // Four parts in the stack have three gaps between them, so 64 + 3 * 12 + 8 = 108 comes off
        // the width. A row 353 wide leaves 245 to share. Without a known width nothing is computed
        // and the name is not allowed to shrink.
        const Share fit = self.width ? share(*self.width - iconSize - 3 * partSpacing - spacerMinWidth, nameLeast, capsuleHalf)
                                     : Share{1, capsuleHalf};

        std::vector<kit::View> lines;
        lines.push_back(kit::text(name)
                            .font(nameFont)
                            .lineLimit(oneLine ? 1 : 2)
                            .minimumScaleFactor(fit.nameScale)
                            .tag(QStringLiteral("otherapp.name")));
        if (data && data->subtitle)
            lines.push_back(kit::text(*data->subtitle)
                                .font(t.font(IOSTextStyle::footnote))
                                .foreground(palette.secondaryText)
                                .lineLimit(1)
                                .tag(QStringLiteral("otherapp.subtitle")));

        // The capsule's width is a minimum, so a long price may still widen it when there is room.
        // The background comes after the padding and frame so that it fills the whole capsule, not
        // just the label.
        const kit::View button = kit::text(price)
                                     .font(priceFont)
                                     .foreground(palette.linkBlue)
                                     .lineLimit(1)
                                     .minimumScaleFactor(capsuleMinimumScale)
                                     .padding(kit::Edge::Horizontal, buttonPadding)
                                     .frame(kit::FlexFrame{.minWidth = fit.capsuleWidth, .minHeight = buttonMinHeight})
                                     .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), palette.buttonFill))
                                     .tag(QStringLiteral("otherapp.button"));

        // The text column's least width is scaled by the same factor as the name, so it reserves
        // what the shrunken first word needs.
        const kit::View row =
            kit::hstack(kit::VAlign::Center, partSpacing,
                        {AppIconView{data ? data->artwork : std::nullopt, iconSize}.view().tag(QStringLiteral("otherapp.icon")),
                         kit::vstack(kit::HAlign::Leading, 2, std::move(lines))
                             .frame(kit::FlexFrame{.minWidth = nameLeast * fit.nameScale, .alignment = kit::Alignment::leading()})
                             // The name and subtitle are what the row is for: the capsule gives way first.
                             .layoutPriority(1),
                         kit::spacer(spacerMinWidth), button})
                .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                .frame(std::nullopt, height);
        if (self.last)
            return row.tag(QStringLiteral("otherapp.row"));
        // Laid over the row's bottom edge rather than stacked below it, so rows with and without a
        // separator have the same height.
        const kit::View separator = kit::color(palette.separator)
                                        .frame(std::nullopt, 0.5)
                                        .tag(QStringLiteral("otherapp.separator"))
                                        .padding(kit::Edge::Leading, separatorInset);
        return row.overlay(separator, kit::Alignment::bottom()).tag(QStringLiteral("otherapp.row"));
    });
}
