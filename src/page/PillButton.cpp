/*
 * Draws capsule buttons and decides how a group of them fits a given width. The labels are
 * measured first, pairScale turns the widths into one common scale, and that scale is set on
 * copies of the buttons before they are drawn. Measuring needs the text engine of the context, so
 * both row functions do their work inside a component.
 */
#include "page/PillButton.h"

#include "kit/text/SymbolTable.h"

#include <algorithm>

kit::View PillButton::view(const PageScope &s) const
{
    // A shared scale is applied to the fonts here, and the minimum scale factor is then 1, so no
    // button shrinks further and neighbours stay alike. Without it the label starts at full size
    // and may shrink by itself.
    const double scale = sharedScale.value_or(1);
    const double headline = s.pointSize(IOSTextStyle::headline) * scale;
    // The side padding lies inside the widened frame, so the label keeps its distance from the
    // capsule's ends however narrow the button is.
    return kit::hstack(kit::VAlign::Center, symbolSpacing,
                       {kit::symbol(symbol).font(kit::Font::system(headline * symbolRelativeSize, kit::Weight::Semibold)),
                        kit::text(title).font(s.font(IOSTextStyle::headline).scaled(scale))})
        .lineLimit(1)
        .minimumScaleFactor(sharedScale ? 1 : leastScale.value_or(minimumScale))
        .padding(kit::Edge::Horizontal, sidePadding)
        .frame(kit::FlexFrame{.maxWidth = kit::infinity, .minHeight = height})
        .background(kit::fill(kit::Shape::capsule(kit::CornerStyle::Continuous), s.colors.cardFill))
        .tag(QStringLiteral("pill"));
}

double PillButton::labelWidth(const kit::TextEngine &engine, const kit::Font &font) const
{
    const kit::SymbolGlyph *glyph = kit::findSymbol(symbol);
    // The glyph's width is relative to the font size. A symbol that is not found counts as 0 wide.
    const double symbolWidth = glyph ? glyph->width * font.size * symbolRelativeSize : 0;
    return symbolWidth + engine.advance(title, font, 0);
}

double PillButton::pairScale(const std::vector<double> &labelWidths, double room, double spacing)
{
    if (labelWidths.empty())
        return 1;
    // Example: labels of 150 and 100 in a room of 360 with a spacing of 12. Each button gets 174,
    // of which 138 remain after two paddings of 14 and the gap of 8. The first label needs 0.92,
    // the second would fit at 1.38, so both get 0.92.
    const double each = (room - spacing * double(labelWidths.size() - 1)) / double(labelWidths.size());
    const double inside = each - 2 * sidePadding - symbolSpacing;
    double scale = 1;
    for (double width : labelWidths) {
        // A label without width fits at any scale, and skipping it avoids a division by zero.
        if (width > 0)
            scale = std::min(scale, inside / width);
    }
    // In a very small room the scale can even be negative; the clamp raises it to minimumScale.
    return std::clamp(scale, minimumScale, 1.0);
}

namespace {

// The one label scale the buttons share side by side in `room` (see pairScale).
double sharedScaleOf(const std::vector<PillButton> &buttons, double room, double spacing, const PageScope &s,
                     const kit::TextEngine &engine)
{
    const kit::Font font = s.font(IOSTextStyle::headline);
    std::vector<double> widths;
    // Measured at the unscaled headline font, because the resulting scale is applied to that same
    // font in view.
    for (const PillButton &button : buttons)
        widths.push_back(button.labelWidth(engine, font));
    return PillButton::pairScale(widths, room, spacing);
}

// The buttons side by side, their labels at `scale`.
kit::View sideBySide(const std::vector<PillButton> &buttons, double scale, double spacing, const PageScope &s)
{
    std::vector<kit::View> views;
    // A copy on purpose: the scale is set on it and the caller's button stays as it was.
    for (PillButton button : buttons) {
        button.sharedScale = scale;
        views.push_back(button.view(s));
    }
    return kit::hstack(kit::VAlign::Center, spacing, std::move(views));
}

} // namespace

kit::View pillRow(const std::vector<PillButton> &buttons, double room, double spacing, const PageScope &s)
{
    // Everything is captured by value, so the component does not depend on the caller's variables
    // when it is evaluated.
    return kit::component(QStringLiteral("PillRow"), [buttons, room, spacing, s](kit::Context &context) {
        return sideBySide(buttons, sharedScaleOf(buttons, room, spacing, s, context.env().engine()), spacing, s);
    });
}

kit::View pillRowOrStack(const std::vector<PillButton> &buttons, double room, double spacing, const PageScope &s)
{
    return kit::component(QStringLiteral("PillRowOrStack"), [buttons, room, spacing, s](kit::Context &context) {
        // pairScale returns at most 1, so this holds just when all labels fit at full size.
        if (sharedScaleOf(buttons, room, spacing, s, context.env().engine()) >= 1)
            return sideBySide(buttons, 1, spacing, s);
        // Stacked, a label shrinks only as far as its size at the default text size.
        const double least = std::min(1.0, IOSTextSize().pointSize(IOSTextStyle::headline) / s.pointSize(IOSTextStyle::headline));
        std::vector<kit::View> views;
        // If the page's headline is twice its default size, the limit is 0.5. If it is smaller
        // than the default, the limit is 1 and the label does not shrink.
        for (PillButton button : buttons) {
            button.leastScale = least;
            views.push_back(button.view(s));
        }
        return kit::vstack(kit::HAlign::Leading, spacing, std::move(views));
    });
}
