/*
 * Maps the seven text sizes to their raw names, menu labels and point sizes. The enum value of a
 * size is the index into both tables, and the style's value is the column, so enums and tables
 * must change together.
 */
#include "page/IOSTextSize.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// In the order of IOSTextSize::Case; a new name here also changes what fromRawValue() accepts.
constexpr const char *rawValues[] = {"xSmall", "small", "medium", "large", "xLarge", "xxLarge", "xxxLarge"};

// The device's point sizes of the seven standard content sizes (rows) for
// the eleven text styles (columns, in IOSTextStyle order).
constexpr double pointSizes[7][11] = {
    {31, 25, 19, 17, 14, 14, 13, 12, 12, 11, 11}, {32, 26, 20, 18, 15, 15, 14, 13, 12, 11, 11},
    {33, 27, 21, 19, 16, 16, 15, 14, 12, 11, 11}, {34, 28, 22, 20, 17, 17, 16, 15, 13, 12, 11},
    {36, 30, 24, 22, 19, 19, 18, 17, 15, 14, 13}, {38, 32, 26, 24, 21, 21, 20, 19, 17, 16, 15},
    {40, 34, 28, 26, 23, 23, 22, 21, 19, 18, 17},
};

} // namespace

std::optional<IOSTextSize> IOSTextSize::fromRawValue(const QString &raw)
{
    for (const IOSTextSize &size : allCases()) {
        if (raw == QLatin1String(rawValues[size.value()]))
            return size;
    }
    return std::nullopt;
}

const std::array<IOSTextSize, 7> &IOSTextSize::allCases()
{
    static const std::array<IOSTextSize, 7> cases{xSmall, small, medium, large, xLarge, xxLarge, xxxLarge};
    return cases;
}

QString IOSTextSize::rawValue() const
{
    return QLatin1String(rawValues[m_case]);
}

QString IOSTextSize::title() const
{
    switch (m_case) {
    case xSmall:
        return QStringLiteral("XS");
    case small:
        return QStringLiteral("S");
    case medium:
        return QStringLiteral("M");
    case large:
        return QCoreApplication::translate("IOSTextSize", "L (Standard)");
    case xLarge:
        return QStringLiteral("XL");
    case xxLarge:
        return QStringLiteral("XXL");
    case xxxLarge:
        return QStringLiteral("XXXL");
    }
    // Reached by none of the seven cases; it gives the function a result after the switch.
    return QString();
}

double IOSTextSize::pointSize(IOSTextStyle style) const
{
    // Example: large is row 3 and body column 5, which gives 17 pt.
    return pointSizes[m_case][int(style)];
}

kit::Font IOSTextSize::font(IOSTextStyle style, kit::Weight weight) const
{
    // A regular headline therefore cannot be had from here; any other weight passes through
    // unchanged.
    if (style == IOSTextStyle::headline && weight == kit::Weight::Regular)
        weight = kit::Weight::Semibold;
    return kit::Font::system(pointSize(style), weight);
}

size_t qHash(const IOSTextSize &size, size_t seed)
{
    // Equal sizes share one raw name, so the hash agrees with operator==.
    return qHash(size.rawValue(), seed);
}
