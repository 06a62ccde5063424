#include "window/SettingsNesting.h"

#include <QFile>
#include <QFileInfo>

namespace SettingsNesting {

namespace {

// The value of a digit in `base` (8 or 16), or -1 for no such digit.
int digitValue(char c, int base)
{
    const char lower = char(c | 0x20); // 'A'…'F' to 'a'…'f', digits unchanged
    const int value = c >= '0' && c <= '9' ? c - '0' : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    return value < base ? value : -1;
}

// Whether the escape whose first digit is at `at` gives a 0 character: as
// QSettings reads it, all the digits that follow count, and the character is
// their value cut to 16 bits.
bool escapeGivesZero(QByteArrayView ini, qsizetype at, int base)
{
    quint32 value = 0;
    qsizetype end = at;
    for (; end < ini.size() && digitValue(ini[end], base) >= 0; ++end)
        value = (value * quint32(base) + quint32(digitValue(ini[end], base))) & 0xFFFF;
    return end > at && value == 0;
}

} // namespace

bool isShallow(QByteArrayView ini)
{
    int zeros = 0;
    for (qsizetype i = 0; i < ini.size(); ++i) {
        // Every backslash counts as the start of an escape, also one that is
        // itself escaped: that can only count a 0 too many.
        const bool zero = ini[i] == '\0'
                          || (ini[i] == '\\' && i + 1 < ini.size()
                              && (ini[i + 1] == 'x' ? escapeGivesZero(ini, i + 2, 16) : escapeGivesZero(ini, i + 1, 8)));
        if (zero && ++zeros > kMaxZeros)
            return false;
    }
    return true;
}

bool fileIsShallow(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    return !file.open(QIODevice::ReadOnly) || isShallow(file.readAll());
}

} // namespace SettingsNesting
