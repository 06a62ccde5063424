/*
 * Turns numbers into text first and pads afterwards, so every field's width is handled by the same
 * two alignment helpers.
 */
#include "app/ReportFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ReportFormat {

QString leftAligned(const QString &text, int width)
{
    // At width 5, "ab" gets three spaces; at the default width 0 of the number formatters nothing
    // is added.
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString rightAligned(const QString &text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString fixed(double value, int precision, int width, bool leftAlign)
{
    QString digits;
    if (std::isnan(value)) {
        digits = QStringLiteral("nan");
    } else if (std::isinf(value)) {
        digits = value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    } else {
        // to_chars rounds exactly like printf and ignores the locale.
        std::array<char, 400> buffer{};
        // The largest double has 309 digits before the point; with a sign and the point, 400
        // characters leave room for a precision of up to 89.
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, precision);
        digits = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    }
    return leftAlign ? leftAligned(digits, width) : rightAligned(digits, width);
}

QString integer(qint64 value, int width)
{
    return rightAligned(QString::number(value), width);
}

} // namespace ReportFormat
