#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The window's secondary text colour, and a text colour of a widget's own.
namespace TextColors {

// Secondary text: the palette's disabled text colour.
inline QColor muted(const QWidget *widget)
{
    return widget->palette().color(QPalette::Disabled, QPalette::WindowText);
}

inline void set(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace TextColors
