#pragma once

#include <QString>

// printf-style field formatting for the plain-text reports, independent of
// the process locale (a German LC_NUMERIC would otherwise print a decimal
// comma) and counting characters, not bytes, when padding.
namespace ReportFormat {

// Pads to `width` characters: on the right for left-aligned fields, on the
// left otherwise. A longer value is never cut.
QString leftAligned(const QString &text, int width);
QString rightAligned(const QString &text, int width);

// Like "%<width>.<precision>f" in the C locale (correctly rounded).
QString fixed(double value, int precision, int width = 0, bool leftAlign = false);

// Like "%<width>d".
QString integer(qint64 value, int width = 0);

} // namespace ReportFormat
