#include "page/ByteCountFormat.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

struct Unit {
    const char *name;
    int fractionDigits;
};

// Index 0 is the byte itself; its name depends on language and count.
constexpr std::array<Unit, 7> units{{
    {"", 0},
    {"KB", 0},
    {"MB", 1},
    {"GB", 2},
    {"TB", 2},
    {"PB", 2},
    {"EB", 2},
}};

QString byteWord(qint64 count, ByteCountLanguage language)
{
    if (language == ByteCountLanguage::german)
        return QStringLiteral("Byte");
    return count == 1 || count == -1 ? QStringLiteral("byte") : QStringLiteral("bytes");
}

} // namespace

QString formatByteCount(qint64 bytes, ByteCountLanguage language)
{
    const QLocale locale = language == ByteCountLanguage::german ? QLocale(QLocale::German, QLocale::Germany)
                                                                 : QLocale(QLocale::English, QLocale::UnitedStates);
    if (bytes > -1000 && bytes < 1000)
        return locale.toString(bytes) + QLatin1Char(' ') + byteWord(bytes, language);

    // Pick the unit, then round; a value that rounds up to 1000 of its unit
    // ("1000 KB") moves on to the next unit instead.
    const double magnitude = std::abs(double(bytes));
    std::size_t index = 1;
    while (index + 1 < units.size() && magnitude >= std::pow(1000.0, double(index + 1)))
        ++index;
    double value = magnitude / std::pow(1000.0, double(index));
    const double step = std::pow(10.0, units[index].fractionDigits);
    double rounded = std::round(value * step) / step;
    if (rounded >= 1000.0 && index + 1 < units.size()) {
        ++index;
        value = magnitude / std::pow(1000.0, double(index));
        const double nextStep = std::pow(10.0, units[index].fractionDigits);
        rounded = std::round(value * nextStep) / nextStep;
    }
    // Up to the unit's digits, without trailing zeros ("1 GB", "1,5 GB").
    QString number = locale.toString(bytes < 0 ? -rounded : rounded, 'f', units[index].fractionDigits);
    if (units[index].fractionDigits > 0) {
        const QString point = locale.decimalPoint();
        if (number.contains(point)) {
            while (number.endsWith(QLatin1Char('0')))
                number.chop(1);
            if (number.endsWith(point))
                number.chop(point.size());
        }
    }
    return number + QLatin1Char(' ') + QLatin1String(units[index].name);
}
