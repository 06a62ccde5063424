#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>

// Where a layout dump first parts from its reviewed version, readable in a
// test's failure: the first differing line's number, a few lines of common
// text before it, and the lines of both versions from there on. Empty when
// the two are the same.
namespace DumpDiff {

// At most this many lines of each side after the first difference: enough
// to see what moved, short enough to read; the whole dump goes to a file.
constexpr int shownLines = 8;
// Lines of common text shown above the first difference.
constexpr int contextLines = 3;

inline QString firstDifference(const QString &expected, const QString &actual)
{
    if (expected == actual)
        return {};
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    qsizetype line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    QString out = QStringLiteral("first difference at line %1\n").arg(line + 1);
    for (qsizetype i = std::max<qsizetype>(0, line - contextLines); i < line; ++i)
        out += QStringLiteral("   ") + want[i] + QLatin1Char('\n');
    const auto side = [&out, line](const QStringList &lines, QLatin1Char mark) {
        for (qsizetype i = line; i < lines.size() && i < line + shownLines; ++i)
            out += mark + QStringLiteral("  ") + lines[i] + QLatin1Char('\n');
        if (line >= lines.size())
            out += mark + QStringLiteral("  (end of dump)\n");
    };
    side(want, QLatin1Char('-'));
    side(got, QLatin1Char('+'));
    return out;
}

} // namespace DumpDiff
