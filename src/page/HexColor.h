#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Catalog colour texts: exactly six hexadecimal characters such as "0A84FF"
// (no "#"). Anything else is no colour.
namespace HexColor {

// The opaque sRGB colour of the text, or none.
std::optional<QColor> color(const std::optional<QString> &hex);

// Perceived brightness (0.299 R + 0.587 G + 0.114 B) / 255, from 0 (black)
// to 1 (white); 0 for an absent or invalid text.
double luminance(const std::optional<QString> &hex);

// The number behind the text: six characters parsed as an unsigned
// hexadecimal number, where a leading "+" counts as one of the six and a
// leading "-" parses only before all-zero digits (to 0). Shared by both.
std::optional<quint32> parse(const QString &hex);

} // namespace HexColor
