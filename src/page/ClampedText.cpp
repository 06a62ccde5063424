#include "page/ClampedText.h"

#include "kit/text/TextLayout.h"
#include "page/WidgetStyle.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Width of the fade that softens the text just before the more-label.
constexpr double fadeWidth = 28;
constexpr double lineSpacingFactor = 0.15;
constexpr double labelPadding = 2;

QColor backgroundOf(const kit::Environment &env)
{
    if (env.textBackground)
        return *env.textBackground;
    return WidgetStyle::isDark(env) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor tintOf(const kit::Environment &env)
{
    if (env.textTint)
        return *env.textTint;
    return WidgetStyle::palette(env).linkBlue;
}

} // namespace

QString ClampedText::collapsed(const QString &text)
{
    // A line feed, any white space (line feeds too), a line feed: one line feed.
    static const QRegularExpression blankLines(QStringLiteral("\n\\s*\n"), QRegularExpression::UseUnicodePropertiesOption);
    QString result = text;
    result.replace(blankLines, QStringLiteral("\n"));
    return result;
}

double ClampedText::lineHeight(const kit::LineMetrics &metrics, double size)
{
    return metrics.ascent + metrics.descent + metrics.leading + lineSpacingFactor * size;
}

bool ClampedText::exceeds(double measuredHeight, int lines, double lineHeight)
{
    return measuredHeight > lines * lineHeight + 1;
}

bool ClampedText::truncated(const kit::TextEngine &engine) const
{
    if (!std::isfinite(width) || !std::isfinite(size) || size <= 0)
        return false;
    const kit::Font font = kit::Font::system(size);
    kit::TextParams params;
    params.font = font;
    params.lineSpacing = lineSpacingFactor * size;
    const kit::TextLayoutResult layout =
        kit::layoutText(engine, {kit::TextRun{collapsed(text), std::nullopt, std::nullopt}}, params,
                        kit::ProposedLength::definite(width), kit::ProposedLength::unspecified());
    return exceeds(layout.size.height(), lines, lineHeight(engine.metrics(font), size));
}

kit::View ClampedText::view() const
{
    const ClampedText self = *this;
    return kit::component(QStringLiteral("ClampedText"), [self](kit::Context &context) {
        const kit::Environment &env = context.env();
        auto expanded = context.state<bool>(QStringLiteral("expanded"), false);
        const kit::Font font = kit::Font::system(self.size);
        const double spacing = lineSpacingFactor * self.size;
        const kit::FlexFrame fullWidth{.maxWidth = kit::infinity, .alignment = kit::Alignment::leading()};

        if (expanded.get()) {
            // As delivered, blank lines included; now that it is read in
            // full it can be selected and copied.
            return kit::text(self.text)
                .font(font)
                .textSelection(true)
                .lineSpacing(spacing)
                .lineLimit(std::nullopt)
                .fixedSize(kit::Axis::Vertical)
                .frame(fullWidth)
                .tag(QStringLiteral("clamped.text"));
        }

        const bool isTruncated = self.truncated(env.engine());
        kit::View body = kit::text(collapsed(self.text))
                             .font(font)
                             .lineSpacing(spacing)
                             .lineLimit(std::max(1, self.lines))
                             .fixedSize(kit::Axis::Vertical)
                             .frame(fullWidth)
                             .tag(QStringLiteral("clamped.text"));
        if (!isTruncated)
            return body;

        const QColor background = backgroundOf(env);
        QColor clear = background;
        clear.setAlphaF(0);
        auto unfold = [expanded]() mutable { expanded.set(true, kit::Animation::easeInOut(0.2)); };
        // The fade spans one line, the label's own height.
        const double fadeHeight = env.engine().metrics(font).height();
        const kit::View fade = kit::color(kit::Fill::linear({{0.0, clear}, {1.0, background}}, kit::UnitPoint::leading(),
                                                            kit::UnitPoint::trailing()))
                                   .frame(fadeWidth, fadeHeight)
                                   .tag(QStringLiteral("clamped.fade"));
        const kit::View label = kit::text(self.more)
                                    .font(font)
                                    .foreground(tintOf(env))
                                    .padding(kit::Edge::Leading, labelPadding)
                                    .background(background)
                                    .onTap(unfold)
                                    .tag(QStringLiteral("clamped.more"));
        // At the bottom trailing corner of the full width, wherever the last
        // line ends: a full line's end, ellipsis included, lies under the
        // label; a line that ends a paragraph keeps its own ellipsis in
        // sight, and the fade then lies over empty space.
        return body.overlay(kit::hstack(kit::VAlign::Center, 0, {fade, label}).fixedSize(), kit::Alignment::bottomTrailing())
            .contentShape(kit::Shape::rectangle())
            .onTap(unfold)
            .pointingHand(true);
    });
}
