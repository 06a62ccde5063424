#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The window's signal colours (the named system colours), its
// secondary text colour, and a text colour of a widget's own.
namespace WindowColors {

inline const QColor green(52, 199, 89);
inline const QColor orange(255, 149, 0);
inline const QColor red(255, 59, 48);
inline const QColor pink(255, 45, 85);

// Secondary text: the palette's disabled text colour.
inline QColor muted(const QWidget *widget)
{
    return widget->palette().color(QPalette::Disabled, QPalette::WindowText);
}

inline void setText(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace WindowColors
