/*
 * Turns loosely typed device values into numbers and file paths: numeric() converts, number()
 * drops what is not finite, and version() builds on number().
 */
#include "devices/XcodeValue.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace XcodeValue {

std::optional<double> number(const QVariant &value)
{
    const auto result = numeric(value);
    if (!result || !std::isfinite(*result))
        return std::nullopt;
    return result;
}

std::optional<double> numeric(const QVariant &value)
{
    double result = 0;
    if (isBool(value)) {
        result = value.toBool() ? 1 : 0;
    } else if (isNumber(value)) {
        result = value.toDouble();
    } else if (isText(value)) {
        const QString text = value.toString();
        bool ok = false;
        // The C locale reads '.' as the decimal point whatever the system's language; it also
        // accepts "nan" and "inf".
        result = QLocale::c().toDouble(text, &ok);
        // The whole text must be the number: no padding around it.
        if (!ok || text.trimmed() != text)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return result;
}

std::optional<double> version(const QVariant &value)
{
    const auto written = text(value);
    if (!written)
        return std::nullopt;
    const QStringList parts = written->split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // "17.0.1" would not read as a number, so only "17.0" is passed on; a text without parts joins
    // to an empty one, which gives nothing.
    return number(QStringList(parts.mid(0, 2)).join(QLatin1Char('.')));
}

std::optional<QString> fileIn(const QString &folder, const QString &name)
{
    // Both kinds of slash are refused on every platform, so the name stays a single path
    // component.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return std::nullopt;
    return folder + QLatin1Char('/') + name;
}

} // namespace XcodeValue
