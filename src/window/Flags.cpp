#include "window/Flags.h"

#include <QList>

namespace Flags {

QString emoji(const QString &code)
{
    const QList<uint> scalars = code.toUpper().toUcs4();
    const auto isLatinCapital = [](uint c) { return c >= 'A' && c <= 'Z'; };
    if (scalars.size() == 2 && isLatinCapital(scalars[0]) && isLatinCapital(scalars[1])) {
        // "A" (U+0041) maps onto REGIONAL INDICATOR SYMBOL LETTER A (U+1F1E6).
        constexpr uint offset = 0x1F1E6 - 'A';
        const char32_t flag[2] = {char32_t(scalars[0] + offset), char32_t(scalars[1] + offset)};
        return QString::fromUcs4(flag, 2);
    }
    return QString::fromUcs4(U"\U0001F310", 1);
}

} // namespace Flags
