#include "page/HexColor.h"

namespace HexColor {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<quint32> parse(const QString &hex)
{
    // Six UTF-16 units: any text of six user-perceived characters that is
    // not six single units holds a non-hex character and fails below anyway.
    if (hex.size() != 6)
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (hex[0] == QLatin1Char('+') || hex[0] == QLatin1Char('-')) {
        negative = hex[0] == QLatin1Char('-');
        i = 1;
    }
    quint32 value = 0;
    for (; i < hex.size(); ++i) {
        const int digit = hexDigit(hex[i]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint32(digit);
    }
    // An unsigned number may carry a minus sign only when it is zero.
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

std::optional<QColor> color(const std::optional<QString> &hex)
{
    if (!hex)
        return std::nullopt;
    const std::optional<quint32> value = parse(*hex);
    if (!value)
        return std::nullopt;
    return QColor::fromRgb(int((*value >> 16) & 0xff), int((*value >> 8) & 0xff), int(*value & 0xff));
}

double luminance(const std::optional<QString> &hex)
{
    if (!hex)
        return 0;
    const std::optional<quint32> value = parse(*hex);
    if (!value)
        return 0;
    const double r = (*value >> 16) & 0xff;
    const double g = (*value >> 8) & 0xff;
    const double b = *value & 0xff;
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
}

} // namespace HexColor
