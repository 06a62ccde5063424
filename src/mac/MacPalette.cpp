/*
 * Chooses the window's colours from the palette's one scheme. Texts, separators and highlights are
 * white or black at some opacity, so they take on the surface beneath them, while page, cards,
 * sidebar and compact bar have colours of their own.
 */
#include "mac/MacPalette.h"

#include "kit/Fill.h"

namespace {

QColor white(double opacity)
{
    return kit::rgb(255, 255, 255, opacity);
}

QColor black(double opacity)
{
    return kit::rgb(0, 0, 0, opacity);
}

} // namespace

QColor MacPalette::background() const
{
    return dark() ? kit::rgb(37, 36, 34) : QColor(Qt::white);
}

QColor MacPalette::text() const
{
    return dark() ? white(0.9) : black(0.88);
}

QColor MacPalette::secondary() const
{
    return dark() ? white(0.55) : black(0.5);
}

QColor MacPalette::tint() const
{
    return dark() ? kit::rgb(64, 140, 255) : kit::rgb(0, 122, 255);
}

QColor MacPalette::separator() const
{
    return dark() ? white(0.1) : black(0.1);
}

QColor MacPalette::cardFill() const
{
    return dark() ? kit::rgb(59, 57, 58) : kit::rgb(242, 241, 240);
}

QColor MacPalette::noteText() const
{
    // The first factor repeats the opacity in text() and has to change along with it; the results
    // are 0.765 in dark and 0.748 in light.
    return dark() ? white(0.9 * 0.85) : black(0.88 * 0.85);
}

QColor MacPalette::circleFill() const
{
    return dark() ? white(0.08) : black(0.06);
}

QColor MacPalette::sidebarFill() const
{
    return dark() ? kit::rgb(43, 39, 36) : kit::rgb(236, 233, 230);
}

QColor MacPalette::sidebarEdge() const
{
    // Black in both appearances, unlike the separator of the page.
    return black(0.25);
}

QColor MacPalette::capsuleFill() const
{
    return dark() ? white(0.17) : black(0.06);
}

QColor MacPalette::highlight() const
{
    return dark() ? white(0.07) : black(0.07);
}

QColor MacPalette::badge() const
{
    return dark() ? white(0.3) : black(0.25);
}

QColor MacPalette::compactBarFill() const
{
    return dark() ? kit::rgb(43, 41, 39, 0.94) : kit::rgb(246, 245, 244, 0.94);
}

std::array<QColor, 3> MacPalette::windowButtons()
{
    QColor close, minimise, zoom;
    close.setRgbF(1, 0.37f, 0.34f);
    minimise.setRgbF(1, 0.74f, 0.18f);
    zoom.setRgbF(0.16f, 0.79f, 0.25f);
    // The array carries no names: position alone tells the buttons apart.
    return {close, minimise, zoom};
}
