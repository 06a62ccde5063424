#include "devices/DeviceSpec.h"

#include <cmath>

namespace {

// The grouping expects finite numbers (the readers guarantee them); a stray
// non-finite value must not reach an integer conversion.
qint64 wholePart(double value)
{
    return std::isfinite(value) ? static_cast<qint64>(std::trunc(value)) : 0;
}

qint64 tenths(double value)
{
    // std::round rounds halves away from zero.
    return std::isfinite(value) ? static_cast<qint64>(std::round(value * 10)) : 0;
}

} // namespace

QString DeviceSpec::groupKey() const
{
    QString key = pad ? QStringLiteral("pad") : QStringLiteral("phone");
    key += QLatin1Char('-') + QString::number(w) + QLatin1Char('x') + QString::number(h) + QLatin1Char('@')
           + QString::number(wholePart(scale)) + QStringLiteral("-r") + QString::number(tenths(radius)) + QLatin1Char('-')
           + (island ? QLatin1Char('i') : QLatin1Char('n')) + QLatin1Char('-');
    if (!mask.isEmpty())
        key += mask.left(8);
    else
        key += QLatin1Char('s') + QString::number(sensorClass);
    return key;
}
